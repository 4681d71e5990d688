/*
 * Runs the main screen by passing requests on to services that Setup hands in and scene parts that
 * may be absent, which is why nearly every use is preceded by a null check. ToggleMetaScreen is
 * the only place that changes the current view, and the navigation bar, tutorial, task popup and
 * background follow from it. A board selection goes through ActivateInfoObject to the presenter,
 * which is given a callback that fills either the item bar or the task card. Update then refills
 * the item bar while the shown cell's waiting time runs, using the cell and seconds remembered at
 * the last fill.
 */
#include "Quillmoor/UI/InfoManager.h"

#include <string>
#include <utility>

#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ShineGraphic.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Board/IControls.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Signals/MetaScreenOpened.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Items/IItemDiscoveryController.h"
#include "Quillmoor/Items/IItemsController.h"
#include "Quillmoor/Items/ItemInfo.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Settings/ISettingsController.h"
#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/UI/BackgroundPresenter.h"
#include "Quillmoor/UI/BackpackDropHandler.h"
#include "Quillmoor/UI/Common/Tweens/ShineAnimator.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonController.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/InfoPresenter.h"
#include "Quillmoor/UI/MainScreenDump.h"
#include "Quillmoor/UI/NavigationBarPresenter.h"
#include "Quillmoor/VisualProgression/TaskCard.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"

