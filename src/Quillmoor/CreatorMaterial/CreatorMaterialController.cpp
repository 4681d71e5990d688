/*
 * Takes a gain of creator material from the save to the screen and shows the result of finished
 * item upgrades. A gain is stored first, then PresentGain picks a flight to the info bar, a full
 * screen or a screen without a target, and may follow with the upgrade tutorial. Rewards that were
 * already stored enter at the presentation only. The gain and upgrade flows meet in
 * upgradeTutorialHandle_: the tutorial sets it while its screen is open, and a finished upgrade
 * notifies it. Board objects are looked up through the container when needed and may be absent.
 */
#include "Quillmoor/CreatorMaterial/CreatorMaterialController.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/Conversation/UI/MiniConversationUIRoot.h"
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialCollectionUIRoot.h"
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialCollectionWithoutTargetUIRoot.h"
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialInfoUIRoot.h"
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialUpgradeTutorialUIRoot.h"
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialUpgradeUIRoot.h"
#include "Quillmoor/GameSave/Commands/CreatorMaterial/CompleteCreatorCollectTutorialCommand.h"
#include "Quillmoor/GameSave/Commands/CreatorMaterial/CompleteCreatorUpgradeTutorialCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerResources/AddPlayerResourcesCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyCreatorMaterialSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerResourcesSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/UpgradeableAttribute.h"
#include "Quillmoor/Gameplay/Tutorials/CreatorCurrencyCollectTutorial.h"
#include "Quillmoor/Gameplay/Tutorials/CreatorCurrencyUpgradeTutorial.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/Items/IItemDataProvider.h"
#include "Quillmoor/Items/ItemInfo.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"
#include "Quillmoor/PlayerResources/PlayerResources.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlockScope.h"
#include "Quillmoor/VisualEffects/Flyer.h"
#include "Quillmoor/VisualEffects/IEffectSpawner.h"

