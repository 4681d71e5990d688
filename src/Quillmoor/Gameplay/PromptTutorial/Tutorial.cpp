/*
 * Runs the scripted first-time tutorial as numbered steps held in tutorialIndex. Hooks such as
 * MatchMade and SpawnerSpawned check whether an event ends the current step; CompleteTutorial then
 * cleans up, advances the index and calls SetUpTutorial, or FinishTutorial after the last step.
 * Setting up a step enables the component, hides the scene controls, opens the dialogue and lets
 * RunStepSetup place pointers and lock cells. At steps 13 and 18 the tutorial sleeps: the
 * component is disabled and the board is free until a matching hook wakes it.
 */
#include "Quillmoor/Gameplay/PromptTutorial/Tutorial.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "Common/Logging/TWDebug.h"
#include "Common/Utility/AsciiCase.h"
#include "Platform/Async/Forget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/PointerClickTrigger.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/SpriteRenderer.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Board/BoardView.h"
#include "Quillmoor/Board/BoardsCollectionView.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/SelectedItemActionType.h"
#include "Quillmoor/Conversation/IDialogue.h"
#include "Quillmoor/GameSave/Commands/Tutorial/SetTutorialCompletedCommand.h"
#include "Quillmoor/GameSave/Commands/Tutorial/SetTutorialProgressCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialAnalyticsController.h"
#include "Quillmoor/Gifts/GiftHolderPresenter.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Items/ItemInfo.h"
#include "Quillmoor/Items/ItemInfoActionPresenter.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelController.h"
#include "Quillmoor/Utilities/OverlayBlit.h"
#include "Quillmoor/VisualEffects/EffectSpawner.h"
#include "Quillmoor/VisualEffects/LinkedEffect.h"
#include "Quillmoor/VisualProgression/ITaskPopup.h"
#include "Quillmoor/VisualProgression/TaskCard.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// Set by Awake and cleared by OnDestroy, so it is null while no tutorial object exists.
Tutorial* Tutorial::instance = nullptr;

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Engine::Vector3;
using Tarnwick::Common::Option;
using Utilities::OverlayBlit;
using VisualEffects::EffectSpawner;

// Entries of disableTransforms the steps address.
constexpr std::size_t TasksEntry = 0;
// These numbers follow the order of the paths in the content file; reordering that list means
// changing them and IsShopOrBackpackEntry.
constexpr std::size_t GiftHolderEntry = 1;
constexpr std::size_t GiftCompanionEntry = 2;
constexpr std::size_t FromStepSixEntry = 3;
constexpr std::size_t FreePlayHiddenEntry = 6;

// ActivateAll leaves these entries alone while CanShopAndBPBeShowed is false.
bool IsShopOrBackpackEntry(std::size_t index) {
    return index == 4 || index == 5 || index == 7;
}

// Where a tapping pointer goes for a UI control.
constexpr float EntryZeroOffset = 0.2F;
constexpr float EntryZeroAngle = -130.0F;
constexpr float EntryZeroScale = 2.0F;
constexpr float TapTextLift = 0.4F;

// Prefers a component on the object itself and searches the children only without one; the result
// may be null.
template <class T>
T* FirstAtOrBelow(GameObject& root) {
    if (auto* own = root.GetComponent<T>()) {
        return own;
    }
    return root.GetComponentInChildren<T>(true);
}

// The pointer's picture: a sprite renderer where the template uses one, else its UI graphic.
void HighlightPointer(GameObject* pointer) {
    if (pointer == nullptr) {
        return;
    }
    if (auto* renderer = FirstAtOrBelow<Platform::Ui::SpriteRenderer>(*pointer)) {
        OverlayBlit::AddRenderer(renderer);
    } else if (auto* graphic = FirstAtOrBelow<Platform::Ui::Graphic>(*pointer)) {
        OverlayBlit::AddGraphic(graphic);
    }
}

// The parameters are taken by value because the coroutine outlives the call that starts it. Both
// references are resolved only when needed, so a text that has gone by the time of the click is
// skipped.
Platform::Async::Task<> EndTapTextOnClick(ObjectRef<Platform::Ui::PointerClickTrigger> trigger,
                                          ObjectRef<VisualEffects::LinkedEffect> tapText,
                                          Platform::Async::CancellationToken ct) {
    if (auto* clicks = trigger.Get()) {
        co_await clicks->OnPointerClickAsync(ct);
    }
    if (auto* text = tapText.Get()) {
        text->SpawningEnded();
    }
}

}  // namespace

// Disabling here keeps InTutorial false, and so the hooks idle, until SetUpTutorial enables the
// component for a step.
void Tutorial::Awake() {
    instance = this;
    SetEnabled(false);
}

void Tutorial::OnDestroy() {
    // Another tutorial may have registered itself since; only the registered one may clear the
    // pointer.
    if (instance == this) {
        instance = nullptr;
    }
}

