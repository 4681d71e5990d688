/*
 * Answers merge outputs, opens the item screens and runs the star item introduction. Two paths
 * lead to the introduction: an idle check over the discovered chains, and a check after an upgrade
 * or a merge. Both consult the saved flag first and end in RunStarLevelIntro, which saves the
 * flag, sends the event, shows the introduction and then the item's own screen. Initialize has to
 * run once a shared_ptr owns the object, because it registers the object itself as handler. The
 * merge-only constructor leaves the other collaborators null, so the methods test a collaborator
 * before calling it.
 */
#include "Quillmoor/Items/ItemsController.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/GameSave/Commands/Discovery/MarkStarLevelIntroTutorialSeenCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IItemDiscoverySaveReadonly.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/ItemDataExtensions.h"
#include "Quillmoor/Items/IItemCreatorNextLevelInfoController.h"
#include "Quillmoor/Items/IItemDiscoveryController.h"
#include "Quillmoor/Items/IItemMergeOutputStrategyOverride.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Items/IItemSourceInfoController.h"
#include "Quillmoor/Items/IItemsAnalyticsController.h"
#include "Quillmoor/Items/UI/ItemCreatorInfoUIRoot.h"
#include "Quillmoor/Items/UI/ItemInfoUIRoot.h"
#include "Quillmoor/Items/UI/ItemStarLevelTutorialUIRoot.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Items {

namespace {

// Empty text counts as no translation, so TitleTerm passes over such a term just as it does over
// one without an entry.
bool HasTranslation(const std::string& term) {
    const std::optional<std::string> text = Platform::Localization::LocalizationManager::GetTranslation(term);
    return text.has_value() && !text->empty();
}

// The chain's name, or the item's own name when the chain has no text.
std::string TitleTerm(const Gameplay::Data::IItemData& item) {
    // The result is a localization term, not the text to show. Only the chain's term is tested;
    // the item's name term is returned even when it has no translation.
    std::string chainTerm = Localization::LocalizationAggregate::GetItemChainId(item.Type());
    if (HasTranslation(chainTerm)) {
        return chainTerm;
    }
    return Localization::LocalizationAggregate::GetItemDataId(&item,
                                                              Localization::LocalizationAggregate::ItemName);
}

}  // namespace

// Only stores what it is given. Registration waits for Initialize, because shared_from_this throws
// std::bad_weak_ptr while no shared_ptr owns the object, as during construction.
ItemsController::ItemsController(
    std::shared_ptr<IItemsAnalyticsController> itemsAnalyticsController,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<IItemDiscoveryController> itemDiscoveryController,
    std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController,
    std::shared_ptr<IItemSettingsAggregate> itemSettingsAggregate,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<UpgradeReceiver> itemUpgradeEventReceiver,
    std::shared_ptr<MergeReceiver> itemMergeEventReceiver,
    std::shared_ptr<IItemMergeOutputStrategy> fallbackItemMergeOutputStrategy,
    std::shared_ptr<IItemCreatorNextLevelInfoController> itemCreatorNextLevelInfoController,
    std::shared_ptr<IItemSourceInfoController> itemSourceInfoController)
    : itemsAnalyticsController_(std::move(itemsAnalyticsController)),
      uiRootController_(std::move(uiRootController)),
      itemDiscoveryController_(std::move(itemDiscoveryController)),
      applicationFlowController_(std::move(applicationFlowController)),
      itemSettingsAggregate_(std::move(itemSettingsAggregate)),
      gameSaveController_(std::move(gameSaveController)),
      itemUpgradeEventReceiver_(std::move(itemUpgradeEventReceiver)),
      itemMergeEventReceiver_(std::move(itemMergeEventReceiver)),
      fallbackItemMergeOutputStrategy_(std::move(fallbackItemMergeOutputStrategy)),
      itemCreatorNextLevelInfoController_(std::move(itemCreatorNextLevelInfoController)),
      itemSourceInfoController_(std::move(itemSourceInfoController)) {}

// The arguments go by position, with the fallback as the ninth of eleven, so a change to the full
// constructor's parameter order must be repeated here. An object built this way registers nothing
// in Initialize, and its star checks return completed tasks.
ItemsController::ItemsController(std::shared_ptr<IItemMergeOutputStrategy> fallbackItemMergeOutputStrategy)
    : ItemsController(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      std::move(fallbackItemMergeOutputStrategy), nullptr, nullptr) {}