namespace Tarnwick::Quillmoor::CreatorMaterial {

namespace {

using Gameplay::Data::ItemData;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Tarnwick::Common::Option;
namespace SaveCommands = GameSave::General::Commands;

void ThrowIfCancelled(const CancellationToken& ct) {
    if (ct.IsCancellationRequested()) {
        throw Platform::Async::OperationCanceledException();
    }
}

// An item without a record counts as free; with one, being boxed, webbed or in a bubble is each
// enough to rule it out.
bool IsFree(const ItemData& item) {
    const auto& record = item.itemDataVariables;
    return !record || (!record->boxed && !record->webbed && !record->bubble);
}

// The active tutorial handle is cleared on every way out of its screen.
struct ClearOnExit {
    // Refers to the controller's own field, so the controller must outlive this guard. The gain
    // flows ensure that by holding a shared pointer to it across their awaits.
    std::shared_ptr<CreatorMaterialUpgradeTutorialUIHandle>& handle;
    ~ClearOnExit() { handle.reset(); }
};

}  // namespace

// The container is kept as a weak pointer, so this controller doesn't prolong its life. Each use
// has to lock it and cope with null.
CreatorMaterialController::CreatorMaterialController(
    std::shared_ptr<UI::SpriteCatalog> resourceSpriteCatalog,
    std::shared_ptr<Items::ItemSpriteCatalog> itemSpriteCatalog,
    std::shared_ptr<Items::IItemDataProvider> itemDataProvider,
    std::shared_ptr<Localization::LocalizationAggregate> localizationAggregate,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<Transaction::ITransactionController> transactionController,
    std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory,
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<UpgradeReceiver> itemUpgradeEventReceiver,
    std::shared_ptr<Platform::Di::Container> container, std::shared_ptr<Items::IItemAggregate> itemAggregate)
    : resourceSpriteCatalog_(std::move(resourceSpriteCatalog)),
      itemSpriteCatalog_(std::move(itemSpriteCatalog)),
      itemDataProvider_(std::move(itemDataProvider)),
      localizationAggregate_(std::move(localizationAggregate)),
      uiRootController_(std::move(uiRootController)),
      transactionController_(std::move(transactionController)),
      transactionEventFactory_(std::move(transactionEventFactory)),
      uiBlockController_(std::move(uiBlockController)),
      gameSaveController_(std::move(gameSaveController)),
      itemUpgradeEventReceiver_(std::move(itemUpgradeEventReceiver)),
      container_(std::move(container)),
      itemAggregate_(std::move(itemAggregate)) {}

void CreatorMaterialController::Initialize() {
    // Registration passes shared_from_this, so it can't happen in the constructor: a shared
    // pointer must already own the controller when this runs. Without a receiver, nothing is
    // registered.
    if (itemUpgradeEventReceiver_) {
        itemUpgradeEventReceiver_->Register(shared_from_this());
    }
}

// ---- Gains

Task<> CreatorMaterialController::OnCreatorCurrencyGained(std::string creatorMaterialId, int32_t amount,
                                                          std::string reason, CancellationToken ct,
                                                          Position startPosition,
                                                          Option<std::string> sourceItemId) {
    // Zero and negative amounts leave before the UI is blocked, so they cause no transaction, save
    // or screen.
    if (amount <= 0) {
        TWDebug::LogWarning("CreatorMaterialController: ignored a gain of " + std::to_string(amount) + " " +
                            creatorMaterialId);
        co_return;
    }
    // The scope lives in the coroutine's frame, so it lasts through the whole presentation and is
    // destroyed on a normal end and on an exception alike.
    UIBlock::UIBlockScope block(
        uiBlockController_->SetState(UIBlock::UIBlockState::Blocked, "OnCreatorCurrencyGained"));
    // Keeps the controller alive while the coroutine is suspended, even if its other owners let
    // go.
    const auto self = shared_from_this();
    // Either the caller's token or the end of the game context cancels the presentation.
    auto lifetime = Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct, ContextToken());
    const CancellationToken token = lifetime.Token();
    auto target = GetTargetItemForGainedCreatorMaterial(creatorMaterialId);
    // Confirmed before the first await, so cancelling a screen later can't drop the transaction.
    if (transactionEventFactory_ && transactionController_) {
        transactionController_->ConfirmTransaction(
            transactionEventFactory_->CreateCreatorMaterialGainedTransaction(creatorMaterialId, amount,
                                                                             reason, sourceItemId));
    }
    // The bar shows the target with the old balance; the gain is stored once, before anything is shown,
    // so no way through the presentation can lose or double it.
    for (const auto& item : target) {
        EnsureSelected(item.get(), false);
    }
    // Must be read before Store. With 30 in the save and a gain of 5, the presentation starts at
    // 30 while the save already holds 35.
    const int32_t initialAmount = GetResourceAmount(creatorMaterialId);
    Store(creatorMaterialId, amount);
    auto presentation = PresentGain(creatorMaterialId, amount, initialAmount, std::move(target), token,
                                    std::move(startPosition));
    co_await presentation;
}

Task<> CreatorMaterialController::ShowCreatorMaterialGainedFlow(std::string creatorMaterialId, int32_t amount,
                                                                CancellationToken ct,
                                                                Position startPosition) {
    if (amount <= 0) {
        TWDebug::LogWarning("CreatorMaterialController: ignored a presentation of " + std::to_string(amount) +
                            " " + creatorMaterialId);
        co_return;
    }
    UIBlock::UIBlockScope block(
        uiBlockController_->SetState(UIBlock::UIBlockState::Blocked, "ShowCreatorMaterialGainedFlow"));
    const auto self = shared_from_this();
    auto lifetime = Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct, ContextToken());
    const CancellationToken token = lifetime.Token();
    auto target = GetTargetItemForGainedCreatorMaterial(creatorMaterialId);
    for (const auto& item : target) {
        EnsureSelected(item.get(), false);
    }
    // The reward was stored when it was paid: the header counts up to the balance, not past it.
    const int32_t initialAmount = std::max(0, GetResourceAmount(creatorMaterialId) - amount);
    // A balance of 35 and an amount of 5 start the count at 30; a balance of 3 would start it at 0
    // rather than -2.
    auto presentation = PresentGain(creatorMaterialId, amount, initialAmount, std::move(target), token,
                                    std::move(startPosition));
    co_await presentation;
}