// Stores the services the steps use. Each is checked for null where it is used, so a missing one
// drops its own effect, such as the dialogue or the analytics, and the steps still advance.
void Tutorial::Setup(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                     std::shared_ptr<Board::BoardsCollectionView> boardsCollectionView,
                     std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
                     std::shared_ptr<ITutorialAnalyticsController> tutorialAnalyticsController,
                     std::shared_ptr<PlayerLevel::PlayerLevelTable> playerLevelConfigs,
                     std::shared_ptr<PlayerLevel::IPlayerLevelController> playerLevelController,
                     std::shared_ptr<Board::IItemManager> itemManager,
                     std::shared_ptr<VisualProgression::ITaskPopup> taskPopup,
                     std::shared_ptr<Conversation::IDialogue> dialogue,
                     std::shared_ptr<VisualEffects::IEffectSpawner> effects,
                     std::shared_ptr<UI::IInfoManager> infoManager) {
    gameSaveController_ = std::move(gameSaveController);
    boardsCollectionView_ = std::move(boardsCollectionView);
    itemSettingsAggregate_ = std::move(itemSettingsAggregate);
    tutorialAnalyticsController_ = std::move(tutorialAnalyticsController);
    playerLevelConfigs_ = std::move(playerLevelConfigs);
    playerLevelController_ = std::move(playerLevelController);
    itemManager_ = std::move(itemManager);
    taskPopup_ = std::move(taskPopup);
    dialogue_ = std::move(dialogue);
    effects_ = std::move(effects);
    infoManager_ = std::move(infoManager);
}

// The reference is stored under a more general type, so the cast recovers the cell; it is null
// before a gift was collected in this session.
Board::Item* Tutorial::CollectedGift() const {
    return dynamic_cast<Board::Item*>(collectedGift_.Get());
}

Board::Item* Tutorial::LastSpawned() const {
    return dynamic_cast<Board::Item*>(lastSpawned_.Get());
}

Items::ItemInfoActionPresenter* Tutorial::InfoActionPresenter() const {
    return dynamic_cast<Items::ItemInfoActionPresenter*>(infoActionPresenter_.Get());
}

// ---- queries ----

bool Tutorial::InTutorial() const {
    // The enabled flag doubles as the running state, so SetEnabled decides whether TakeAction lets
    // a hook through.
    return IsActiveAndEnabled();
}

bool Tutorial::InTutorialAtAll() const {
    // Sleeping steps count here although the component is disabled, which keeps forced spawns
    // going and the shop and backpack hidden during steps 13 and 18.
    return InTutorial() || sleeping;
}

bool Tutorial::CanPlayButtonBeShowed() const {
    // Hidden during steps 0 to 14 while the component is enabled; in the sleep at step 13 the
    // first condition already allows it.
    return !InTutorial() || tutorialIndex > 14;
}

bool Tutorial::CanShopAndBPBeShowed() const {
    // Opens up with the last step: with 21 steps that is index 20, and everything below it stays
    // hidden, asleep or not.
    return !InTutorialAtAll() || tutorialIndex >= StepCount() - 1;
}

bool Tutorial::ShouldHideTaskButton() const {
    return InTutorialAtAll() && tutorialIndex < 5;
}

bool Tutorial::CanDeselect() const {
    // Tests the index alone, so the answer does not depend on the component being enabled.
    return tutorialIndex != 15 && tutorialIndex != 17;
}

// ---- hooks ----

void Tutorial::AnyActionMade() {
    // The last step asks for nothing in particular, so whichever hook fires first ends it.
    if (InTutorial() && tutorialIndex == LastStep) {
        CompleteTutorial();
    }
}

// The common gate of most hooks. It returns true even if AnyActionMade has just ended the last
// step, so a caller that reads tutorialIndex afterwards sees the advanced value.
bool Tutorial::TakeAction() {
    if (!InTutorial()) {
        return false;
    }
    AnyActionMade();
    return true;
}

// The index is compared once, before it advances, so one event cannot run through neighbouring
// steps: a merge at step 0 leads to step 1 and stops there, although 1 is in the same list.
void Tutorial::CompleteStepIn(std::initializer_list<int32_t> steps) {
    if (std::find(steps.begin(), steps.end(), tutorialIndex) != steps.end()) {
        CompleteTutorial();
    }
}

void Tutorial::MatchMade(Board::Item& /*source*/, Board::Item& /*target*/) {
    if (TakeAction()) {
        // The merged cells are not compared with the step's own; the touching locks set by the
        // step are what narrow the player's choice.
        CompleteStepIn({0, 1, 2, 4, 8, 9});
    }
}

void Tutorial::SpawnerSpawned(Board::Item& target) {
    // Remembered before any check, because step 8 uses the item spawned at step 7 as its merge
    // source and step 19 points at the collectable spawned at step 18.
    lastSpawned_ = &target;
    // Wakes the tutorial from its second sleep. The component is enabled again by the time
    // TakeAction runs below, but step 19 is not in its list, so the same spawn does not finish
    // that step as well.
    if (sleeping && tutorialIndex == 18 && target.ItemData() && target.ItemData()->Collectable) {
        CompleteTutorial();
    }
    if (TakeAction()) {
        CompleteStepIn({3, 7, 12});
    }
}

