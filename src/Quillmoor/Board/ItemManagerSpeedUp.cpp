// Speed-up, bubble popping and the info bar's actions of the board rules object.
#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Core/IDeviceClock.h"
#include "Quillmoor/Advertisement/AdConfigExtensions.h"
#include "Quillmoor/Advertisement/IAdConfig.h"
#include "Quillmoor/Advertisement/IAdLimitConfigAttribute.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"
#include "Quillmoor/Advertisement/IGlobalAdConfig.h"
#include "Quillmoor/Board/IBoardResources.h"
#include "Quillmoor/Board/IBubbleAnalyticsController.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/GameSave/Commands/Ad/WatchBubbleAdCommand.h"
#include "Quillmoor/GameSave/Commands/Ad/WatchCreatorAdCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyAdSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/UpgradeableAttribute.h"
#include "Quillmoor/Gameplay/PlayerStateAggregate.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorial.h"
#include "Quillmoor/Gameplay/Settings/GlobalGameConfig.h"
#include "Quillmoor/Time/ITimeProvider.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"
#include "Quillmoor/UI/IInfoManager.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlock.h"

namespace Tarnwick::Quillmoor::Board {

namespace {

using Gameplay::Data::ItemData;
using AdLimitType = Common::PlayerStateDefinitions::AdLimitType;

std::shared_ptr<ItemDataVariables> RecordOf(const Item* cell) {
    return cell != nullptr && cell->ItemData() ? cell->ItemData()->itemDataVariables : nullptr;
}

}  // namespace

Platform::DateTime ItemManager::ServerUtcNow() const {
    return services.timeProvider ? services.timeProvider->CurrentUtc()
                                 : Platform::DeviceClock::Get().UtcNow();
}

const Items::IItemAggregate& ItemManager::Prices() const {
    if (services.itemAggregate) {
        return *services.itemAggregate;
    }
    return *this;
}

int32_t ItemManager::GetSpeedUpPrice(const Gameplay::Data::IItemData& itemData) const {
    const auto* data = dynamic_cast<const ItemData*>(&itemData);
    return data != nullptr ? GetSpeedUpPrice(data->WaitingSeconds()) : 0;
}

int32_t ItemManager::GetSpeedUpPrice(int32_t seconds) const {
    if (!services.globalGameConfig) {
        return 0;  // nothing to price by: nothing is sold
    }
    const auto& curve = services.globalGameConfig->CreatorSpeedUp;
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

int32_t ItemManager::GetBubblePrice(const Gameplay::Data::IItemData& itemData) const {
    const auto* data = dynamic_cast<const ItemData*>(&itemData);
    return data != nullptr ? data->BubblePrice : 0;
}

bool ItemManager::CanSpeedupWithAd(const ItemData& definition) const {
    if (definition.IsChest()) {
        return false;
    }
    const auto row = Advertisement::AdConfigExtensions::GetSpawnerRefillConfig(
                         Advertisement::AdConfigTable(services.adConfigs))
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
    if (services.globalAdConfig && services.globalAdConfig->CreatorAdSlotSharedCooldown()) {
        const auto save = PlayerSave();
        const auto ads = save ? save->AdSave().GetOrElse(nullptr) : nullptr;
        if (ads) {
            last = ads->LastCreatorCooldownSkipAdPlayedTime().GetOrElse(Platform::DateTime::MinValue());
        }
    } else if (definition.itemDataVariables) {
        last = definition.itemDataVariables->adWatchTime;
    }
    return ServerUtcNow() - last > limit->CooldownDuration() && services.advertisementController &&
           services.advertisementController->IsRewardedAdLoaded(placement.GetOrElse(std::string()));
}

bool ItemManager::CanPopWithAd(const ItemData& definition) const {
    const auto& record = definition.itemDataVariables;
    if (!record || !record->bubble) {
        return false;
    }
    const int32_t cap =
        services.globalGameConfig ? services.globalGameConfig->BubbleSettings.AdWatchLevelCap : 0;
    if (definition.Level() > cap) {
        return false;
    }
    Platform::DateTime next = Platform::DateTime::MinValue();
    const auto save = PlayerSave();
    if (const auto ads = save ? save->AdSave().GetOrElse(nullptr) : nullptr) {
        next = ads->NextBubbleAdAvailableTime().GetOrElse(Platform::DateTime::MinValue());
    }
    // The same clock as the one the next time was written with.
    return ServerUtcNow() > next && services.advertisementController &&
           services.advertisementController->IsRewardedAdLoaded(BubbleAdPlacement);
}

void ItemManager::SpeedUpSelectedItem() {
    auto* cell = selected;
    const auto data = cell != nullptr ? cell->ItemData() : nullptr;
    if (!data || !services.resources) {
        return;
    }
    const int32_t price = Prices().GetSpeedUpPrice(*data);
    // Refused (too few gems: the out-of-gems flow starts) or free: nothing to buy.
    if (!services.resources->AddGems(-price)) {
        return;
    }
    const auto transaction = services.transactionEventFactory
                                 ? services.transactionEventFactory->CreateSpeedUpPurchaseTransaction(*data)
                                 : nullptr;
    data->SkipTimer();
    cell->ResetVisuals();
    cell->StartSpawning();
    cell->UpdateData(true);
    if (transaction && services.transactionController) {
        services.transactionController->ConfirmTransaction(transaction);
    }
}

void ItemManager::SpeedUpSelectedItemWithAd() {
    if (selected != nullptr && selected->ItemData() && CanSpeedupWithAd(*selected->ItemData())) {
        RewardedAdSpeedUp(*selected);
    }
}

void ItemManager::RewardedAdSpeedUp(Item& cell) {
    const auto row = Advertisement::AdConfigExtensions::GetSpawnerRefillConfig(
                         Advertisement::AdConfigTable(services.adConfigs))
                         .GetOrElse(nullptr);
    const auto placement = row ? row->PlacementName().GetOrElse(std::string()) : std::string();
    if (placement.empty() || !services.advertisementController ||
        !services.advertisementController->IsRewardedAdLoaded(placement)) {
        return;
    }
    Platform::Async::Forget(ShowCreatorAd(cell, placement));
}

Platform::Async::Task<> ItemManager::ShowCreatorAd(Item& cell, std::string placement) {
    // Held until the ad ends, so the board cannot change under it.
    const auto block = services.uiBlockController
                           ? services.uiBlockController->SetState(UIBlock::UIBlockState::Blocked)
                           : nullptr;
    const auto advertisements = services.advertisementController;
    const auto token = GetCancellationTokenOnDestroy();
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
            services.globalAdConfig ? services.globalAdConfig->CreatorAdSlotRefillRate() : 0.0F;
        record->adWatchTime = now;
        data->SkipTimer();
        record->itemsRemaining =
            static_cast<int32_t>(std::ceil(rate * static_cast<float>(data->ItemCount())));
        record->refillTime = Platform::DateTime::MinValue();
        target->ResetVisuals();
        target->UpdateData(true);
        if (services.gameSaveController) {
            GameSave::General::Commands::Ads::WatchCreatorAdCommand command(now);
            services.gameSaveController->ModifySave(command, true);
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

void ItemManager::OpenSelectedBubbleWithGems() {
    const auto data = selected != nullptr ? selected->ItemData() : nullptr;
    if (!data || !services.resources) {
        return;
    }
    if (services.resources->AddGems(-Prices().GetBubblePrice(*data))) {
        PostOpenBubbleAction(BubblePopType::Gems);
    }
}

Platform::Async::Task<> ItemManager::OpenSelectedBubbleWithAd() {
    const auto block = services.uiBlockController
                           ? services.uiBlockController->SetState(UIBlock::UIBlockState::Blocked)
                           : nullptr;
    const auto advertisements = services.advertisementController;
    const auto token = GetCancellationTokenOnDestroy();
    auto reward = [this, token] {
        if (token.IsCancellationRequested()) {
            return;
        }
        int32_t interval = 0;
        if (services.globalGameConfig) {
            for (const auto& limit : services.globalGameConfig->AdLimits) {
                if (limit.Type == AdLimitType::PopBubble) {
                    interval = limit.RefreshIntervalSeconds;
                    break;
                }
            }
        }
        if (services.gameSaveController) {
            GameSave::General::Commands::Ads::WatchBubbleAdCommand command(
                ServerUtcNow().AddSeconds(interval));
            services.gameSaveController->ModifySave(command, true);
        }
        PostOpenBubbleAction(BubblePopType::Ads);
    };
    std::exception_ptr failure;
    if (advertisements) {
        try {
            co_await advertisements->ShowRewardedAd(std::string(BubbleAdPlacement), token, reward);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (block) {
        block->Dispose();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void ItemManager::PostOpenBubbleAction(BubblePopType popType) {
    auto* cell = selected;
    const auto data = cell != nullptr ? cell->ItemData() : nullptr;
    if (!data || !data->itemDataVariables) {
        return;
    }
    const auto reason = data->itemDataVariables->bubbleReason;
    const auto id = data->GetId();
    if (services.bubbleAnalyticsController) {
        services.bubbleAnalyticsController->SendBubbleCollected(*data, popType);
    }
    data->itemDataVariables->bubble = false;
    // Placed again as a new item: full charges, no timers, no flags.
    AddItem(cell, *data, cell->WorldPosition());
    if (auto* info = services.infoManager.get()) {
        info->ActivateInfoObject(true, cell);
    }
    if (popType == BubblePopType::Gems && services.transactionEventFactory) {
        const auto transaction =
            services.transactionEventFactory->CreateBubblePurchaseTransaction(id, reason);
        if (transaction && services.transactionController) {
            services.transactionController->ConfirmTransaction(transaction);
        }
    }
}

std::pair<SelectedItemActionType, bool> ItemManager::ResolveActionType(
    const Gameplay::Data::IItemData& itemData) {
    const auto* data = dynamic_cast<const ItemData*>(&itemData);
    auto type = SelectedItemActionType::None;
    bool changed = false;
    if (data != nullptr) {
        const auto& record = data->itemDataVariables;
        if (record && record->bubble) {
            type = CanPopWithAd(*data) ? SelectedItemActionType::PopBubbleWithAd
                                       : SelectedItemActionType::PopBubble;
            changed = type != previousSelection;
        } else if (data->UnOpenedChest()) {
            type = SelectedItemActionType::OpenChest;
        } else if (data->WaitingSeconds() >= 1) {
            type = CanSpeedupWithAd(*data) ? SelectedItemActionType::SkipWithAd
                                           : SelectedItemActionType::SkipWithHc;
            changed = type != previousSelection;
        } else if (data->Collectable || (record && record->webbed)) {
            type = SelectedItemActionType::None;
        } else if (data->Sellable) {
            type = SelectedItemActionType::Sell;
        } else if (data->UpgradeableAttribute && data->UpgradeableAttribute->IsEnabled()) {
            type = services.playerStateAggregate && services.playerStateAggregate->IsUpgradingUnlocked()
                       ? SelectedItemActionType::Upgrade
                       : SelectedItemActionType::None;
        }
    }
    previousSelection = type;
    return {type, changed};
}

void ItemManager::OpenSelectedItem() {
    if (selected == nullptr || !selected->ItemData() || !selected->ItemData()->UnOpenedChest()) {
        return;
    }
    selected->StartOpening();
    if (auto* info = services.infoManager.get()) {
        info->ActivateInfoObject(true, selected);
    }
}

void ItemManager::InfoAction() {
    if (selected == nullptr && !RevertingSellActive()) {
        return;
    }
    if (auto* tutorial = services.tutorial.get()) {
        tutorial->InfoAction();
    }
    // The undo works with nothing selected, whatever item was sold.
    if (RevertingSellActive()) {
        RevertSoldItem();
    } else if (const auto data = selected->ItemData()) {
        const auto [type, changed] = ResolveActionType(*data);
        // A button whose meaning changed since it was shown does nothing; the bar shows the new one.
        if (!changed) {
            switch (type) {
                case SelectedItemActionType::PopBubble:
                    OpenSelectedBubbleWithGems();
                    break;
                case SelectedItemActionType::PopBubbleWithAd:
                    Platform::Async::Forget(OpenSelectedBubbleWithAd());
                    break;
                case SelectedItemActionType::OpenChest:
                    selected->StartOpening();
                    break;
                case SelectedItemActionType::SkipWithAd:
                    SpeedUpSelectedItemWithAd();
                    break;
                case SelectedItemActionType::SkipWithHc:
                    SpeedUpSelectedItem();
                    break;
                case SelectedItemActionType::Sell:
                    SellSelectedItem();
                    break;
                case SelectedItemActionType::RevertSell:
                    RevertSoldItem();
                    break;
                case SelectedItemActionType::Upgrade:
                    UpgradeItem(selected);
                    break;
                default:
                    break;
            }
        }
    }
    SaveBoard();
}

}  // namespace Tarnwick::Quillmoor::Board
