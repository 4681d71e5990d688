// Bubble popping and the info bar's actions of the board rules object; the speed-up is its service's.
#include <exception>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"
#include "Quillmoor/Board/IBoardResources.h"
#include "Quillmoor/Board/IBubbleAnalyticsController.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/GameSave/Commands/Ad/WatchBubbleAdCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyAdSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/UpgradeableAttribute.h"
#include "Quillmoor/Gameplay/PlayerStateAggregate.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorial.h"
#include "Quillmoor/Gameplay/Settings/GlobalGameConfig.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"
#include "Quillmoor/UI/IInfoManager.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlock.h"

namespace Tarnwick::Quillmoor::Board {

namespace {

using Gameplay::Data::ItemData;
using AdLimitType = Common::PlayerStateDefinitions::AdLimitType;

}  // namespace

Platform::DateTime ItemManager::ServerUtcNow() const {
    return speedUp_.ServerUtcNow();
}

// The manager itself implements the price interface and stands in when no aggregate is supplied,
// so callers get a usable reference either way.
const Items::IItemAggregate& ItemManager::Prices() const {
    if (services.itemAggregate) {
        return *services.itemAggregate;
    }
    return *this;
}

int32_t ItemManager::GetSpeedUpPrice(const Gameplay::Data::IItemData& itemData) const {
    return speedUp_.GetSpeedUpPrice(itemData);
}

int32_t ItemManager::GetSpeedUpPrice(int32_t seconds) const {
    return speedUp_.GetSpeedUpPrice(seconds);
}

// The price is a field of the concrete ItemData; any other implementation of the interface costs
// 0.
int32_t ItemManager::GetBubblePrice(const Gameplay::Data::IItemData& itemData) const {
    const auto* data = dynamic_cast<const ItemData*>(&itemData);
    return data != nullptr ? data->BubblePrice : 0;
}

bool ItemManager::CanSpeedupWithAd(const ItemData& definition) const {
    return speedUp_.CanSpeedupWithAd(definition);
}

// An ad can pop a bubble when its level is within the cap, the waiting time has passed and a
// rewarded ad is loaded. With a cap of 5, level 5 passes and level 6 doesn't; without a config the
// cap is 0.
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
    // The minimum date stands for no waiting time, so a player with no recorded time isn't held
    // back.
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
    if (selected != nullptr) {
        speedUp_.SpeedUp(*selected);
    }
}

void ItemManager::SpeedUpSelectedItemWithAd() {
    // Checked again at the press, because the ad option may have ended since the button was shown.
    if (selected != nullptr && selected->ItemData() && CanSpeedupWithAd(*selected->ItemData())) {
        RewardedAdSpeedUp(*selected);
    }
}

// The token lets the service drop the work when the manager is destroyed.
void ItemManager::RewardedAdSpeedUp(Item& cell) {
    speedUp_.RewardedAdSpeedUp(cell, GetCancellationTokenOnDestroy());
}

void ItemManager::OpenSelectedBubbleWithGems() {
    const auto data = selected != nullptr ? selected->ItemData() : nullptr;
    if (!data || !services.resources) {
        return;
    }
    // The gems are taken first and the bubble opens if that succeeds: a price of 7 is passed as
    // -7, and a refusal leaves the bubble closed.
    if (services.resources->AddGems(-Prices().GetBubblePrice(*data))) {
        PostOpenBubbleAction(BubblePopType::Gems);
    }
}

// Blocks the interface, shows the rewarded ad and lifts the block whether the ad ends normally or
// throws. The bubble is opened by the reward callback, so an ad that ends without calling it
// changes nothing on the board.
Platform::Async::Task<> ItemManager::OpenSelectedBubbleWithAd() {
    const auto block = services.uiBlockController
                           ? services.uiBlockController->SetState(UIBlock::UIBlockState::Blocked)
                           : nullptr;
    const auto advertisements = services.advertisementController;
    const auto token = GetCancellationTokenOnDestroy();
    // The callback captures this and can fire after the manager is gone, so the token must be
    // tested before any member is touched.
    auto reward = [this, token] {
        if (token.IsCancellationRequested()) {
            return;
        }
        // The first PopBubble limit sets the pause: with 600 the next ad is available 600 seconds
        // from now. Without a config or such a limit it stays 0 and adds no wait.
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
    // The exception is held back so that the block is lifted before it reaches the caller;
    // rethrowing at once would leave the interface blocked.
    std::exception_ptr failure;
    if (advertisements) {
        try {
            co_await advertisements->ShowRewardedAd(std::string(BubbleAdPlacement), token, reward);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // From the await onwards just locals are used, so this part also works if the manager was
    // destroyed while the ad was showing.
    if (block) {
        block->Dispose();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// The common end of the gem and the ad path. It works on the current selection and does nothing if
// that has no item or no record.
void ItemManager::PostOpenBubbleAction(BubblePopType popType) {
    auto* cell = selected;
    const auto data = cell != nullptr ? cell->ItemData() : nullptr;
    if (!data || !data->itemDataVariables) {
        return;
    }
    // Both values are copied before the item is placed again, as the purchase transaction needs
    // them afterwards.
    const auto reason = data->itemDataVariables->bubbleReason;
    const auto id = data->GetId();
    if (services.bubbleAnalyticsController) {
        // Sent while the bubble flag is still set, so the report sees the item as it was
        // collected.
        services.bubbleAnalyticsController->SendBubbleCollected(*data, popType);
    }
    data->itemDataVariables->bubble = false;
    // Placed again as a new item: full charges, no timers, no flags.
    AddItem(cell, *data, cell->WorldPosition());
    if (auto* info = services.infoManager.get()) {
        info->ActivateInfoObject(true, cell);
    }
    // Gem pops are reported as a purchase; an ad pop has no transaction.
    if (popType == BubblePopType::Gems && services.transactionEventFactory) {
        const auto transaction =
            services.transactionEventFactory->CreateBubblePurchaseTransaction(id, reason);
        if (transaction && services.transactionController) {
            services.transactionController->ConfirmTransaction(transaction);
        }
    }
}

// Picks the info bar's action; the order of the branches is their priority, so a bubble wins over
// a chest and a chest over a running timer. The flag tells whether the meaning moved since the
// last call. If a bubble showed PopBubbleWithAd and the ad is gone, the result is PopBubble with
// true, and InfoAction does nothing. The next press gets PopBubble with false and spends gems.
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
            // This branch and those for selling and upgrading leave the flag false, so their
            // action runs even if the type differs from the last one.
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
    // Each call overwrites the remembered type, so a second call in a row reports no change. An
    // extra call before a press would hide a change from InfoAction.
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
    // Past this guard, selected can be null only while an undo is active, which is why the else
    // branch below may use it unchecked.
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
                    // Not awaited, so the SaveBoard below can run while the ad is still showing.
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
    // Reached by each press that passes the guard, including one that was ignored because the
    // button had changed.
    SaveBoard();
}

}  // namespace Tarnwick::Quillmoor::Board