void Tutorial::MetaScreenOpened(bool opened) {
    if (!TakeAction()) {
        return;
    }
    // Steps 5 and 10 lead into the town view and end as it opens; 6, 11 and 14 end when it closes.
    // A full visit from step 5 therefore passes through 6 and arrives at 7.
    if (opened) {
        CompleteStepIn({5, 10});
    } else {
        CompleteStepIn({14, 11, 6});
    }
}

// Saves the following step but leaves tutorialIndex alone; MetaScreenOpened(false) advances it
// later. At step 6, for example, 7 is saved while the index is still 6.
void Tutorial::TaskCompleted() {
    if (!TakeAction()) {
        return;
    }
    // The claim is done before the town view closes: a restart from here goes on after the task.
    if (tutorialIndex == 6) {
        HideTutorialTemporarily();
        SaveStep(7);
    } else if (tutorialIndex == 11) {
        HideTutorialTemporarily();
        SaveStep(12);
    } else if (tutorialIndex == 14) {
        SaveStep(15);
    }
}

void Tutorial::GiftCollected(Board::Item& cell) {
    if (!TakeAction()) {
        return;
    }
    if (tutorialIndex == 15) {
        // Must be stored before CompleteTutorial, which sets up step 16 at once and reads it
        // there.
        collectedGift_ = &cell;
        CompleteTutorial();
    }
}

void Tutorial::ItemSelected() {
    if (TakeAction()) {
        CompleteStepIn({16});
    }
}

void Tutorial::InfoAction() {
    if (TakeAction()) {
        CompleteStepIn({17});
    }
}

void Tutorial::CollectibleCollected() {
    if (TakeAction()) {
        CompleteStepIn({19});
    }
}

void Tutorial::ItemsForTaskGot() {
    // Step 13 sleeps with the component disabled, so this wake-up cannot go through TakeAction,
    // which would refuse it.
    if (sleeping && tutorialIndex == 13) {
        CompleteTutorial();
    }
    if (InTutorial()) {
        AnyActionMade();
    }
}

// Leaves the index, the cell locks and the overlay untouched, so the step can still be completed.
void Tutorial::HideTutorialTemporarily() {
    EffectSpawner::ClearFingers();
    if (dialogue_) {
        dialogue_->CloseDialogue();
    }
}

// ---- steps ----

void Tutorial::SaveStep(int32_t step) {
    if (!gameSaveController_) {
        return;
    }
    GameSave::General::Commands::Tutorial::SetTutorialProgressCommand command(step);
    gameSaveController_->ModifySave(command, true);
}

// Enters a step, both when the previous one ends and when waking from sleep. It first brings the
// scene to a common state with all entries and the item bar hidden, so each case in RunStepSetup
// needs to show only what its step uses.
void Tutorial::SetUpTutorial(int32_t step) {
    if (playerLevelController_) {
        // Only at player level 1 is a fixed experience requirement passed; at other levels the
        // empty option is passed instead.
        playerLevelController_->ForceNextLevelRequiredExperience(
            playerLevelController_->PlayerLevel() == 1 ? Option<int32_t>(ForcedLevelOneExperience)
                                                       : Option<int32_t>());
    }
    // The index and the enabled flag come first because InTutorial and the visibility queries read
    // them, and the navigation bar is refreshed right after.
    tutorialIndex = step;
    SetEnabled(true);
    if (auto* info = infoManager_.get()) {
        info->UpdateNavigationBarVisuals();
    }
    // Cleared only after enabling, so InTutorialAtAll has no moment of being false while the
    // tutorial wakes.
    sleeping = false;
    for (std::size_t index = 0; index < disableTransforms.size(); ++index) {
        ShowEntry(index, false);
    }
    SetItemInfoHolderActive(false);
    if (dialogue_) {
        dialogue_->OpenDialogue(DialogueTerm(step));
    }
    // Steps 6, 11 and 17 resume at the step before: their progress is saved by the hook they wait for.
    if (step != 6 && step != 11 && step != 17) {
        SaveStep(step);
    }
    // Undoes the general hiding above for entry 3 from step 7 on; step 6 shows it in its own
    // set-up.
    if (step > 6) {
        ShowEntry(FromStepSixEntry, true);
    }
    RunStepSetup(step);
}