// Overrides are asked in the order of their registration. If A and then B are registered and both
// handle an item, A's output is returned and B is not asked.
Tarnwick::Common::Option<std::shared_ptr<const Gameplay::Data::ItemData>>
ItemsController::GetMergeOutputOrDefault(std::string_view itemID) const {
    for (const auto& strategy : itemMergeOutputStrategyOverrides_) {
        // GetMergeOutput serves only as the test whether this override handles the item. The
        // answer comes from GetMergeOutputOrDefault and is returned as it is, so an empty one does
        // not lead on to the next override or the fallback.
        if (strategy->GetMergeOutput(itemID).HasValue()) {
            return strategy->GetMergeOutputOrDefault(itemID);
        }
    }
    // Without a fallback the result is an empty option, the same as when a rule gives no output.
    return fallbackItemMergeOutputStrategy_
               ? fallbackItemMergeOutputStrategy_->GetMergeOutputOrDefault(itemID)
               : Tarnwick::Common::Option<std::shared_ptr<const Gameplay::Data::ItemData>>{};
}

void ItemsController::RegisterMergeOutputStrategy(
    std::shared_ptr<IItemMergeOutputStrategyOverride> strategy) {
    // Null is dropped here, which is why the loop in GetMergeOutputOrDefault can call each entry
    // without a test. Duplicates are kept: a strategy registered twice is stored twice.
    if (strategy) {
        itemMergeOutputStrategyOverrides_.push_back(std::move(strategy));
    }
}

void ItemsController::UnregisterMergeOutputStrategy(
    const std::shared_ptr<IItemMergeOutputStrategyOverride>& strategy) {
    // Compares pointers, so the caller must pass the same object it registered. One call removes
    // one entry, the earliest; a strategy registered twice stays active until a second call. An
    // unknown strategy changes nothing.
    const auto found = std::find(itemMergeOutputStrategyOverrides_.begin(),
                                 itemMergeOutputStrategyOverrides_.end(), strategy);
    if (found != itemMergeOutputStrategyOverrides_.end()) {
        // Erasing from the vector keeps the order of the remaining overrides, and with it their
        // precedence.
        itemMergeOutputStrategyOverrides_.erase(found);
    }
}

Platform::Async::Task<> ItemsController::ShowItemInfoPopup(
    std::shared_ptr<const Gameplay::Data::IItemData> itemData, Platform::Async::CancellationToken ct) {
    // This case and the next give a completed task rather than an error, so a caller that awaits
    // the popup, such as RunStarLevelIntro, simply goes on.
    if (itemData == nullptr) {
        TWDebug::LogWarning("ShowItemInfoPopup without an item: nothing to show");
        return Platform::Async::Task<>::CompletedTask();
    }
    if (uiRootController_ == nullptr) {
        TWDebug::LogWarning("ShowItemInfoPopup for " + itemData->ID() + " has no screen controller");
        return Platform::Async::Task<>::CompletedTask();
    }
    // Must be built while itemData is still held: both branches below move it into the screen's
    // handle.
    std::string title = TitleTerm(*itemData);
    // An item that can spawn others gets the creator screen, with its next level information; for
    // the rest the plain screen lists the item's sources.
    if (!Gameplay::Data::ItemDataExtensions::GetSpawnableItemIDs(*itemData).empty()) {
        auto handle = std::make_shared<UI::ItemCreatorInfoUIHandle>(
            std::move(itemData), std::move(title), itemDiscoveryController_,
            itemCreatorNextLevelInfoController_, itemSettingsAggregate_);
        return uiRootController_
            ->ShowUI<UI::ItemCreatorInfoUIRoot>(std::move(handle), std::move(ct), {}, true)
            ->OnComplete();
    }
    // Read before the handle takes itemData over. Without a source controller the screen gets an
    // empty list.
    auto sources = itemSourceInfoController_
                       ? itemSourceInfoController_->GetItemSources(itemData->ID())
                       : std::vector<std::shared_ptr<const Gameplay::Data::IItemData>>{};
    auto handle = std::make_shared<UI::ItemInfoUIHandle>(std::move(itemData), std::move(title),
                                                         itemDiscoveryController_, std::move(sources));
    return uiRootController_->ShowUI<UI::ItemInfoUIRoot>(std::move(handle), std::move(ct), {}, true)
        ->OnComplete();
}

void ItemsController::Initialize() {
    // The services below receive this same owning pointer, typed as the handler interface they
    // expect.
    const auto self = shared_from_this();
    if (applicationFlowController_) {
        applicationFlowController_->RegisterIdleHandler(self);
        // Remembered so that Dispose leaves the idle pipeline only if this object joined it.
        registeredIdleHandler_ = true;
    }
    if (itemUpgradeEventReceiver_) {
        itemUpgradeEventReceiver_->Register(self);
    }
    if (itemMergeEventReceiver_) {
        itemMergeEventReceiver_->Register(self);
    }
}

void ItemsController::Dispose() {
    // The flag is cleared before the call, so a second Dispose does nothing, and neither does one
    // without an earlier Initialize.
    if (registeredIdleHandler_ && applicationFlowController_) {
        registeredIdleHandler_ = false;
        applicationFlowController_->UnRegisterIdleHandler(shared_from_this());
    }
}