// Parameters taken by value live in the coroutine frame, so they stay valid across the awaits
// below.
Task<> CreatorMaterialController::PresentGain(std::string creatorMaterialId, int32_t amount,
                                              int32_t initialAmount, Option<ItemInstance> target,
                                              CancellationToken ct, Position startPosition) {
    const ItemInstance creator = target.GetOrElse(nullptr);
    // Without an item that uses this material there is nothing to fly to or upgrade, so the
    // upgrade tutorial is skipped as well.
    if (creator == nullptr) {
        auto screen = ShowMaterialCollectionWithoutTarget(creatorMaterialId, amount, ct);
        co_await screen;
        co_return;
    }
    // A start position means the gain came from a visible place, and the icon can fly from there;
    // otherwise the full screen is used.
    if (startPosition.HasValue()) {
        auto quick = ShowQuickMaterialCollection(startPosition.GetOrElse({}), creatorMaterialId, creator,
                                                 amount, initialAmount, ct);
        co_await quick;
    } else {
        auto full = ShowFullScreenMaterialCollection(creatorMaterialId, creator, amount, initialAmount, ct);
        co_await full;
    }
    // Runs only after the collection has finished, so the two never compete for the screen. A
    // cancelled collection throws past this point.
    auto tutorial = TryShowUpgradeTutorial(creatorMaterialId, ct);
    co_await tutorial;
}

Task<> CreatorMaterialController::ShowQuickMaterialCollection(Platform::Engine::Vector3 startPosition,
                                                              std::string creatorMaterialId,
                                                              ItemInstance target, int32_t amount,
                                                              int32_t initialAmount, CancellationToken ct) {
    // The first gain of a player with a target is always shown full screen, with the collect tutorial.
    if (!IsCollectTutorialCompleted()) {
        auto full = ShowFullScreenMaterialCollection(creatorMaterialId, target, amount, initialAmount, ct);
        co_await full;
        co_return;
    }
    Platform::Ui::SpritePtr sprite;
    // A missing sprite costs only the animation. The balance was stored earlier, and PresentGain
    // still goes on to the upgrade tutorial, because this is a normal return.
    if (!resourceSpriteCatalog_ || !resourceSpriteCatalog_->TryResolve(creatorMaterialId, sprite) ||
        !sprite) {
        TWDebug::LogException(std::runtime_error("CreatorMaterialController: No sprite for " +
                                                 creatorMaterialId + " found in sprite catalog!"));
        co_return;
    }
    auto* bar = BoardInfoBar();
    const auto effects = Effects();
    if (bar == nullptr || !effects) {
        co_return;
    }
    auto* anchor = bar->CreatorCurrencyResourceTextTransform();
    // Falls back to the bar's own position when it offers no text to aim at.
    const auto end = anchor != nullptr ? anchor->Position() : bar->GetTransform().Position();
    auto* flyer = effects->SpawnFlyer(FlyerType, amount, startPosition, end, sprite,
                                      Platform::Engine::Vector3(FlyerScale, FlyerScale, FlyerScale));
    // The bar can be destroyed while the icon is flying, so the raw pointer isn't used again after
    // the await.
    const Platform::Engine::ObjectRef<Items::ItemInfo> barRef(bar);
    // The save already includes the gain at this point. Showing the old amount first lets the
    // header rise when the icon lands instead of before.
    bar->SetHeaderCreatorCurrencyAmount(initialAmount);
    if (flyer != nullptr) {
        auto landed = flyer->ToTask();
        co_await landed;
    }
    // The flyer's task takes no token, so a cancellation during the flight is noticed here.
    ThrowIfCancelled(ct);
    // With an initial amount of 30 and a gain of 5, the header counts from 30 to 35. If the bar is
    // gone, the count is skipped.
    if (auto* shown = barRef.Get()) {
        auto count = shown->SetHeaderCreatorCurrencyAmountAsync(initialAmount, initialAmount + amount,
                                                                HeaderCountSeconds, ct);
        co_await count;
    }
}

