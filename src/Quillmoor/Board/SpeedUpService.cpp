#include "Quillmoor/Board/SpeedUpService.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Core/IDeviceClock.h"
#include "Quillmoor/Advertisement/AdConfigExtensions.h"
#include "Quillmoor/Advertisement/IAdConfig.h"
#include "Quillmoor/Advertisement/IAdLimitConfigAttribute.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"
#include "Quillmoor/Advertisement/IGlobalAdConfig.h"
#include "Quillmoor/Board/BoardSaveService.h"
#include "Quillmoor/Board/BoardServices.h"
#include "Quillmoor/Board/IBoardResources.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/GameSave/Commands/Ad/WatchCreatorAdCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyAdSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Settings/GlobalGameConfig.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/Time/ITimeProvider.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlock.h"

namespace Tarnwick::Quillmoor::Board {

namespace {

using Gameplay::Data::ItemData;

std::shared_ptr<ItemDataVariables> RecordOf(const Item* cell) {
    return cell != nullptr && cell->ItemData() ? cell->ItemData()->itemDataVariables : nullptr;
}

}  // namespace

Platform::DateTime SpeedUpService::ServerUtcNow() const {
    return services_.timeProvider ? services_.timeProvider->CurrentUtc()
                                  : Platform::DeviceClock::Get().UtcNow();
}

const Items::IItemAggregate& SpeedUpService::Prices() const {
    if (services_.itemAggregate) {
        return *services_.itemAggregate;
    }
    return board_;
}

int32_t SpeedUpService::GetSpeedUpPrice(const Gameplay::Data::IItemData& itemData) const {
    const auto* data = dynamic_cast<const ItemData*>(&itemData);
    return data != nullptr ? GetSpeedUpPrice(data->WaitingSeconds()) : 0;
}

int32_t SpeedUpService::GetSpeedUpPrice(int32_t seconds) const {
    if (!services_.globalGameConfig) {
        return 0;  // nothing to price by: nothing is sold
    }
    const auto& curve = services_.globalGameConfig->CreatorSpeedUp;
    const double logistic =
        std::ceil(curve.MaxGemValue / (1.0 + std::exp(-curve.Steepness * (seconds - curve.HalfValue))) + 1.0);
    double price = logistic;
    // A row without its linear constant would divide by zero; the curve alone bounds the price then.
    if (curve.LinearConstant > 0) {
        const float linear =
            std::floor(static_cast<float>(seconds) / static_cast<float>(curve.LinearConstant)) + 1.0F;
        price = std::min(price, static_cast<double>(linear));
    }
    return static_cast<int32_t>(
        std::clamp(price, 0.0, static_cast<double>(std::numeric_limits<int32_t>::max())));
}

bool SpeedUpService::CanSpeedupWithAd(const ItemData& definition) const {
    if (definition.IsChest()) {
        return false;
    }
    const auto row = Advertisement::AdConfigExtensions::GetSpawnerRefillConfig(
                         Advertisement::AdConfigTable(services_.adConfigs))
                         .GetOrElse(nullptr);
    if (!row) {
        return false;
    }
    const auto placement = row->PlacementName();
    const auto limit = row->Limit().GetOrElse(nullptr);
    if (!placement.HasValue() || !limit) {
        return false;
    }
    Platform::DateTime last = Platform::DateTime::MinValue();
    if (services_.globalAdConfig && services_.globalAdConfig->CreatorAdSlotSharedCooldown()) {
        const auto save = saves_.PlayerSave();
        const auto ads = save ? save->AdSave().GetOrElse(nullptr) : nullptr;
        if (ads) {
            last = ads->LastCreatorCooldownSkipAdPlayedTime().GetOrElse(Platform::DateTime::MinValue());
        }
    } else if (definition.itemDataVariables) {
        last = definition.itemDataVariables->adWatchTime;
    }
    return ServerUtcNow() - last > limit->CooldownDuration() && services_.advertisementController &&
           services_.advertisementController->IsRewardedAdLoaded(placement.GetOrElse(std::string()));
}

void SpeedUpService::SpeedUp(Item& cell) const {
    const auto data = cell.ItemData();
    if (!data || !services_.resources) {
        return;
    }
    const int32_t price = Prices().GetSpeedUpPrice(*data);
    // Refused (too few gems: the out-of-gems flow starts) or free: nothing to buy.
    if (!services_.resources->AddGems(-price)) {
        return;
    }
    const auto transaction = services_.transactionEventFactory
                                 ? services_.transactionEventFactory->CreateSpeedUpPurchaseTransaction(*data)
                                 : nullptr;
    data->SkipTimer();
    cell.ResetVisuals();
    cell.StartSpawning();
    cell.UpdateData(true);
    if (transaction && services_.transactionController) {
        services_.transactionController->ConfirmTransaction(transaction);
    }
}

void SpeedUpService::RewardedAdSpeedUp(Item& cell, Platform::Async::CancellationToken token) const {
    const auto row = Advertisement::AdConfigExtensions::GetSpawnerRefillConfig(
                         Advertisement::AdConfigTable(services_.adConfigs))
                         .GetOrElse(nullptr);
    const auto placement = row ? row->PlacementName().GetOrElse(std::string()) : std::string();
    if (placement.empty() || !services_.advertisementController ||
        !services_.advertisementController->IsRewardedAdLoaded(placement)) {
        return;
    }
    Platform::Async::Forget(ShowCreatorAd(cell, placement, token));
}

Platform::Async::Task<> SpeedUpService::ShowCreatorAd(Item& cell, std::string placement,
                                                      Platform::Async::CancellationToken token) const {
    // Held until the ad ends, so the board cannot change under it.
    const auto block = services_.uiBlockController
                           ? services_.uiBlockController->SetState(UIBlock::UIBlockState::Blocked)
                           : nullptr;
    const auto advertisements = services_.advertisementController;
    // The record the ad is for: a cell holding anything else when the ad ends gets nothing.
    const auto record = RecordOf(&cell);
    auto* target = &cell;
    auto reward = [this, target, record, token] {
        if (token.IsCancellationRequested()) {
            return;
        }
        const auto data = target->ItemData();
        if (!record || !data || data->itemDataVariables != record) {
            TWDebug::LogWarning("The generator of the watched ad is gone; nothing was refilled.");
            return;
        }
        const auto now = ServerUtcNow();
        const float rate =
            services_.globalAdConfig ? services_.globalAdConfig->CreatorAdSlotRefillRate() : 0.0F;
        record->adWatchTime = now;
        data->SkipTimer();
        record->itemsRemaining =
            static_cast<int32_t>(std::ceil(rate * static_cast<float>(data->ItemCount())));
        record->refillTime = Platform::DateTime::MinValue();
        target->ResetVisuals();
        target->UpdateData(true);
        if (services_.gameSaveController) {
            GameSave::General::Commands::Ads::WatchCreatorAdCommand command(now);
            services_.gameSaveController->ModifySave(command);
        }
    };
    std::exception_ptr failure;
    try {
        co_await advertisements->ShowRewardedAd(placement, token, reward);
    } catch (...) {
        failure = std::current_exception();
    }
    if (block) {
        block->Dispose();
    }
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& exception) {
            TWDebug::LogException(exception);
        } catch (...) {
        }
        std::rethrow_exception(failure);
    }
}

}  // namespace Tarnwick::Quillmoor::Board