// A missing save controller, save or discovery section counts as not seen, which lets the
// introduction run.
bool ItemsController::HasSeenStarLevelIntro() const {
    if (!gameSaveController_) {
        return false;
    }
    const auto save = gameSaveController_->GetReadOnlySave();
    const auto discovery = save ? save->DiscoverySave().GetOrElse(nullptr) : nullptr;
    return discovery != nullptr && discovery->HasSeenStarLevelIntroTutorial();
}

Platform::Async::Task<> ItemsController::Handle(Platform::Async::CancellationToken ct) {
    if (HasSeenStarLevelIntro() || !itemDiscoveryController_ || !itemSettingsAggregate_) {
        return Platform::Async::Task<>::CompletedTask();
    }
    // At most one chain is introduced per call: the first match in the order the discovery
    // controller lists them returns from the loop.
    for (const auto& [type, level] : itemDiscoveryController_->GetHighestDiscoveredLevelPerItemType()) {
        const auto highest = itemSettingsAggregate_->GetItemSettings(type, level).GetOrElse(nullptr);
        // A discovered level that has no settings is skipped, and the search goes on with the next
        // chain.
        if (!highest) {
            continue;
        }
        const auto next =
            itemSettingsAggregate_->GetNextLevelItemSettingsOrDefault(highest->ID()).GetOrElse(nullptr);
        // Unlike the check after a level-up, this also accepts a star on the current level. With
        // the star on level 5, a chain discovered up to 4 matches through its next level and one
        // discovered up to 5 through its own, so a player already there still gets the
        // introduction.
        if (highest->StarLevelAttribute().HasValue() || (next && next->StarLevelAttribute().HasValue())) {
            return RunStarLevelIntro(highest, std::move(ct));
        }
    }
    return Platform::Async::Task<>::CompletedTask();
}

// The upgraded item is the one checked, so the level looked up is the one after the upgrade's
// result.
Platform::Async::Task<> ItemsController::Handle(Gameplay::ItemUpgradeInfo itemUpgradeInfo,
                                                Platform::Async::CancellationToken ct) {
    return CheckAfterLevelUp(itemUpgradeInfo.UpgradedItemData(), std::move(ct));
}

// The screen position plays no part in the check; the merge event's item goes through the same
// test as an upgraded one.
Platform::Async::Task<> ItemsController::Handle(std::shared_ptr<const Gameplay::Data::IItemData> itemData,
                                                Platform::Engine::Vector2 /*screenPosition*/,
                                                Platform::Async::CancellationToken ct) {
    return CheckAfterLevelUp(std::move(itemData), std::move(ct));
}

Platform::Async::Task<> ItemsController::CheckAfterLevelUp(
    std::shared_ptr<const Gameplay::Data::IItemData> itemData, Platform::Async::CancellationToken ct) {
    // The seen test stands first, so once the flag is set, later upgrades and merges end here
    // without a settings lookup.
    if (HasSeenStarLevelIntro() || !itemData || !itemSettingsAggregate_) {
        return Platform::Async::Task<>::CompletedTask();
    }
    const auto next =
        itemSettingsAggregate_->GetNextLevelItemSettingsOrDefault(itemData->ID()).GetOrElse(nullptr);
    // No next level, as at the end of a chain, means no introduction. With the star on level 5,
    // reaching level 4 starts it, while reaching 3 does not.
    if (!next || !next->StarLevelAttribute().HasValue()) {
        return Platform::Async::Task<>::CompletedTask();
    }
    return RunStarLevelIntro(std::move(itemData), std::move(ct));
}

// A coroutine that suspends while a screen is open. Its parameters are taken by value so that the
// item and the token live in the coroutine's frame until the last step.
Platform::Async::Task<> ItemsController::RunStarLevelIntro(
    std::shared_ptr<const Gameplay::Data::IItemData> itemData, Platform::Async::CancellationToken ct) {
    // The flag goes first, so an interrupted introduction is not shown again.
    if (gameSaveController_) {
        GameSave::General::Commands::Discovery::MarkStarLevelIntroTutorialSeenCommand seen;
        gameSaveController_->ModifySave(seen, true);
    }
    if (itemsAnalyticsController_) {
        itemsAnalyticsController_->SendItemStarLevelFeatureUnlocked();
    }
    if (uiRootController_) {
        // The token is copied here, not moved, because the item screen below still needs it.
        const auto intro = uiRootController_->ShowUI<UI::ItemStarLevelTutorialUIRoot>(
            std::make_shared<UI::ItemStarLevelTutorialUIHandle>(), ct, {}, true);
        // Waiting here keeps the order: the item's screen is requested only after the introduction
        // has completed.
        co_await intro->OnComplete();
    }
    // Without a screen controller the introduction is skipped, and this call only logs its warning
    // and completes.
    co_await ShowItemInfoPopup(std::move(itemData), std::move(ct));
}

}  // namespace Tarnwick::Quillmoor::Items