Task<> CreatorMaterialController::ShowFullScreenMaterialCollection(std::string creatorMaterialId,
                                                                   ItemInstance target, int32_t amount,
                                                                   int32_t initialAmount,
                                                                   CancellationToken ct) {
    // This strong pointer keeps the container alive through the awaits. The mini conversation's
    // handle stores only a reference to it, so the pointer must last until that screen completes.
    const auto container = container_.lock();
    // The selection is cleared while the screen is open and set to the target again at the end.
    if (auto* board = BoardRules()) {
        board->SelectItem(nullptr);
    }
    auto handle = std::make_shared<CreatorMaterialCollectionUIHandle>(
        creatorMaterialId, DisplayName(creatorMaterialId), amount, BoardInstance(target.get()), initialAmount,
        container);
    // Not awaited here: the local handle is used to steer the open screen, and its completion is
    // awaited further down.
    uiRootController_->ShowUI<CreatorMaterialCollectionUIRoot>(handle, ct, {}, true);
    if (IsCollectTutorialCompleted()) {
        handle->NotifyReadyToShowTapMessage();
    } else {
        // The first collection is staged. Once the screen idles, the conversation runs on top;
        // only then is the tap message released, so the player isn't invited to close the screen
        // too early. The info screen follows when the collection screen leaves its idle state.
        auto enterIdle = handle->OnEnterIdle();
        co_await enterIdle;
        // The conversation's handle needs a container reference, so without a container just the
        // conversation is left out and the remaining steps still run.
        if (container) {
            auto conversation = uiRootController_->ShowUI<Conversation::MiniConversationUIRoot>(
                std::make_shared<Conversation::MiniConversationUIHandle>(std::string(CollectTutorialNode),
                                                                         *container),
                ct, {}, true);
            auto talked = conversation->OnComplete();
            co_await talked;
        }
        handle->NotifyReadyToShowTapMessage();
        auto exitIdle = handle->OnExitIdle();
        co_await exitIdle;
        auto info = uiRootController_->ShowUI<CreatorMaterialInfoUIRoot>(
            std::make_shared<CreatorMaterialInfoUIHandle>(), ct, {}, true);
        auto read = info->OnComplete();
        co_await read;
        // Saved only after the info screen has completed. If an earlier step is cancelled, the
        // tutorial stays open and the next gain with a target goes full screen again.
        gameSaveController_->ModifySave(
            SaveCommands::CreatorMaterial::CompleteCreatorCollectTutorialCommand(), true);
    }
    // Both branches wait here, so the target isn't selected again while the screen is still open.
    auto closed = handle->OnComplete();
    co_await closed;
    if (auto* board = BoardRules()) {
        // The cell is looked up afresh because the board may have changed during the awaits. If
        // the target is no longer there, this passes null, as the deselection above does.
        board->SelectItem(CellOf(target.get()));
    }
}

Task<> CreatorMaterialController::ShowMaterialCollectionWithoutTarget(std::string creatorMaterialId,
                                                                      int32_t amount, CancellationToken ct) {
    // No selection or starting balance is involved, since no item on the board can take this
    // material.
    auto handle = uiRootController_->ShowUI<CreatorMaterialCollectionWithoutTargetUIRoot>(
        std::make_shared<CreatorMaterialCollectionWithoutTargetUIHandle>(
            creatorMaterialId, DisplayName(creatorMaterialId), amount),
        ct, {}, true);
    auto closed = handle->OnComplete();
    co_await closed;
}