namespace Tarnwick::Quillmoor::UI {

InfoManager* InfoManager::instance = nullptr;
Platform::Ui::SpritePtr InfoManager::AdSprite;
Platform::Ui::SpritePtr InfoManager::clockSprite;

namespace {

constexpr const char* kShiningEffectPath = "UI/ShiningEffect";

// A highlight band sweeping across whatever masks it.
void BuildShiningEffect(Platform::Engine::GameObject& root) {
    root.AddComponent<Platform::Ui::RectTransform>().Stretch();
    auto& shine = root.AddComponent<Platform::Ui::ShineGraphic>();
    shine.SetColor(Platform::Ui::Color(1, 1, 1, 0.55F));
    // The band lies over the icon only for show, so it must not catch taps meant for what is under
    // it.
    shine.SetRaycastTarget(false);
    // The animator gets the graphic by plain pointer; both sit on the same object.
    root.AddComponent<ShineAnimator>().shineEffect = &shine;
}

// Accepts null so that callers can pass optional scene parts straight from their references.
void SetActive(Platform::Engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

}  // namespace

InfoManager::InfoManager() = default;
InfoManager::InfoManager(const InfoManager& other) = default;
InfoManager::~InfoManager() = default;

void InfoManager::Awake() {
    instance = this;
    // The two sprites are static, so the first instance to wake creates them and later ones reuse
    // them.
    if (AdSprite == nullptr) {
        AdSprite = Platform::Ui::Sprite::Create("Icons/Ad");
    }
    if (clockSprite == nullptr) {
        clockSprite = Platform::Ui::Sprite::Create("Icons/Clock");
    }
    // A template assigned in the scene wins. Otherwise the one built in code is registered under
    // its path, once for all instances, and loaded from there.
    if (shiningEffectTemplate.Get() == nullptr) {
        if (!Platform::Engine::Resources::HasTemplate(kShiningEffectPath)) {
            Platform::Engine::Resources::RegisterTemplate(kShiningEffectPath, &BuildShiningEffect);
        }
        shiningEffectTemplate = Platform::Engine::Resources::LoadTemplate(kShiningEffectPath);
    }
}

void InfoManager::OnDestroy() {
    // The controller holds this object as a handler, so it has to be taken out before the object
    // goes away.
    if (registeredForBack_ && androidBackButtonController_) {
        androidBackButtonController_->RemoveBackButtonHandler(*this);
        registeredForBack_ = false;
    }
    // The dump command's callback captures this object, so it must not outlive it.
    dumpCommand_->Dispose();
    // Cleared only while it still points here: if a second manager woke before this one was
    // destroyed, the pointer is already the newer one's and stays.
    if (instance == this) {
        instance = nullptr;
    }
}

void InfoManager::Setup(
    Platform::Di::Container& container,
    std::shared_ptr<AndroidBackButton::IAndroidBackButtonController> androidBackButtonController,
    std::shared_ptr<Items::IItemDiscoveryController> itemDiscoveryController,
    std::shared_ptr<Items::IItemsController> itemsController,
    std::shared_ptr<Settings::ISettingsController> settingsController,
    std::shared_ptr<InfoPresenter> infoPresenter,
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
    std::shared_ptr<Platform::Di::SignalBus> signalBus,
    std::shared_ptr<Items::ItemSpriteCatalog> itemSpriteCatalog, std::shared_ptr<UIController> uiController,
    std::shared_ptr<Platform::Async::CancellationToken> ct,
    std::shared_ptr<Backpack::IBackpackController> backpackController,
    std::shared_ptr<Audio::IAudioController> audioController,
    std::shared_ptr<Board::IItemManager> itemManager, std::shared_ptr<Board::IControls> controls,
    std::shared_ptr<VisualProgression::ITaskPopup> taskPopup,
    std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager,
    std::shared_ptr<Gameplay::PromptTutorial::ITutorial> tutorial) {
    // The bar gets its services before anything below can call on it.
    if (auto* bar = NavigationBarPresenter.Get()) {
        container.Inject(*bar);
    }
    // Setup may run again: the handler has to leave the old controller before the next line
    // replaces it, or the old one would keep calling this object.
    if (registeredForBack_ && androidBackButtonController_) {
        androidBackButtonController_->RemoveBackButtonHandler(*this);
        registeredForBack_ = false;
    }
    androidBackButtonController_ = std::move(androidBackButtonController);
    settingsController_ = std::move(settingsController);
    infoPresenter_ = std::move(infoPresenter);
    itemSettingsAggregate_ = std::move(itemSettingsAggregate);
    signalBus_ = std::move(signalBus);
    uiController_ = std::move(uiController);
    itemManager_ = std::move(itemManager);
    controls_ = std::move(controls);
    taskPopup_ = std::move(taskPopup);
    taskManager_ = std::move(taskManager);
    tutorial_ = std::move(tutorial);
    // Built only after itemManager_ has been stored, because the spawner shares that pointer. The
    // parameters moved in here are empty afterwards, and without a token the spawner gets a
    // default one.
    iconSpawner_ = ItemIconSpawner(ItemIconSpawner::Services{
        .itemDiscoveryController = std::move(itemDiscoveryController),
        .itemsController = std::move(itemsController),
        .itemSpriteCatalog = std::move(itemSpriteCatalog),
        .itemManager = itemManager_,
        .ct = ct ? *ct : Platform::Async::CancellationToken(),
    });
    // Shares the controls, tutorial and item manager with this class, so it too must come after
    // those members are set.
    backpackDrop_ = BackpackDropHandler(BackpackDropHandler::Services{
        .controls = controls_,
        .tutorial = tutorial_,
        .backpackController = std::move(backpackController),
        .audioController = std::move(audioController),
        .itemManager = itemManager_,
    });
    if (androidBackButtonController_) {
        androidBackButtonController_->AddBackButtonHandler(*this);
        registeredForBack_ = true;
    }
    if (auto* button = SettingsButton.Get()) {
        *settingsClick_ = button->OnClick().Subscribe([this] { OnSettingsButton(); });
    }
    *dumpCommand_ = Platform::Automation::CommandRegistry::Global().RegisterDump(
        DumpCommandName, [this] { return DumpMainScreen(); });
}

std::string InfoManager::DumpMainScreen() const {
    return MainScreenDump::Of(*this);
}

void InfoManager::OnSettingsButton() {
    if (settingsController_) {
        settingsController_->ShowSettingsPopup();
    }
}

bool InfoManager::OnGridView() const {
    // The scene object's own active flag decides when there is one; the stored flag stands in only
    // for a scene without a board view.
    return gridView != nullptr ? gridView->ActiveSelf() : !isInMetaScreen_;
}

void InfoManager::ToggleMetaScreen(bool isOn) {
    // Set before anything else because UpdateNavigationBarVisuals, called below, reads it.
    isInMetaScreen_ = isOn;
    auto* board = itemManager_.get();
    auto* tutorial = tutorial_.get();
    auto* tasks = taskManager_.get();
    // The selection frame goes in both directions of the switch, to match the deselection at the
    // end.
    if (board != nullptr && board->Selector() != nullptr) {
        board->Selector()->SetActive(false);
    }
    SetActive(gridView, !isOn);
    SetActive(metaView, isOn);
    if (board != nullptr) {
        board->ToggleStickyEffects(!isOn);
    }
    UpdateNavigationBarVisuals();
    if (isOn) {
        SetActive(timeTaskButton.Get(), tutorial == nullptr || tutorial->CanShopAndBPBeShowed());
        if (tutorial != nullptr) {
            tutorial->HideTutorialTemporarily();
        }
        // The tutorial hears of the town once the task screen has settled.
        Platform::Tween::Tweens::DelayedCall(
            VisualProgression::TaskPopup::vpInitWait,
            [self = Platform::Engine::ObjectRef<InfoManager>(this)] {
                if (self && self->tutorial_) {
                    self->tutorial_->MetaScreenOpened(true);
                }
            },
            true);
        // The map counts as shown unless a visual task is in progress; with no task manager it
        // always does. The popup and the signal get the same value.
        const bool onMap = tasks == nullptr || !tasks->IsOnVisualTask();
        if (taskPopup_) {
            taskPopup_->ToggleMap(onMap);
        }
        if (signalBus_) {
            signalBus_->TryFire(Gameplay::Signals::MetaScreenOpened{onMap});
        }
    } else {
        // Back on the board the shipments button goes, the gift picture is reloaded, and only then
        // are the board change and the task check announced.
        SetActive(timeTaskButton.Get(), false);
        if (board != nullptr) {
            board->LoadCurrentGiftVisual();
        }
        if (tutorial != nullptr) {
            tutorial->MetaScreenOpened(false);
        }
        if (board != nullptr) {
            board->BoardChangedInAnyWay();
        }
        if (tasks != nullptr) {
            tasks->CheckAllTasks();
        }
    }
    if (taskPopup_) {
        taskPopup_->ResetMapZoom();
    }
    // Runs for both directions, so no cell stays selected across a switch. It comes after the
    // views have changed.
    if (board != nullptr) {
        board->Deselect();
        board->SelectItem(nullptr);
    }
    // Background 1 is the town. On the board it is 0 for grid 0 or without controls, and 2 for
    // another grid: with isOn false and a focused grid index of 1 the result is 2.
    ChangeBgGraphic(isOn ? 1 : (controls_ && controls_->FocusedGridIndex() != 0 ? 2 : 0));
}

void InfoManager::CloseMetaIfNoTaskActivity() {
    const auto* tutorial = tutorial_.get();
    auto* tasks = taskManager_.get();
    // The town stays open only when no tutorial is running and either the first normal task is
    // complete or some task hasn't been started. During a tutorial, or without a task manager, the
    // check is skipped and the board comes back at once.
    if ((tutorial == nullptr || !tutorial->InTutorialAtAll()) && tasks != nullptr) {
        const auto first = tasks->GetFirstNormalTask();
        if ((first && tasks->CheckIfTaskComplete(first, true)) || tasks->NonstartedTasksExist()) {
            return;
        }
    }
    // Goes through the shared instance, which may be null or a different manager from this one.
    if (instance != nullptr) {
        instance->ToggleMetaScreen(false);
    }
}

void InfoManager::HandleAndroidBackButtonPressed() {
    // While the tutorial runs or withholds the play button, the press is swallowed, so the player
    // can't leave the step this way.
    if (const auto* tutorial = tutorial_.get();
        tutorial != nullptr && (tutorial->InTutorial() || !tutorial->CanPlayButtonBeShowed())) {
        return;
    }
    // On the board there is nothing left to go back to, so the exit popup is offered; from the
    // town the press leads to the board.
    if (OnGridView()) {
        if (uiController_) {
            uiController_->ShowPopup(ExitPopupName);
        }
        return;
    }
    ToggleMetaScreen(false);
}

void InfoManager::UpdateNavigationBarVisuals() {
    auto* bar = NavigationBarPresenter.Get();
    if (bar == nullptr) {
        return;
    }
    const auto* tutorial = tutorial_.get();
    const auto* board = itemManager_.get();
    // With no tutorial everything is allowed: the flags come out true, true, true, true and, for
    // the tasks button, true, with the gift count between the last two.
    const bool playAllowed = tutorial == nullptr || tutorial->CanPlayButtonBeShowed();
    const bool shopAllowed = tutorial == nullptr || tutorial->CanShopAndBPBeShowed();
    const bool inTutorial = tutorial != nullptr && tutorial->InTutorialAtAll();
    const bool hideTasks = tutorial != nullptr && tutorial->ShouldHideTaskButton();
    // shopAllowed is passed twice on purpose of the signature: the third and fifth arguments both
    // follow that one allowance.
    bar->UpdateVisuals(IsInMetaScreen(), playAllowed, shopAllowed, !inTutorial, shopAllowed,
                       board != nullptr ? board->GiftsCount() : 0, !hideTasks);
}

void InfoManager::SetPlayButtonVisibility(bool isVisible) {
    if (auto* bar = NavigationBarPresenter.Get()) {
        bar->SetPlayButtonVisibility(isVisible);
    }
}

void InfoManager::ShowGiftHolder() {
    if (auto* bar = NavigationBarPresenter.Get()) {
        bar->SetGiftHolderVisibility(true);
    }
}

void InfoManager::HideGiftHolder() {
    if (auto* bar = NavigationBarPresenter.Get()) {
        bar->SetGiftHolderVisibility(false);
    }
}

// Selling and its undo come with the board's selling: until then nothing can be undone.
bool InfoManager::RevertingSellActive() const {
    // False without an item manager, so a true result also tells ActivateInfoObject that
    // itemManager_ can be used unchecked.
    return itemManager_ && itemManager_->RevertingSellActive();
}

void InfoManager::ActivateInfoObject(bool /*onoff*/, Board::Item* item) {
    // A locked bar keeps its target as well, so the selection made meanwhile isn't remembered
    // here.
    if (lockInfoBar) {
        return;
    }
    target = item;
    const bool reverting = RevertingSellActive();
    std::shared_ptr<Gameplay::Data::ItemData> data;
    // A sale that can be undone takes precedence over the selected cell, so the bar offers the
    // undo even when an item is passed in.
    if (reverting) {
        data = itemManager_->SoldItemData();
    } else if (item != nullptr) {
        data = item->ItemData();
    }
    // The presenter takes the callback over and may run it later, so the callback carries the data
    // by value and a reference that tells whether this object still exists.
    const Platform::Engine::ObjectRef<InfoManager> self(this);
    auto content = [self, data, reverting] {
        auto* info = self.Get();
        if (info == nullptr) {
            return;
        }
        if (data) {
            // While a sale can be undone but its data is null, neither branch runs and the bar's
            // content is left alone.
            info->SetInfoFromItemData(data);
        } else if (!reverting) {
            info->UpdateInfoTask(true);
        }
    };
    // Picked from the same data the callback captured, so the state and the content agree.
    const char* state = data ? InfoPresenter::ItemState : InfoPresenter::TaskState;
    if (infoPresenter_) {
        infoPresenter_->SetActiveInfo(state, std::move(content));
    } else {
        content();
    }
}

void InfoManager::SetInfoFromItemData(const std::shared_ptr<Gameplay::Data::ItemData>& data) {
    // An emptied cell gives null data; the bar then keeps what it shows.
    if (!data) {
        return;
    }
    auto* bar = itemInfo.Get();
    if (bar != nullptr) {
        bar->GetGameObject().SetActive(true);
    }
    SetActive(taskInfo.Get(), false);
    // Remembers the cell and its seconds for Update to compare with. This happens before the check
    // for a missing bar, so the bookkeeping is right even without one.
    if (auto* cell = target.Get()) {
        lastInfoSetFrom = cell;
        if (const auto& held = cell->ItemData()) {
            lastWaitTime = held->WaitingSeconds();
        }
    }
    if (bar == nullptr) {
        return;
    }
    // Asked again here, not passed in, because Update also calls this method with no knowledge of
    // a sale.
    if (RevertingSellActive()) {
        bar->LoadRevertSell(data);
    } else {
        bar->LoadItemInfo(data);
    }
}

void InfoManager::UpdateInfoTask(bool updateInfoBox) {
    if (lockInfoBar) {
        return;
    }
    auto* tasks = taskManager_.get();
    auto* bar = itemInfo.Get();
    // With no active tasks both halves of the bar are hidden, and clearing the last cell stops
    // Update from filling the item bar again.
    if (tasks == nullptr || tasks->ActiveTasks().empty()) {
        if (bar != nullptr) {
            bar->GetGameObject().SetActive(false);
        }
        SetActive(taskInfo.Get(), false);
        lastInfoSetFrom = nullptr;
        return;
    }
    // Without this flag the card is only reloaded, and whichever half of the bar is showing stays.
    if (updateInfoBox) {
        if (bar != nullptr) {
            bar->GetGameObject().SetActive(false);
        }
        SetActive(taskInfo.Get(), true);
        lastInfoSetFrom = nullptr;
    }
    auto* card = taskInfo.Get() != nullptr ? taskInfo->GetComponent<VisualProgression::TaskCard>() : nullptr;
    if (card == nullptr) {
        return;
    }
    const auto visible = tasks->GetInfoBarVisibleTaskData();
    // Null is loaded when no task is visible, so the card doesn't keep an old one.
    card->LoadTask(visible.empty() ? nullptr : visible.front());
    if (card->Data) {
        tasks->CheckIfTaskComplete(card->Data, true);
    }
}

void InfoManager::Update() {
    auto* cell = target.Get();
    const auto* last = lastInfoSetFrom.Get();
    // Nothing to refresh while no cell is targeted or the task card has taken over.
    if (cell == nullptr || last == nullptr) {
        return;
    }
    const auto& held = cell->ItemData();
    const int32_t waiting = held ? held->WaitingSeconds() : 0;
    // Refills only on a change: another cell became the target, or the seconds moved. If the last
    // fill saw 30 and the item now reports 29, the bar is filled once and 29 is stored, so
    // following frames skip it until 28.
    if (cell->GetTransform().GetSiblingIndex() != last->GetTransform().GetSiblingIndex() ||
        waiting != lastWaitTime) {
        SetInfoFromItemData(held);
    }
}

void InfoManager::LateUpdate() {
    // Recorded at the end of the frame, so code reading it during the next frame's updates learns
    // whether a popup was up before that frame's input.
    wasPopupsActiveLastFrame = uiController_ && uiController_->IsAnyPopupActive();
}

void InfoManager::SpawnItemIcons(Platform::Engine::Transform& target,
                                 const Gameplay::Data::ItemData& itemData, Board::Item* item,
                                 bool dontDiscover) const {
    iconSpawner_.SpawnItemIcons(target, itemData, item, dontDiscover, shiningEffectTemplate.Get());
}

Platform::Engine::GameObject& InfoManager::CreateChainButton(
    Platform::Engine::Transform& target, std::shared_ptr<const Gameplay::Data::ItemData> targetData) {
    return iconSpawner_.CreateChainButton(target, std::move(targetData));
}

bool InfoManager::NavigationBarCoversBoard() const {
    const auto* bar = NavigationBarPresenter.Get();
    // Without a bar nothing covers the board.
    return bar != nullptr && bar->IsCoveringGameBoardArea();
}

Items::ItemInfo* InfoManager::GetItemInfo() const {
    return itemInfo.Get();
}

Platform::Engine::Transform* InfoManager::GetInfoPanelTransform() const {
    return InfoPanelTransform.Get();
}

Platform::Ui::Button* InfoManager::GetSettingsButton() const {
    return SettingsButton.Get();
}

void InfoManager::OnItemDroppedToBackpackButton() {
    backpackDrop_.HandleDrop();
}

void InfoManager::ChangeBgGraphic(int viewId) {
    // Searched for on each call instead of being kept, so no stale reference can be left behind; a
    // scene without a background ignores the change.
    if (auto* background = Platform::Engine::Object::FindObjectOfType<BackgroundPresenter>(true)) {
        background->SetBackgroundWithIndex(viewId);
    }
}

}  // namespace Tarnwick::Quillmoor::UI
