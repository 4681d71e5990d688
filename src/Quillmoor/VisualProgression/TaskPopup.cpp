/*
 * Drives the task screen, which shows either the town map or a visual preview of the current task,
 * with a list of task cards in both cases. Setup stores the services and has to run before
 * OnEnable, which otherwise does nothing. On enabling, the view is chosen first, then its graphics
 * and card container, and last the cards are filled in. Signals and button clicks later lead back
 * to the same refresh methods. The content field is the shared state that ties these together:
 * SetupGraphics points it at the list of the visible view, and the card methods work on whatever
 * it holds.
 */
#include "Quillmoor/VisualProgression/TaskPopup.h"

#include <algorithm>
#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Gameplay/Signals/MetaScreenOpened.h"
#include "Quillmoor/Gameplay/Tasks/ActiveTaskRemovedSignal.h"
#include "Quillmoor/Gameplay/Tasks/DeliveryListComparer.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/UI/DeliveryRequestPopup.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingFlowRequestPopupResult.h"
#include "Quillmoor/Teams/TeamsConfigOptionExtensions.h"
#include "Quillmoor/TownMap/MapZoomButtonPresenter.h"
#include "Quillmoor/UI/Badges/IBadgeController.h"
#include "Quillmoor/UI/Badges/MapViewBadgeContainerPresenter.h"
#include "Quillmoor/UI/Common/NotificationPresenter.h"
#include "Quillmoor/UI/IInfoManager.h"
#include "Quillmoor/UI/UnlockLevelIconPresenter.h"
#include "Quillmoor/VisualProgression/TaskCard.h"
#include "Quillmoor/VisualProgression/TaskCardPresenter.h"
#include "Quillmoor/VisualProgression/VisualProgressionViewer.h"