Task<> CreatorMaterialController::TryShowUpgradeTutorial(std::string creatorMaterialId,
                                                         CancellationToken ct) {
    if (IsUpgradeTutorialCompleted()) {
        co_return;
    }
    // Read from the save after the gain was stored, so the new amount counts towards what the
    // player can afford.
    const int32_t balance = GetResourceAmount(creatorMaterialId);
    const ItemInstance creator =
        GetTargetItemForUpgradeTutorial(creatorMaterialId, balance).GetOrElse(nullptr);
    if (creator == nullptr) {
        co_return;
    }
    // Another selected item is deselected first; if the target is already selected, nothing
    // happens.
    EnsureSelected(creator.get(), true);
    {
        // The guard is created before the handle is assigned, so the field is cleared even if
        // opening the screen throws. Its scope ends before the save below.
        ClearOnExit clear{upgradeTutorialHandle_};
        upgradeTutorialHandle_ =
            std::make_shared<CreatorMaterialUpgradeTutorialUIHandle>(BoardInfoBar(), container_.lock());
        auto handle = uiRootController_->ShowUI<CreatorMaterialUpgradeTutorialUIRoot>(upgradeTutorialHandle_,
                                                                                      ct, {}, true);
        auto done = handle->OnComplete();
        co_await done;
    }
    // Reached only when the tutorial screen completes normally. A cancelled one isn't marked as
    // done, and a later gain can offer it again.
    gameSaveController_->ModifySave(SaveCommands::CreatorMaterial::CompleteCreatorUpgradeTutorialCommand(),
                                    true);
}

// ---- Finished upgrades

Task<> CreatorMaterialController::Handle(Gameplay::ItemUpgradeInfo itemUpgradeInfo, CancellationToken ct) {
    // The reference points into the parameter, which lives in this frame until the awaited flow
    // ends.
    const auto& upgraded = itemUpgradeInfo.UpgradedItemData();
    auto flow = OnCreatorMaterialUpgraded(itemUpgradeInfo.SourceItemID(), itemUpgradeInfo.UpgradedItemID(),
                                          Localization::LocalizationAggregate::GetItemNameTID(upgraded.get()),
                                          itemUpgradeInfo.IsMaxCapacityIncreased(),
                                          itemUpgradeInfo.IsSpawningHigherLevelItems(),
                                          itemUpgradeInfo.IsRechargingFaster(),
                                          itemUpgradeInfo.ResourceCost(), itemUpgradeInfo.ResourceID(), ct);
    co_await flow;
}

Task<> CreatorMaterialController::OnCreatorMaterialUpgraded(
    std::string sourceItemId, std::string upgradedItemId, std::string itemNameTerm,
    bool isMaxCapacityIncreased, bool isSpawningHigherLevelItems, bool isRechargingFaster,
    int32_t resourceCost, std::string resourceId, CancellationToken ct) {
    const auto self = shared_from_this();
    // Only the transaction for the spent material is made here; this flow doesn't change the
    // balance in the save. It comes before the first await, so closing or cancelling the screen
    // has no effect on it.
    if (transactionEventFactory_ && transactionController_) {
        transactionController_->ConfirmTransaction(
            transactionEventFactory_->CreateCreatorMaterialSpentTransaction(resourceId, resourceCost,
                                                                            UpgradeReason, sourceItemId));
    }
    UIBlock::UIBlockScope block(
        uiBlockController_->SetState(UIBlock::UIBlockState::Blocked, "OnCreatorMaterialUpgraded"));
    auto lifetime = Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct, ContextToken());
    Platform::Ui::SpritePtr sprite;
    // An unknown item, or no catalog at all, gives a null sprite, and the screen is opened
    // regardless.
    if (itemSpriteCatalog_) {
        sprite = itemSpriteCatalog_->Resolve(upgradedItemId).GetOrElse(nullptr);
    }
    const std::string name =
        localizationAggregate_ ? localizationAggregate_->GetLocalizedStringById(itemNameTerm) : std::string();
    // The item's id stands in for a name when there is no localization or the translation is
    // empty.
    auto handle = uiRootController_->ShowUI<CreatorMaterialUpgradeUIRoot>(
        std::make_shared<CreatorMaterialUpgradeUIHandle>(
            std::move(sprite), name.empty() ? upgradedItemId : name, isMaxCapacityIncreased,
            isSpawningHigherLevelItems, isRechargingFaster),
        lifetime.Token(), {}, true);
    auto closed = handle->OnComplete();
    co_await closed;
    // Set only while the upgrade tutorial is open. The local copy keeps the handle alive during
    // the call, even if the tutorial ends in response and clears the field. It is notified after
    // the upgrade screen has closed.
    if (const auto tutorial = upgradeTutorialHandle_) {
        tutorial->NotifyCreatorMaterialUpgradeFlowComplete();
    }
}