// Places the pointers, locks and visible controls of one step. It expects SetUpTutorial to have
// hidden the controls already; an index without a case adds nothing.
void Tutorial::RunStepSetup(int32_t step) {
    switch (step) {
        case 0: {
            if (tutorialAnalyticsController_) {
                tutorialAnalyticsController_->SendTutorialStarted(StartedTutorialId);
            }
            // Runs even when the step has moved on meanwhile, as the other delayed set-up does.
            const ObjectRef<Tutorial> self(this);
            Platform::Tween::Tweens::DelayedCall(
                DelayedSetupSeconds,
                [self] {
                    // The reference is resolved when the delay is over, so nothing happens if the
                    // tutorial has gone by then.
                    if (auto* tutorial = self.Get()) {
                        tutorial->GuideMerge(25, 34);
                    }
                },
                true);
            break;
        }
        case 1:
            // The opening merges form a chain: 25 onto 34, 34 onto 43, 43 onto 35, and step 3 then
            // has the player tap cell 35. Changing one cell number breaks the next step.
            GuideMerge(34, 43);
            break;
        case 2:
            GuideMerge(43, 35);
            break;
        case 3:
            if (auto* cell = CellAt(35)) {
                cell->ShowTapEffect();
            }
            AllowTouching({CellAt(35)});
            break;
        case 4:
            GuideMerge(34, 26);
            break;
        case 5:
        case 10:
        case 14:
            // The board is locked completely, which leaves the tasks control as the thing to
            // press.
            ShowEntry(TasksEntry, true);
            PointAtEntryZero();
            AllowNoTouching();
            break;
        case 6:
            PointAtClaimButton();
            ShowEntry(FromStepSixEntry, true);
            break;
        case 7:
            // Cell 35 gets the pointer, but the rest of the board is released too; a spawn from
            // any generator ends this step.
            if (auto* cell = CellAt(35)) {
                TappingPointer(*cell);
                cell->ShowTapEffect();
            }
            ResetTouching();
            break;
        case 8: {
            // Normally the item spawned at step 7. After a restart nothing is remembered, so a
            // cell holding "Tool1" is looked up instead.
            auto* source = LastSpawned();
            if (source == nullptr) {
                source = RequireTile(step, "Tool1");
            }
            auto* target = CellAt(33);
            if (source == nullptr || target == nullptr) {
                // Without both cells there is no move to show. Unlocking the board lets the player
                // go on, since any merge ends the step.
                ResetTouching();
                break;
            }
            TravellingPointer(*source, *target);
            AllowTouching({source, target});
            break;
        }
        // Continues from step 8, whose merge target was cell 33.
        case 9:
            GuideMerge(33, 24);
            break;
        case 11:
            PointAtClaimButton();
            break;
        case 12:
            if (auto* cell = RequireTile(step, "ToolBox4")) {
                if (effects_) {
                    effects_->SpawnTapItemEffect(*cell);
                }
                AllowTouching({cell});
            } else {
                // If the expected generator is missing, a free board still lets another spawn end
                // the step.
                ResetTouching();
            }
            break;
        case 13:
            // GoToSleep shows the entries again, so these two must be hidden after it.
            // ItemsForTaskGot ends the sleep.
            GoToSleep();
            ShowEntry(TasksEntry, false);
            ShowEntry(FreePlayHiddenEntry, false);
            break;
        case 15:
            GiftSequence();
            break;
        case 16: {
            auto* cell = CollectedGift();
            if (cell == nullptr) {
                // After a restart: the gift the tutorial hands out, else any chest, which opens the same way.
                cell = FindTileForItemID("PurpleMysteryBox1").cell;
            }
            if (cell == nullptr) {
                cell = FirstCellWhere([](const Data::ItemData& item) { return item.IsChest(); });
            }
            if (cell == nullptr) {
                // The same search has already failed above; repeating it through RequireTile logs
                // the missing item once.
                cell = RequireTile(step, "PurpleMysteryBox1");
            }
            if (cell == nullptr) {
                ResetTouching();
                break;
            }
            AllowTouching({cell});
            TappingPointer(*cell);
            break;
        }
        case 17:
            InfoActionSequence();
            break;
        case 18:
            // Free play until SpawnerSpawned reports a collectable item.
            GoToSleep();
            break;
        case 19: {
            auto* cell = CollectableToCollect();
            if (cell == nullptr) {
                // Nothing to point at, so the board is unlocked; the step still waits for
                // CollectibleCollected.
                ResetTouching();
                break;
            }
            AllowTouching({cell});
            TappingPointer(*cell);
            break;
        }
        // No hook lists step 20, so it ends through AnyActionMade when it is LastStep. The tap
        // effect is a hint only and the whole board stays usable.
        case 20: {
            auto* cell = FindTileForItemID("ToolBox4").cell;
            if (cell == nullptr) {
                cell = RequireTile(step, "ToolBox5");
            }
            if (cell != nullptr) {
                cell->ShowTapEffect();
            }
            ResetTouching();
            break;
        }
        default:
            break;
    }
}