namespace Tarnwick::Quillmoor::VisualProgression {

namespace {

constexpr const char* kQuestionMarkPath = "VisualProgression/SilhouetteQuestionMark";

// A question mark over the middle of the silhouette, half its size.
void BuildQuestionMark(Platform::Engine::GameObject& root) {
    auto& rect = root.AddComponent<Platform::Ui::RectTransform>();
    // Anchors at a quarter and three quarters leave half of each side: in a parent 200 wide the
    // mark spans 50 to 150. The zero offsets below keep it exactly on the anchors, so it follows
    // the parent's size.
    rect.SetAnchors({0.25F, 0.25F}, {0.75F, 0.75F});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    auto& image = root.AddComponent<Platform::Ui::Image>();
    image.SetSprite(Platform::Ui::Sprite::Create("Icons/Unknown"));
    image.SetRaycastTarget(false);
}

// A reference that is not assigned is passed over, so a layout without one of the views still
// works with the other.
void SetActive(const Platform::Engine::ObjectRef<Platform::Engine::Transform>& target, bool on) {
    if (auto* transform = target.Get()) {
        transform->GetGameObject().SetActive(on);
    }
}

}  // namespace

// The screen that woke most recently, or null. It is a plain pointer that owns nothing.
TaskPopup* TaskPopup::instance = nullptr;
float TaskPopup::vpInitWait = 0.6F;

TaskPopup::TaskPopup() = default;
TaskPopup::TaskPopup(const TaskPopup& other) = default;
TaskPopup::~TaskPopup() = default;

// Takes over the services and derives the task manager, the list order and the claim service from
// them. Many services may be null, and the methods below check for that before use. Nothing is
// drawn or subscribed here; that is left to OnEnable.
void TaskPopup::Setup(
    Platform::Di::Container& container, std::shared_ptr<Platform::Di::SignalBus> signalBus_,
    std::shared_ptr<Gameplay::Tasks::ITaskController> taskController_,
    std::shared_ptr<Gameplay::Characters::CharacterAggregate> characterAggregate_,
    std::shared_ptr<Gameplay::Tasks::TaskChainAggregate> taskChainAggregate_,
    std::shared_ptr<UI::UIController> uiController_,
    std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate_,
    std::shared_ptr<IVisualProgressionFlowController> visualProgressionFlowController_,
    std::shared_ptr<Gameplay::Tasks::ITaskCompletionFlowController> taskCompletionFlowController_,
    std::shared_ptr<UI::ResourceHeaderPresenter> resourceHeaderPresenter_,
    std::shared_ptr<Gameplay::Tasks::UI::ITaskCardPresenterFactory> taskCardPresenterFactory_,
    std::shared_ptr<Teams::ITeamsController> teamsController_,
    std::shared_ptr<Teams::ITeamsFlowController> teamsFlowController_,
    std::shared_ptr<Teams::Gifting::ITeamsGiftingController> teamsGiftingController_,
    std::shared_ptr<Teams::Gifting::ITeamsGiftingFlowController> teamsGiftingFlowController_,
    std::shared_ptr<Teams::ITeamsConfig> teamsConfig_,
    std::shared_ptr<Platform::Async::CancellationToken> cancellationToken_,
    std::shared_ptr<Events::IEventsController> eventsController_,
    std::shared_ptr<DynamicBundles::IDynamicBundleFlowController> dynamicBundleFlowController_,
    std::shared_ptr<PlayerLevel::IPlayerLevelFlowController> playerLevelFlowController_,
    std::shared_ptr<CreatorMaterial::ICreatorMaterialController> creatorMaterialController_,
    std::shared_ptr<UI::SpriteCatalog> resourceSpriteCatalog_,
    std::shared_ptr<PlayerResources::IPendingResourceVisualizationsController>
        pendingResourceVisualizationsController_,
    std::shared_ptr<VisualEffects::IEffectSpawner> effectSpawner_,
    std::shared_ptr<PlayerResources::IResourceManager> resourceManager_,
    std::shared_ptr<Gameplay::PromptTutorial::ITutorial> tutorial_,
    std::shared_ptr<Quillmoor::UI::IInfoManager> infoManager_) {
    signalBus = std::move(signalBus_);
    taskController = std::move(taskController_);
    characterAggregate = std::move(characterAggregate_);
    taskChainAggregate = std::move(taskChainAggregate_);
    uiController = std::move(uiController_);
    taskSettingsAggregate = std::move(taskSettingsAggregate_);
    visualProgressionFlowController = std::move(visualProgressionFlowController_);
    taskCompletionFlowController = std::move(taskCompletionFlowController_);
    resourceHeaderPresenter = std::move(resourceHeaderPresenter_);
    taskCardPresenterFactory = std::move(taskCardPresenterFactory_);
    teamsController = std::move(teamsController_);
    teamsFlowController = std::move(teamsFlowController_);
    teamsGiftingController = std::move(teamsGiftingController_);
    teamsGiftingFlowController = std::move(teamsGiftingFlowController_);
    teamsConfig = Tarnwick::Common::Option<std::shared_ptr<Teams::ITeamsConfig>>(std::move(teamsConfig_));
    // The token arrives by pointer but is kept by value, so a null pointer becomes the token that
    // is never cancelled.
    cancellationToken = cancellationToken_ ? *cancellationToken_ : Platform::Async::CancellationToken::None();
    // Without events no task belongs to one.
    eventsController = std::move(eventsController_);
    dynamicBundleFlowController = std::move(dynamicBundleFlowController_);
    playerLevelFlowController = std::move(playerLevelFlowController_);
    creatorMaterialController = std::move(creatorMaterialController_);
    resourceSpriteCatalog = std::move(resourceSpriteCatalog_);
    pendingResourceVisualizationsController = std::move(pendingResourceVisualizationsController_);
    effectSpawner = std::move(effectSpawner_);
    resourceManager = std::move(resourceManager_);
    tutorial = std::move(tutorial_);
    infoManager = std::move(infoManager_);

    InjectTownMap(container);
    // A container without the badge registry (a screen shown on its own) leaves the map's badges empty.
    if (auto* badges = MapBadgeContainerPresenter();
        badges != nullptr && container.TryResolve<UI::Badges::IBadgeController>()) {
        container.Inject(*badges);
    }
    // The task controller is the container's task manager as well.
    auto tasks = container.TryResolve<Gameplay::Tasks::ITaskManager>();
    // If the container has no task manager registered, the task controller is asked whether it
    // implements that interface too. The cast gives null if it does not, and the screen then runs
    // without a manager.
    if (!tasks) {
        tasks = std::dynamic_pointer_cast<Gameplay::Tasks::ITaskManager>(taskController);
    }
    if (tasks) {
        // Shares the manager, so it must be built before the local pointer is moved away below.
        // Without a manager there is no comparer, and cards stay in the order they are given.
        deliveryListComparer =
            std::make_shared<Gameplay::Tasks::DeliveryListComparer>(eventsController, tasks);
    }
    taskManager = std::move(tasks);
    // Reads the taskManager field, not the local pointer, which is empty after the move. This has
    // to stay below that assignment.
    claim_ = TaskClaimService({.taskManager = taskManager,
                               .taskChainAggregate = taskChainAggregate,
                               .taskSettingsAggregate = taskSettingsAggregate,
                               .pendingRewards = pendingResourceVisualizationsController});
    // Set last, so OnEnable takes the screen as ready only once all the fields above are filled.
    setUp_ = true;
}

void TaskPopup::Awake() {
    instance = this;
    // A template assigned beforehand is kept. Otherwise the built-in one is registered under its
    // path and loaded, and the HasTemplate check keeps a second screen from registering it again.
    if (SilhouetteQuestionMark.Get() == nullptr) {
        using Platform::Engine::Resources;
        if (!Resources::HasTemplate(kQuestionMarkPath)) {
            Resources::RegisterTemplate(kQuestionMarkPath, &BuildQuestionMark);
        }
        SilhouetteQuestionMark = Resources::LoadTemplate(kQuestionMarkPath);
    }
}

void TaskPopup::OnDestroy() {
    // If a newer screen has already taken over the instance, destroying the older one must not
    // clear it.
    if (instance == this) {
        instance = nullptr;
    }
}

void TaskPopup::OnEnable() {
    // The scene wakes the screen before the game context sets it up.
    if (!setUp_) {
        return;
    }
    // The first drawing comes before the subscriptions below. A removed task that is signalled
    // later rebuilds the cards through RefreshTaskList.
    InitializeVisualization();
    if (auto* zoom = MapZoomButton.Get()) {
        *zoomClicked_ = zoom->ButtonClicked([this] { HandleMapZoomButtonClicked(); });
    }
    if (auto* gifting = TeamsGiftingButton.Get()) {
        gifting->OnClick().AddListener([this] { HandleTeamsGiftingButtonClicked(); });
    }
    // The subscription is made only if the bus knows the signal, so the screen can also be shown
    // in a context that does not declare it.
    if (signalBus && signalBus->IsSignalDeclared<Gameplay::Tasks::ActiveTaskRemovedSignal>()) {
        *activeTaskRemoved_ =
            signalBus->Subscribe<Gameplay::Tasks::ActiveTaskRemovedSignal>([this] { RefreshTaskList(); });
    }
}

// Undoes what OnEnable attached. Without this, each time the screen is enabled again one more
// handler would be added, and a single click would be handled several times.
void TaskPopup::OnDisable() {
    activeTaskRemoved_->Dispose();
    zoomClicked_->Dispose();
    if (auto* gifting = TeamsGiftingButton.Get()) {
        // Clears the button's whole listener list, so a listener added elsewhere in code would
        // have to be added again after the screen was disabled.
        gifting->OnClick().RemoveAllListeners();
    }
}

UI::Badges::MapViewBadgeContainerPresenter* TaskPopup::MapBadgeContainerPresenter() const {
    // Passing true includes inactive children, since the map view may be hidden when its badges
    // are looked up.
    return GetComponentInChildren<UI::Badges::MapViewBadgeContainerPresenter>(true);
}

bool TaskPopup::IsOnMapView() const {
    const auto* view = mapViewParent.Get();
    // Looks at the view's own active flag and not at its parents, so the answer holds even while
    // the whole screen is inactive. A view that is not assigned counts as not shown.
    return view != nullptr && view->GetGameObject().ActiveSelf();
}

void TaskPopup::ToggleMap(bool on) {
    // The signal goes out before the views are switched, so its listeners run while the previous
    // view is still up. It is sent on each call with true, even if the map is already open, and
    // not when leaving the map.
    if (on && signalBus) {
        signalBus->TryFire(Gameplay::Signals::MetaScreenOpened{true});
    }
    SetActive(mapViewParent, on);
    SetActive(visualsParent, !on);
}

void TaskPopup::ShowTimeTaskNotification() {
    if (auto* dot = timeTaskNotificationPresenter.Get()) {
        dot->SetNotificationActive(true);
    }
}

bool TaskPopup::PlayButtonMayShow() const {
    // Without a tutorial there is nothing to hold the button back, so it may show.
    return !tutorial || tutorial->CanPlayButtonBeShowed();
}

TaskPopup::TaskList TaskPopup::ActiveNormalTasks() const {
    return taskManager ? taskManager->GetActiveNormalTasks() : TaskList{};
}

void TaskPopup::InitializeVisualization() {
    auto* tasks = taskManager.get();
    // The map is the default, used also without a task manager; the preview appears only while a
    // visual task is running. This must come first, because SetupGraphics reads the visible view
    // to pick the card container that RefreshTaskList then fills.
    ToggleMap(tasks == nullptr || !tasks->IsOnVisualTask());
    SetupGraphics(true);
    RefreshTaskList();
    UpdateDynamicBundlesBadge();
    UpdateTeamsGiftingButton();
}

void TaskPopup::RefreshTaskList() {
    PopulateTaskList(ActiveNormalTasks());
}

// Rebuilds the list from scratch: old cards go, the tasks are sorted, and each card grows in.
// Pointers to earlier cards must not be kept across this call.
void TaskPopup::PopulateTaskList(const TaskList& tasks) {
    completingTask = false;
    // Clearing comes before the check for the factory, so without one the list ends up empty
    // rather than showing old cards.
    ClearList(content.Get());
    auto* parent = content.Get();
    if (parent == nullptr || !taskCardPresenterFactory) {
        return;
    }
    // Sorting is done on a copy, as the caller's list is const and HandleTaskChainAccepted goes on
    // to use it for the map tickers.
    TaskList sorted = tasks;
    if (deliveryListComparer) {
        // A negative result puts x before y. The stable sort leaves tasks that compare as equal in
        // the order they came, so they do not swap places between refreshes.
        std::stable_sort(sorted.begin(), sorted.end(), [this](const TaskPtr& x, const TaskPtr& y) {
            return deliveryListComparer->Compare(x, y) < 0;
        });
    }
    for (const auto& task : sorted) {
        auto* card = taskCardPresenterFactory->Instantiate(task, *parent).GetOrElse(nullptr);
        if (card == nullptr) {
            // A task for which the factory yields no card is skipped, and the remaining ones are
            // still shown.
            continue;
        }
        auto& cardTransform = card->GetTransform();
        // The card starts at zero scale, or it would flash at full size before the tween begins.
        cardTransform.SetLocalScale(Platform::Engine::Vector3(0, 0, 0));
        auto sequence = Platform::Tween::Tweens::CreateSequence();
        sequence.Append(Platform::Tween::Scale(cardTransform, 1.0F, CardSpawnDuration).SetEase(spawnCurve));
        auto* taskCard = card->GetComponent<TaskCard>();
        if (auto* claim = taskCard != nullptr ? taskCard->claimButton.Get() : nullptr) {
            auto& claimTransform = claim->GetTransform();
            claimTransform.SetLocalScale(Platform::Engine::Vector3(0, 0, 0));
            // Appended, not joined, so the button starts to grow when the card has finished. The
            // whole entrance lasts the sum of the two durations.
            sequence.Append(
                Platform::Tween::Scale(claimTransform, 1.0F, ClaimButtonSpawnDuration).SetEase(spawnCurve));
        }
        // Ties the sequence to the card's lifetime. A refresh can destroy cards in the middle of
        // the animation, and the tween must not go on with a transform that is gone.
        sequence.SetLink(*card);
    }
    if (auto* manager = taskManager.get()) {
        // Comes after the loop, so the cards are already in place when the manager checks the
        // tasks. It is not reached if there was no container or factory.
        manager->CheckAllTasks();
    }
}

// Destroys the direct children and keeps the container itself. It serves both the card list and
// the preview, and a null target is simply ignored.
void TaskPopup::ClearList(Platform::Engine::Transform* target) {
    if (target == nullptr) {
        return;
    }
    for (int index = 0; index < target->ChildCount(); ++index) {
        if (auto* child = target->GetChild(index)) {
            Platform::Engine::Object::Destroy(child->GetGameObject());
        }
    }
}

void TaskPopup::SetupGraphics(bool setProgSlider) {
    const bool onMap = IsOnMapView();
    // Decides where cards are put and searched for until the next call. After switching views this
    // has to run again, or the cards would go into the hidden list.
    content = onMap ? mapViewTaskListContent.Get() : visualTaskListContent.Get();
    if (!onMap) {
        SetVisualProgressionGraphics(setProgSlider);
        return;
    }
    // Any earlier target is dropped and the map moved back to its origin before tickers and houses
    // are updated, so a past focus does not carry over.
    targetOnMap = nullptr;
    if (auto* town = map.Get()) {
        town->SetLocalPosition(Platform::Engine::Vector3(0, 0, 0));
    }
    UpdateMapTickers(ActiveNormalTasks());
    UpdateHouses();
    if (auto* town = map.Get()) {
        // The starting scale is the sum of the two settings: 0.5 and 0.25, for instance, give 0.75
        // on all three axes.
        const float scale = minMapScale + extraMapScale;
        town->SetLocalScale(Platform::Engine::Vector3(scale, scale, scale));
    }
    mapZoomLevel = 0;
    FocusMap(nullptr, false, nullptr);
}

void TaskPopup::SetVisualProgressionGraphics(bool setProgSlider) {
    auto* tasks = taskManager.get();
    // The first normal task decides what the preview shows. Without one, the slider and the
    // current picture are left as they are.
    const auto task = tasks != nullptr ? tasks->GetFirstNormalTask() : nullptr;
    if (!task) {
        return;
    }
    const auto [completed, all] = tasks->GetCompletedAndAll(task->Type());
    if (setProgSlider) {
        if (auto* slider = chainProgSlider.Get()) {
            // The cast keeps the fraction, since 3 of 4 as integers would give 0 rather than 0.75.
            // A total of zero gives an empty slider instead of a division by zero.
            slider->SetValue(all > 0 ? static_cast<float>(completed) / static_cast<float>(all) : 0.0F);
        }
    }
    // The old picture is removed before the new template is looked up, so a task type without a
    // template leaves the preview empty.
    ClearList(visualPreviewParent.Get());
    auto* picture = tasks->GetVisualTemplate(task->Type()).GetOrElse(nullptr);
    auto* parent = visualPreviewParent.Get();
    if (picture == nullptr || parent == nullptr || !taskController) {
        return;
    }
    auto* shown = Platform::Engine::Object::Instantiate(*picture, parent);
    // The copy is switched on explicitly, as a template may be stored inactive and its copies
    // would then be inactive too.
    shown->SetActive(true);
    VisualProgressionViewer::MatchVisualsToState(*taskController, task->Type(), *shown, -1);
}

// Updates the preview that is already there instead of instantiating a new one. The state is
// matched for currentTaskType, and an empty preview is left alone.
void TaskPopup::UpdateTaskListAndVisual() {
    auto* parent = visualPreviewParent.Get();
    if (parent == nullptr || parent->ChildCount() == 0 || !taskController) {
        return;
    }
    VisualProgressionViewer::MatchVisualsToState(*taskController, currentTaskType,
                                                 parent->GetChild(0)->GetGameObject(), -1);
}

// Searches the direct children of the current list for a card whose data equals the task, and
// returns the first match. Children without a card or without data are passed over. The pointer is
// borrowed and lasts until the list is next rebuilt.
Tarnwick::Common::Option<Platform::Engine::GameObject*> TaskPopup::FindTaskCard(
    const Gameplay::Tasks::TaskData& task) const {
    const auto* list = content.Get();
    if (list == nullptr) {
        return {};
    }
    for (int index = 0; index < list->ChildCount(); ++index) {
        auto& child = list->GetChild(index)->GetGameObject();
        const auto* card = child.GetComponent<TaskCard>();
        if (card != nullptr && card->Data && card->Data->Equal(task)) {
            return &child;
        }
    }
    return {};
}

Tarnwick::Common::Option<TaskCardPresenter*> TaskPopup::GetTaskViewByCharacterName(
    std::string_view name) const {
    const auto* list = content.Get();
    if (list == nullptr) {
        return {};
    }
    // Unlike FindTaskCard, this looks through all levels below the list, but at active cards only.
    // If one character has several cards, the first one found is returned.
    for (auto* card : list->GetGameObject().GetComponentsInChildren<TaskCardPresenter>(false)) {
        if (card->GetCharacterName() == name) {
            return card;
        }
    }
    return {};
}

// Falls back in steps: the task's card, then the centre of the area around the list, then the
// position of the screen itself. The caller therefore gets a usable point even for a task that has
// no card.
Platform::Engine::Vector3 TaskPopup::GetTaskCardPositionOrCentre(
    const Gameplay::Tasks::TaskData& task) const {
    if (auto* card = FindTaskCard(task).GetOrElse(nullptr)) {
        return card->GetTransform().Position();
    }
    const auto* list = content.Get();
    const auto* viewport = list != nullptr ? list->Parent() : nullptr;
    const auto* rect =
        viewport != nullptr ? viewport->GetGameObject().GetComponent<Platform::Ui::RectTransform>() : nullptr;
    if (rect == nullptr) {
        return GetTransform().Position();
    }
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite each other, so their average is the centre: (0, 0)
    // and (400, 600) give (200, 300).
    return (corners[0] + corners[2]) * 0.5F;
}

void TaskPopup::UpdateDynamicBundlesBadge() {
    if (dynamicBundleFlowController) {
        dynamicBundleFlowController->UpdateBadge();
    }
}

void TaskPopup::UpdateTeamsGiftingButton() {
    auto* button = TeamsGiftingButton.Get();
    if (button == nullptr) {
        return;
    }
    // Visibility and use are separate questions. The gifting feature decides whether the button is
    // shown, while the teams feature decides whether it can be pressed, so a visible button may
    // still be locked. Without the gifting controller it is hidden.
    button->GetGameObject().SetActive(teamsGiftingController && teamsGiftingController->IsFeatureEnabled());
    const bool unlocked = teamsController && teamsController->IsFeatureUnlocked();
    button->SetInteractable(unlocked);
    if (auto* lock = TeamsGiftingUnlockIcon.Get()) {
        // Called in both cases, so the lock also disappears once teams are unlocked and the button
        // is refreshed.
        lock->UpdateVisuals(!unlocked, Teams::TeamsConfigOptionExtensions::GetUnlockLevel(teamsConfig));
    }
}

void TaskPopup::HandleTeamsGiftingButtonClicked() {
    // Ends with the task screen: the game context's token is not cancelled when the game quits, and a
    // popup still open then would hold its flow, and the context with it, for ever.
    Platform::Async::Forget(TeamsGiftingFlow(GetCancellationTokenOnDestroy()));
}

Platform::Async::Task<> TaskPopup::TeamsGiftingFlow(Platform::Async::CancellationToken ct) {
    // The coroutine holds its own shared pointers, because the screen may be destroyed while it
    // waits. No member is read after the first co_await, and new code below should keep to that.
    const auto gifting = teamsGiftingController;
    const auto giftingFlow = teamsGiftingFlowController;
    const auto teamsFlow = teamsFlowController;
    if (!gifting) {
        co_return;
    }
    // A player with an open help request is taken straight to the teams screen and is not offered
    // the request popup.
    if (co_await gifting->HasCurrentUserActiveHelpRequest(ct)) {
        if (teamsFlow) {
            co_await teamsFlow->ShowTeamsUI(true, ct);
        }
        co_return;
    }
    if (!giftingFlow) {
        co_return;
    }
    using Teams::Gifting::TeamsGiftingFlowRequestPopupResult;
    const auto result = co_await giftingFlow->ShowTeamsGiftingPopup(ct);
    // Either flag is enough to go on to the teams screen. If the popup is closed with neither set,
    // the flow ends here.
    if (teamsFlow && (HasFlag(result, TeamsGiftingFlowRequestPopupResult::HasRequestedHelp) ||
                      HasFlag(result, TeamsGiftingFlowRequestPopupResult::HasShownTeaser))) {
        co_await teamsFlow->ShowTeamsUI(true, ct);
    }
}

// Not a coroutine itself: it passes on the controller's task, or an already completed one, so
// callers can await the result in both cases.
Platform::Async::Task<> TaskPopup::ShowDeliveryRequestPopup(const TaskPtr& task) {
    if (!uiController) {
        return Platform::Async::Task<>::CompletedTask();
    }
    return uiController->ShowPopupTask(Gameplay::Tasks::UI::DeliveryRequestPopup::PopupName,
                                       Gameplay::Tasks::UI::DeliveryRequestPopup::Payload{task});
}

void TaskPopup::HandleTaskChainAccepted(std::string_view /*taskChainID*/) {
    SetPlayButtonActive(PlayButtonMayShow());
    // Fetched once and used for both the cards and the map tickers, so the two show the same set
    // of tasks. The chain's id is not needed, as everything is rebuilt.
    const auto tasks = ActiveNormalTasks();
    PopulateTaskList(tasks);
    UpdateMapTickers(tasks);
    UpdateHouses();
    UpdateMapVisualProgression();
    if (infoManager) {
        // Comes last, after the cards and the map have been brought up to date with the accepted
        // chain.
        infoManager->CloseMetaIfNoTaskActivity();
    }
}

void TaskPopup::SetPlayButtonActive(bool active) const {
    if (infoManager) {
        infoManager->SetPlayButtonVisibility(active);
    }
}

void TaskPopup::ClosePopup() {
    // Hides the screen without destroying it. Deactivation leads to OnDisable, which releases the
    // subscriptions, and activating it again rebuilds the view through OnEnable.
    GetGameObject().SetActive(false);
}

}  // namespace Tarnwick::Quillmoor::VisualProgression