// ---- Queries

std::vector<CreatorMaterialController::ItemInstance>
CreatorMaterialController::GetAvailableItemsForCreatorMaterialActions() const {
    std::vector<ItemInstance> available;
    if (!itemDataProvider_) {
        return available;
    }
    // Keeps the provider's order, which HighestLevelTarget relies on to settle ties.
    for (auto& item : itemDataProvider_->BoardItemInstances()) {
        if (item != nullptr && IsFree(*item)) {
            available.push_back(std::move(item));
        }
    }
    return available;
}

// Picks the highest-level free item that is upgraded with this material and costs no more than the
// limit. Take levels 3, 5 and 5 with costs 10, 40 and 20: a limit of 30 skips the second and
// returns the third, while no effective limit returns the second, because the third only ties with
// it.
Option<CreatorMaterialController::ItemInstance> CreatorMaterialController::HighestLevelTarget(
    const std::string& creatorMaterialId, int32_t affordable) const {
    ItemInstance best;
    // Has no meaning until best is set. The null check in the comparison lets the first candidate
    // win even at level 0.
    int32_t bestLevel = 0;
    for (auto& item : GetAvailableItemsForCreatorMaterialActions()) {
        const auto& upgrade = item->UpgradeableAttribute;
        // A switched-off attribute is no upgrade, as on the board.
        if (upgrade == nullptr || !upgrade->IsEnabled() || upgrade->ResourceIdentifier != creatorMaterialId ||
            upgrade->ResourceCost > affordable) {
            continue;
        }
        // The aggregate's level takes precedence; the item's own is used only without an
        // aggregate.
        const int32_t level = itemAggregate_ ? itemAggregate_->GetItemLevel(item->GetId()) : item->Level();
        // Strictly higher: the first in board order keeps a tie.
        if (best == nullptr || level > bestLevel) {
            // The level has to be read before this move, which leaves the list's entry empty.
            best = std::move(item);
            bestLevel = level;
        }
    }
    return best != nullptr ? Option<ItemInstance>(std::move(best)) : Option<ItemInstance>();
}

Option<CreatorMaterialController::ItemInstance>
CreatorMaterialController::GetTargetItemForGainedCreatorMaterial(const std::string& creatorMaterialId) const {
    // The highest possible limit switches the cost test off: a gain is shown on its item even when
    // the upgrade isn't affordable yet.
    return HighestLevelTarget(creatorMaterialId, INT32_MAX);
}

Option<CreatorMaterialController::ItemInstance> CreatorMaterialController::GetTargetItemForUpgradeTutorial(
    const std::string& creatorMaterialId, int32_t currentAmount) const {
    // Here the cost matters, since the tutorial needs an upgrade the player can pay for. A cost
    // equal to the balance qualifies.
    return HighestLevelTarget(creatorMaterialId, currentAmount);
}

int32_t CreatorMaterialController::GetResourceAmount(const std::string& id) const {
    const auto save = gameSaveController_->GetReadOnlySave();
    // A save without a resources part counts as a balance of 0.
    return save->PlayerResourcesSave().Match(
        [&id](const auto& resources) { return resources->PlayerResources().GetResource(id); },
        [] { return 0; });
}