// Sets up step 15: it makes sure that a due level-up has put gifts into the box, then highlights
// the gift holder. GiftCollected ends the step.
void Tutorial::GiftSequence() {
    if (playerLevelController_ && playerLevelController_->HasReachedRequiredExperienceToLevelUp()) {
        // Read before TryLevelUp, which may change it.
        const int32_t before = playerLevelController_->PlayerLevel();
        const bool levelledUp = playerLevelController_->TryLevelUp();
        // A level-up from level 1 has just put the level-2 rewards into the gift box itself.
        const bool grantedLevelTwo = levelledUp && before == 1;
        auto* board = itemManager_.get();
        // Covers a level-up from another level or one that failed. With before = 1 and success the
        // rewards are already there and this is skipped; with before = 2 the level-2 rewards are
        // added here.
        if (!grantedLevelTwo && board != nullptr && playerLevelConfigs_) {
            for (const auto& itemId :
                 PlayerLevel::PlayerLevelConfigExtensions::GetRewardsForLevel(*playerLevelConfigs_, 2)) {
                board->AddToGifts(itemId, /*loadVisuals=*/false, /*setAsFirstItem=*/false);
            }
        }
    }
    ShowEntry(GiftHolderEntry, true);
    ShowEntry(GiftCompanionEntry, true);
    auto* holder = Entry(GiftHolderEntry);
    GameObject* pointer = holder != nullptr ? TappingPointerAt(holder->GetTransform()) : nullptr;
    VisualEffects::LinkedEffect* tapText = nullptr;
    if (effects_ && holder != nullptr) {
        tapText = effects_->SpawnTapTextEffect(*holder, -1, 0, Vector3(0, TapTextLift, 0), true);
        auto* trigger = holder->GetComponent<Platform::Ui::PointerClickTrigger>();
        // An existing trigger is reused, so setting up the step again does not stack a second one
        // on the holder.
        if (trigger == nullptr) {
            trigger = &holder->AddComponent<Platform::Ui::PointerClickTrigger>();
        }
        // Runs beside the step without holding it up; the token ends the wait when the tutorial is
        // destroyed.
        Platform::Async::Forget(EndTapTextOnClick(trigger, tapText, GetCancellationTokenOnDestroy()));
    }
    OverlayBlit::SetOverlayActive(true);
    if (auto* giftHolder = Platform::Engine::Object::FindObjectOfType<Gifts::GiftHolderPresenter>()) {
        // CompleteTutorial finds this image by the same search when it takes it off the overlay,
        // so keep the two lookups alike.
        OverlayBlit::AddGraphic(FirstAtOrBelow<Platform::Ui::Image>(giftHolder->GetGameObject()));
    }
    HighlightPointer(pointer);
    if (tapText != nullptr) {
        OverlayBlit::AddText(FirstAtOrBelow<Platform::Ui::Text>(tapText->GetGameObject()));
    }
}