bool CreatorMaterialController::IsCollectTutorialCompleted() const {
    const auto save = gameSaveController_->GetReadOnlySave();
    // Without a creator material part in the save, the tutorial counts as not completed, so a new
    // player gets it.
    return save->CreatorMaterialSave().Match(
        [](const auto& sub) { return sub->CreatorCurrencyCollectTutorial().IsCompleted(); },
        [] { return false; });
}

bool CreatorMaterialController::IsUpgradeTutorialCompleted() const {
    const auto save = gameSaveController_->GetReadOnlySave();
    return save->CreatorMaterialSave().Match(
        [](const auto& sub) { return sub->CreatorCurrencyUpgradeTutorial().IsCompleted(); },
        [] { return false; });
}

// ---- Helpers

void CreatorMaterialController::Store(const std::string& creatorMaterialId, int32_t amount) {
    // Adds to the stored balance rather than replacing it. Only the gain flow calls this; calling
    // it for a reward that is already paid would count that reward twice.
    gameSaveController_->ModifySave(
        SaveCommands::PlayerResources::AddPlayerResourcesCommand(creatorMaterialId, amount), true);
}

// Looks up the prefix followed by the id, and shows the bare id when no translation is found.
std::string CreatorMaterialController::DisplayName(const std::string& creatorMaterialId) const {
    const std::string term = std::string(NameTermPrefix) + creatorMaterialId;
    const std::string name =
        localizationAggregate_ ? localizationAggregate_->GetLocalizedStringById(term) : "";
    return name.empty() ? creatorMaterialId : name;
}

CancellationToken CreatorMaterialController::ContextToken() const {
    // The main scene's board goes with the game context, also when the game quits.
    if (auto* board = BoardRules()) {
        return board->GetCancellationTokenOnDestroy();
    }
    // Without a board, the container's registered token is used, and failing that a default one.
    const auto container = container_.lock();
    const auto token = container ? container->TryResolve<CancellationToken>() : nullptr;
    return token ? *token : CancellationToken();
}

// Null when the container is gone or has no board. The pointer doesn't own the board, so callers
// look it up again after an await instead of keeping it.
Board::ItemManager* CreatorMaterialController::BoardRules() const {
    const auto container = container_.lock();
    return container ? container->TryResolve<Board::ItemManager>().get() : nullptr;
}

std::shared_ptr<VisualEffects::IEffectSpawner> CreatorMaterialController::Effects() const {
    const auto container = container_.lock();
    return container ? container->TryResolve<VisualEffects::IEffectSpawner>() : nullptr;
}

Items::ItemInfo* CreatorMaterialController::BoardInfoBar() const {
    const auto container = container_.lock();
    return container ? container->TryResolve<Items::ItemInfo>().get() : nullptr;
}

Board::Item* CreatorMaterialController::CellOf(const ItemData* target) const {
    if (auto* board = BoardRules(); board != nullptr && target != nullptr) {
        for (auto* cell : board->GetItems()) {
            // Compares the instance, not the item id, so two items of the same kind on the board
            // aren't confused.
            if (cell->ItemData().get() == target) {
                return cell;
            }
        }
    }
    return nullptr;
}

// Turns a plain pointer into the shared one held by the board's cell, or null if the target isn't
// on the board.
std::shared_ptr<ItemData> CreatorMaterialController::BoardInstance(const ItemData* target) const {
    auto* cell = CellOf(target);
    return cell != nullptr ? cell->ItemData() : nullptr;
}

void CreatorMaterialController::EnsureSelected(const ItemData* target, bool deselectFirst) const {
    auto* board = BoardRules();
    auto* cell = CellOf(target);
    // An already selected cell is left alone, so the selection isn't triggered a second time.
    if (board == nullptr || cell == nullptr || board->selected == cell) {
        return;
    }
    if (deselectFirst) {
        board->SelectItem(nullptr);
    }
    board->SelectItem(cell);
}

}  // namespace Tarnwick::Quillmoor::CreatorMaterial