// Sets up step 17: it shows the item bar, locks the board and points at the bar's action button.
// InfoAction ends the step.
void Tutorial::InfoActionSequence() {
    infoActionPresenter_ = Platform::Engine::Object::FindObjectOfType<Items::ItemInfoActionPresenter>(true);
    // SetUpTutorial has just hidden the bar, and the button to press is on it.
    SetItemInfoHolderActive(true);
    AllowNoTouching();
    if (auto* bar = infoManager_ ? infoManager_->GetItemInfo() : nullptr) {
        auto* holder = bar->GetTransform().Parent();
        auto* above = holder != nullptr ? holder->Parent() : nullptr;
        if (auto* rect = above != nullptr ? dynamic_cast<Platform::Ui::RectTransform*>(above) : nullptr) {
            // The bar was only now made visible; rebuilding its layout at once gives the button
            // its position before the delayed call reads it.
            Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
    const ObjectRef<Tutorial> self(this);
    Platform::Tween::Tweens::DelayedCall(
        DelayedSetupSeconds,
        [self] {
            auto* tutorial = self.Get();
            auto* presenter = tutorial != nullptr ? tutorial->InfoActionPresenter() : nullptr;
            auto* effects = tutorial != nullptr ? tutorial->effects_.get() : nullptr;
            if (presenter == nullptr || effects == nullptr) {
                return;
            }
            // By now the bar shows the selected item. One without an action (a plain item) would leave
            // nothing to press on a locked board: the player picks another item that has one.
            if (!presenter->Action().Exists(
                    [](auto type) { return type != Board::SelectedItemActionType::None; })) {
                tutorial->LeaveStepSeventeenOpen();
                return;
            }
            HighlightPointer(
                effects->SpawnPointer(EffectSpawner::CanvasToWorld(presenter->GetActionButtonPosition()),
                                      Vector3(), true, nullptr));
        },
        true);
    OverlayBlit::SetOverlayActive(true);
    if (auto* presenter = InfoActionPresenter()) {
        for (auto* image : presenter->GetGameObject().GetComponentsInChildren<Platform::Ui::Image>(true)) {
            OverlayBlit::AddGraphic(image);
        }
    }
}

// Undoes the highlighting and locks of InfoActionSequence but keeps the index at 17, so pressing
// the action of another item still ends the step.
void Tutorial::LeaveStepSeventeenOpen() {
    // Called from a delayed callback, by which time the player may have moved on; a later step's
    // locks and overlay must not be reset.
    if (tutorialIndex != 17) {
        return;
    }
    // The insertion succeeds only the first time, which limits the warning to one per step.
    if (missingLogged_->insert(17).second) {
        TWDebug::LogWarning("Tutorial step 17: the selected item has no action to point at");
    }
    if (auto* presenter = InfoActionPresenter()) {
        for (auto* image : presenter->GetGameObject().GetComponentsInChildren<Platform::Ui::Image>(true)) {
            OverlayBlit::RemoveGraphic(image);
        }
    }
    OverlayBlit::SetOverlayActive(false);
    ResetTouching();
}

// Ends the current step, not the whole tutorial. It reports the step, removes what the step put on
// the overlay, then enters the next one. The hooks rely on this happening synchronously, so the
// new step is in place on return.
void Tutorial::CompleteTutorial() {
    const int32_t step = tutorialIndex;
    if (tutorialAnalyticsController_) {
        // The range check gives an empty description if the scene data has no text for the step.
        const std::string description =
            step >= 0 && step < StepCount() ? tutorialTexts[static_cast<std::size_t>(step)] : std::string();
        tutorialAnalyticsController_->SendTutorialStepCompleted(TutorialId, step, description);
    }
    // Steps 15 and 17 are the ones that switch the overlay on, so only they need it cleared here.
    if (step == 17) {
        if (auto* presenter = InfoActionPresenter()) {
            for (auto* image :
                 presenter->GetGameObject().GetComponentsInChildren<Platform::Ui::Image>(true)) {
                OverlayBlit::RemoveGraphic(image);
            }
        }
        OverlayBlit::SetOverlayActive(false);
    } else if (step == 15) {
        if (auto* giftHolder = Platform::Engine::Object::FindObjectOfType<Gifts::GiftHolderPresenter>()) {
            if (auto* image = FirstAtOrBelow<Platform::Ui::Image>(giftHolder->GetGameObject())) {
                OverlayBlit::RemoveGraphic(image);
            }
        }
        OverlayBlit::SetOverlayActive(false);
    }
    EffectSpawner::ClearFingers();
    ++tutorialIndex;
    // With 21 steps, ending step 20 makes the index 21 and finishes; ending step 19 makes it 20
    // and sets that step up.
    if (tutorialIndex == StepCount()) {
        FinishTutorial();
        return;
    }
    try {
        SetUpTutorial(tutorialIndex);
    } catch (const std::exception& exception) {
        // The index has already advanced, so a failed set-up is logged and does not reach the game
        // code that called the hook.
        TWDebug::LogException(exception);
    }
}

// Records completion in both the player preferences and the game save, then returns the scene to
// normal play.
void Tutorial::FinishTutorial() {
    Platform::Engine::PlayerPrefs::SetInt(CompletedPrefKey, 1);
    Platform::Engine::PlayerPrefs::Save();
    if (gameSaveController_) {
        GameSave::General::Commands::Tutorial::SetTutorialCompletedCommand command;
        gameSaveController_->ModifySave(command, true);
    }
    OverlayBlit::Clear();
    OverlayBlit::SetOverlayActive(false);
    if (dialogue_) {
        dialogue_->CloseDialogue();
    }
    ResetTouching();
    // Must come before the navigation bar refresh and ActivateAll, since the queries treat an
    // enabled component as a running tutorial.
    SetEnabled(false);
    SetItemInfoHolderActive(true);
    if (auto* info = infoManager_.get()) {
        info->UpdateNavigationBarVisuals();
    }
    ActivateAll();
    if (tutorialAnalyticsController_) {
        tutorialAnalyticsController_->SendTutorialCompleted(TutorialId);
    }
}

// Pauses the tutorial between steps: the player has the board back, while tutorialIndex keeps the
// place for the hook that wakes it.
void Tutorial::GoToSleep() {
    // Set before disabling, so InTutorialAtAll stays true throughout and ActivateAll below keeps
    // the shop and backpack entries hidden.
    sleeping = true;
    if (dialogue_) {
        dialogue_->CloseDialogue();
    }
    // All boards are unlocked here, not just the first, because free play can use any of them.
    ResetTouchingEverywhere();
    SetEnabled(false);
    SetItemInfoHolderActive(true);
    ActivateAll();
}

// Only shows entries, never hides them: entries 4, 5 and 7 are skipped when not allowed and keep
// their current state.
void Tutorial::ActivateAll() {
    const bool shopAndBackpack = CanShopAndBPBeShowed();
    for (std::size_t index = 0; index < disableTransforms.size(); ++index) {
        if (!IsShopOrBackpackEntry(index) || shopAndBackpack) {
            ShowEntry(index, true);
        }
    }
}

// Hands out the forced items in order, one per call, so calling it uses up an entry. With {"A",
// "B"} the first call gives A and the second B, after which the generator chooses freely.
Tarnwick::Common::Option<std::shared_ptr<const Data::ItemData>> Tutorial::GetForceSpawn(
    const Board::Item& cell) {
    if (!InTutorialAtAll() || ForceSpawns.empty() || !itemSettingsAggregate_) {
        return {};
    }
    // Chests and empty cells return before the list is touched, so opening a chest does not
    // consume a forced item.
    if (const auto& generator = cell.ItemData(); generator == nullptr || generator->IsChest()) {
        return {};
    }
    // Copied, not referenced, because the erase on the next line destroys the element. Removing it
    // before the lookup also means an unknown id is skipped once instead of blocking the list.
    const std::string id = ForceSpawns.front();
    ForceSpawns.erase(ForceSpawns.begin());
    const auto settings = itemSettingsAggregate_->GetItemSettings(id).GetOrElse(nullptr);
    if (!settings) {
        TWDebug::LogWarning(fmt::format("The tutorial's forced spawn '{0}' names no item.", id));
        return {};
    }
    // The caller gets its own initialised copy, so the shared item settings are not altered.
    auto definition = std::make_shared<Data::ItemData>();
    definition->CopyData(settings.get());
    definition->Init();
    return std::shared_ptr<const Data::ItemData>(std::move(definition));
}

// ---- cells ----

std::vector<Board::Item*> Tutorial::AllCells() const {
    if (boardsCollectionView_) {
        return boardsCollectionView_->GetItems();
    }
    return itemManager_ ? itemManager_->GetItems() : std::vector<Board::Item*>();
}

// The fixed cell numbers in the steps refer to this board alone. The injected view is preferred,
// with the item manager's as fallback; no usable board gives an empty list.
std::vector<Board::Item*> Tutorial::FirstBoardCells() const {
    const Board::BoardsCollectionView* boards = boardsCollectionView_.get();
    if (boards == nullptr && itemManager_) {
        boards = itemManager_->BoardsView();
    }
    if (boards == nullptr || boards->Boards.empty() || boards->Boards.front() == nullptr) {
        return {};
    }
    return boards->Boards.front()->GetItems();
}

// An index outside the board gives null, which callers have to handle; with 63 cells, 62 is the
// last valid one.
Board::Item* Tutorial::CellAt(int32_t index) const {
    const auto cells = FirstBoardCells();
    return index >= 0 && static_cast<std::size_t>(index) < cells.size()
               ? cells[static_cast<std::size_t>(index)]
               : nullptr;
}

// Returns the first unlocked match, ignoring letter case. The index counts through AllCells, so it
// cannot in general be passed to CellAt, which counts on the first board.
Tutorial::Tile Tutorial::FindTileForItemID(std::string_view itemId) const {
    const auto cells = AllCells();
    for (std::size_t index = 0; index < cells.size(); ++index) {
        auto* cell = cells[index];
        if (cell == nullptr || cell->locked || !cell->ItemData()) {
            continue;
        }
        if (Tarnwick::Utility::EqualsIgnoreCase(cell->ItemData()->GetId(), itemId)) {
            return {cell, static_cast<int32_t>(index)};
        }
    }
    return {};
}

Board::Item* Tutorial::FirstCellWhere(const std::function<bool(const Data::ItemData&)>& wanted) const {
    for (auto* cell : AllCells()) {
        if (cell != nullptr && !cell->locked && cell->ItemData() && wanted(*cell->ItemData())) {
            return cell;
        }
    }
    return nullptr;
}

// Caches its find in lastSpawned_. DialogueTerm may call it before RunStepSetup does, and the
// cache makes the text and the pointer agree on one cell.
Board::Item* Tutorial::CollectableToCollect() {
    if (LastSpawned() == nullptr) {
        // After a restart: the gems the mystery box gives, else whatever collectable woke the tutorial.
        lastSpawned_ = FindTileForItemID("Gems1").cell;
    }
    if (LastSpawned() == nullptr) {
        lastSpawned_ = FirstCellWhere([](const Data::ItemData& item) { return item.Collectable; });
    }
    if (LastSpawned() == nullptr) {
        lastSpawned_ = RequireTile(19, "Gems1");
    }
    return LastSpawned();
}

// Step 3 gives "Tutorial/Dialogue3". At step 19 an item of type "Gems" gives
// "Tutorial/Dialogue19/Gems" if that term exists, else "Tutorial/Dialogue19".
std::string Tutorial::DialogueTerm(int32_t step) {
    std::string term = fmt::format("Tutorial/Dialogue{0}", step);
    // The collection step names what there is to collect, where the texts have a line for its kind.
    if (step == 19) {
        if (const auto* cell = CollectableToCollect(); cell != nullptr && cell->ItemData()) {
            const std::string own = term + "/" + cell->ItemData()->Type();
            if (Platform::Localization::LocalizationManager::HasTerm(own)) {
                return own;
            }
        }
    }
    return term;
}

Board::Item* Tutorial::RequireTile(int32_t step, std::string_view itemId) {
    auto* cell = FindTileForItemID(itemId).cell;
    // A step is added to the set only when its item is missing, so each step warns at most once.
    if (cell == nullptr && missingLogged_->insert(step).second) {
        TWDebug::LogWarning(fmt::format("Tutorial step {0}: no cell holds '{1}'", step, itemId));
    }
    return cell;
}

// Locks the first board except for the given cells. A null in the list, as CellAt may return,
// matches no cell and unlocks nothing.
void Tutorial::AllowTouching(std::initializer_list<const Board::Item*> cells) {
    for (auto* cell : FirstBoardCells()) {
        cell->touchingLock = std::find(cells.begin(), cells.end(), cell) == cells.end();
    }
}

void Tutorial::AllowNoTouching() {
    for (auto* cell : FirstBoardCells()) {
        cell->touchingLock = true;
    }
}

// Reaches the first board only, the same cells that AllowTouching and AllowNoTouching lock.
void Tutorial::ResetTouching() {
    for (auto* cell : FirstBoardCells()) {
        cell->touchingLock = false;
    }
}

void Tutorial::ResetTouchingEverywhere() {
    for (auto* cell : AllCells()) {
        cell->touchingLock = false;
    }
}

// ---- scene controls and pointers ----

GameObject* Tutorial::Entry(std::size_t index) const {
    return index < disableTransforms.size() ? disableTransforms[index].Get() : nullptr;
}

void Tutorial::ShowEntry(std::size_t index, bool active) {
    if (auto* entry = Entry(index)) {
        entry->SetActive(active);
    }
}

void Tutorial::SetItemInfoHolderActive(bool active) {
    // The dialogue is raised exactly while the bar is hidden; this happens before the bar lookup,
    // so it works without a bar too.
    if (dialogue_) {
        dialogue_->SetRaised(!active);
    }
    auto* bar = infoManager_ ? infoManager_->GetItemInfo() : nullptr;
    if (bar == nullptr) {
        return;
    }
    // Switches the bar's parent, which takes everything else under that holder with it.
    if (auto* holder = bar->GetTransform().Parent()) {
        holder->GetGameObject().SetActive(active);
    }
}

void Tutorial::PointAtEntryZero() {
    auto* entry = Entry(TasksEntry);
    auto* effects = effects_.get();
    if (entry == nullptr || effects == nullptr) {
        return;
    }
    // Shifts the pointer up and to the left of the control: a world position of (1.0, 3.0) becomes
    // (0.8, 3.2). The conversion comes first, so the offset is in world units.
    const Vector3 at = EffectSpawner::CanvasToWorld(entry->GetTransform().Position()) +
                       Vector3(-EntryZeroOffset, EntryZeroOffset, 0);
    if (auto* pointer = effects->SpawnPointer(at, Vector3(), true, nullptr)) {
        pointer->GetTransform().SetRotationZ(EntryZeroAngle);
        pointer->GetTransform().SetLocalScale(Vector3(EntryZeroScale, EntryZeroScale, EntryZeroScale));
    }
}

void Tutorial::PointAtClaimButton() {
    auto* content = taskPopup_ ? taskPopup_->TaskListContent() : nullptr;
    // The child count is checked before GetChild(0). Without a card the step goes on with no
    // pointer, since closing the town view still ends it.
    if (content == nullptr || content->ChildCount() == 0) {
        TWDebug::LogWarning("The tutorial finds no task card to point at.");
        return;
    }
    const auto* card = content->GetChild(0)->GetGameObject().GetComponent<VisualProgression::TaskCard>();
    if (card == nullptr || !card->claimButton) {
        TWDebug::LogWarning("The tutorial finds no claim button on the first task card.");
        return;
    }
    TappingPointerAt(card->claimButton->GetTransform());
}

// Shows the move and restricts the board to its two ends, so the pointer and the locks always name
// the same cells.
void Tutorial::GuideMerge(int32_t from, int32_t to) {
    TravellingPointer(from, to);
    AllowTouching({CellAt(from), CellAt(to)});
}

GameObject* Tutorial::TravellingPointer(int32_t from, int32_t to) {
    auto* source = CellAt(from);
    auto* target = CellAt(to);
    // Both ends are needed to draw the path; if either is missing there is no pointer.
    return source != nullptr && target != nullptr ? TravellingPointer(*source, *target) : nullptr;
}

GameObject* Tutorial::TravellingPointer(const Board::Item& from, const Board::Item& to) {
    return effects_ ? effects_->SpawnPointer(from, to, false) : nullptr;
}

GameObject* Tutorial::TappingPointer(const Board::Item& cell) {
    return effects_ ? effects_->SpawnPointer(cell.WorldPosition(), Vector3(), true, nullptr) : nullptr;
}

// For UI controls: their canvas position has to be converted first, whereas a board cell supplies
// a world position directly.
GameObject* Tutorial::TappingPointerAt(Platform::Engine::Transform& target) {
    return effects_ ? effects_->SpawnPointer(EffectSpawner::CanvasToWorld(target.Position()), Vector3(), true,
                                             nullptr)
                    : nullptr;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
