#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Tween/AnimationCurve.h"
#include "Quillmoor/CreatorMaterial/ICreatorMaterialController.h"
#include "Quillmoor/DynamicBundles/IDynamicBundleFlowController.h"
#include "Quillmoor/Events/IEventsController.h"
#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorial.h"
#include "Quillmoor/Gameplay/Tasks/ITaskCompletionFlowController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainAggregate.h"
#include "Quillmoor/Gameplay/Tasks/UI/ITaskCardPresenterFactory.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelFlowController.h"
#include "Quillmoor/PlayerResources/IPendingResourceVisualization.h"
#include "Quillmoor/PlayerResources/IPendingResourceVisualizationsController.h"
#include "Quillmoor/PlayerResources/IResourceManager.h"
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingController.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingFlowController.h"
#include "Quillmoor/Teams/ITeamsConfig.h"
#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/Teams/ITeamsFlowController.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/IInfoManager.h"
#include "Quillmoor/UI/ResourceHeaderPresenter.h"
#include "Quillmoor/VisualEffects/IEffectSpawner.h"
#include "Quillmoor/VisualProgression/ITaskPopup.h"
#include "Quillmoor/VisualProgression/IVisualProgressionFlowController.h"
#include "Quillmoor/VisualProgression/TaskClaimService.h"

class NotificationPresenter;

namespace Platform::Di {
class Container;
class SignalBus;
}  // namespace Platform::Di
namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Platform::Ui {
class Button;
class RectTransform;
class Slider;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class DeliveryListComparer;
class ITaskManager;
class TaskData;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
namespace Tarnwick::Quillmoor::TownMap {
class MapZoomButtonPresenter;
class TownNamePresenter;
}  // namespace Tarnwick::Quillmoor::TownMap
namespace Tarnwick::Quillmoor::UI {
class UnlockLevelIconPresenter;
}  // namespace Tarnwick::Quillmoor::UI
namespace Tarnwick::Quillmoor::UI::Badges {
class MapViewBadgeContainerPresenter;
}

namespace Tarnwick::Quillmoor::VisualProgression {

class TaskCardPresenter;

// The task screen on the meta view: the player's task cards beside the town map or the picture of the
// current renovation chain, the team gifting button and the map's badge slots.
class TaskPopup : public Platform::Engine::Component, public ITaskPopup {
public:
    using TaskPtr = std::shared_ptr<Gameplay::Tasks::TaskData>;
    using TaskList = std::vector<TaskPtr>;
    using ResourceCatalog =
        Platform::Di::Id<UI::SpriteCatalogInstaller::ResourceSpriteCatalog, UI::SpriteCatalog>;

    static TaskPopup* instance;
    // Seconds the main screen waits after opening the screen before it tells the tutorial.
    static float vpInitWait;

    static constexpr float CardSpawnDuration = 0.26F;
    static constexpr float ClaimButtonSpawnDuration = 0.16F;

    Platform::Engine::ObjectRef<Platform::Engine::Transform> visualsParent;
    // Its own active flag is the view the screen shows.
    Platform::Engine::ObjectRef<Platform::Engine::Transform> mapViewParent;
    Platform::Engine::ObjectRef<Platform::Ui::Slider> chainProgSlider;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> rewardObject;
    Platform::Tween::AnimationCurve bumbCurve = Platform::Tween::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Platform::Tween::AnimationCurve shrinkCurve = Platform::Tween::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Platform::Tween::AnimationCurve spawnCurve = Platform::Tween::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float minMapScale = 1;
    float extraMapScale = 0;
    // The list now shown: one of the two below.
    Platform::Engine::ObjectRef<Platform::Engine::Transform> content;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> visualTaskListContent;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> mapViewTaskListContent;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> map;
    Platform::Tween::AnimationCurve zoomMapOnlyInCurve =
        Platform::Tween::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Platform::Tween::AnimationCurve moveMapCurve = Platform::Tween::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The question mark over an item not yet discovered (Silhouette).
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> SilhouetteQuestionMark;
    Platform::Engine::ObjectRef<NotificationPresenter> timeTaskNotificationPresenter;
    // One child: the current chain's picture.
    Platform::Engine::ObjectRef<Platform::Engine::Transform> visualPreviewParent;
    bool autoComplete = false;
    // 0 zoomed in, 1 zoomed out.
    int32_t mapZoomLevel = 0;

    Platform::Engine::ObjectRef<Platform::Engine::Transform> LevelFlierAnchor;
    Platform::Engine::ObjectRef<TownMap::MapZoomButtonPresenter> MapZoomButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> TeamsGiftingButton;
    Platform::Engine::ObjectRef<UI::UnlockLevelIconPresenter> TeamsGiftingUnlockIcon;

    TaskPopup();
    TaskPopup(const TaskPopup& other);
    ~TaskPopup() override;

    void Setup(Platform::Di::Container& container, std::shared_ptr<Platform::Di::SignalBus> signalBus,
               std::shared_ptr<Gameplay::Tasks::ITaskController> taskController,
               std::shared_ptr<Gameplay::Characters::CharacterAggregate> characterAggregate,
               std::shared_ptr<Gameplay::Tasks::TaskChainAggregate> taskChainAggregate,
               std::shared_ptr<UI::UIController> uiController,
               std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate,
               std::shared_ptr<IVisualProgressionFlowController> visualProgressionFlowController,
               std::shared_ptr<Gameplay::Tasks::ITaskCompletionFlowController> taskCompletionFlowController,
               std::shared_ptr<UI::ResourceHeaderPresenter> resourceHeaderPresenter,
               std::shared_ptr<Gameplay::Tasks::UI::ITaskCardPresenterFactory> taskCardPresenterFactory,
               std::shared_ptr<Teams::ITeamsController> teamsController,
               std::shared_ptr<Teams::ITeamsFlowController> teamsFlowController,
               std::shared_ptr<Teams::Gifting::ITeamsGiftingController> teamsGiftingController,
               std::shared_ptr<Teams::Gifting::ITeamsGiftingFlowController> teamsGiftingFlowController,
               std::shared_ptr<Teams::ITeamsConfig> teamsConfig,
               std::shared_ptr<Platform::Async::CancellationToken> cancellationToken,
               std::shared_ptr<Events::IEventsController> eventsController,
               std::shared_ptr<DynamicBundles::IDynamicBundleFlowController> dynamicBundleFlowController,
               std::shared_ptr<PlayerLevel::IPlayerLevelFlowController> playerLevelFlowController,
               std::shared_ptr<CreatorMaterial::ICreatorMaterialController> creatorMaterialController,
               std::shared_ptr<UI::SpriteCatalog> resourceSpriteCatalog,
               std::shared_ptr<PlayerResources::IPendingResourceVisualizationsController>
                   pendingResourceVisualizationsController,
               std::shared_ptr<VisualEffects::IEffectSpawner> effectSpawner = nullptr,
               std::shared_ptr<PlayerResources::IResourceManager> resourceManager = nullptr,
               std::shared_ptr<Gameplay::PromptTutorial::ITutorial> tutorial = nullptr,
               std::shared_ptr<Quillmoor::UI::IInfoManager> infoManager = nullptr);
    // Teams, gifting, the dynamic bundles, creator materials and the renovation flow are optional until
    // they land; what needs them is skipped without them. A context without the task services still
    // starts, with an empty screen.
    using InjectMethod = Platform::Di::InjectMethod<
        &TaskPopup::Setup, Platform::Di::Container, Platform::Di::Optional<Platform::Di::SignalBus>,
        Platform::Di::Optional<Gameplay::Tasks::ITaskController>,
        Platform::Di::Optional<Gameplay::Characters::CharacterAggregate>,
        Platform::Di::Optional<Gameplay::Tasks::TaskChainAggregate>, Platform::Di::Optional<UI::UIController>,
        Platform::Di::Optional<Gameplay::Tasks::ITaskSettingsAggregate>,
        Platform::Di::Optional<IVisualProgressionFlowController>,
        Platform::Di::Optional<Gameplay::Tasks::ITaskCompletionFlowController>,
        Platform::Di::Optional<UI::ResourceHeaderPresenter>,
        Platform::Di::Optional<Gameplay::Tasks::UI::ITaskCardPresenterFactory>,
        Platform::Di::Optional<Teams::ITeamsController>, Platform::Di::Optional<Teams::ITeamsFlowController>,
        Platform::Di::Optional<Teams::Gifting::ITeamsGiftingController>,
        Platform::Di::Optional<Teams::Gifting::ITeamsGiftingFlowController>,
        Platform::Di::Optional<Teams::ITeamsConfig>,
        Platform::Di::Optional<Platform::Async::CancellationToken>,
        Platform::Di::Optional<Events::IEventsController>,
        Platform::Di::Optional<DynamicBundles::IDynamicBundleFlowController>,
        Platform::Di::Optional<PlayerLevel::IPlayerLevelFlowController>,
        Platform::Di::Optional<CreatorMaterial::ICreatorMaterialController>,
        Platform::Di::Optional<ResourceCatalog>,
        Platform::Di::Optional<PlayerResources::IPendingResourceVisualizationsController>,
        Platform::Di::Optional<VisualEffects::IEffectSpawner>,
        Platform::Di::Optional<PlayerResources::IResourceManager>,
        Platform::Di::Optional<Gameplay::PromptTutorial::ITutorial>,
        Platform::Di::Optional<Quillmoor::UI::IInfoManager>>;

    // The first map badge container among the screen's descendants, inactive ones included.
    [[nodiscard]] UI::Badges::MapViewBadgeContainerPresenter* MapBadgeContainerPresenter() const;
    [[nodiscard]] bool IsOnMapView() const override;

    // The town map (on) or the renovation picture.
    void ToggleMap(bool on) override;
    void ResetMapZoom() override { mapZoomLevel = 0; }
    [[nodiscard]] Platform::Engine::Transform* TaskListContent() const override { return content.Get(); }
    [[nodiscard]] const Platform::Engine::GameObject* QuestionMarkTemplate() const override {
        return SilhouetteQuestionMark.Get();
    }
    void ShowTimeTaskNotification() override;
    // The opening: the view, its graphics, the list, the badge and the gifting button.
    void InitializeVisualization();
    virtual void RefreshTaskList();
    // Rebuilds the cards of `tasks` in list order, each popping in; ends a running claim's lock.
    void PopulateTaskList(const TaskList& tasks);
    // Destroys every child of `target`; they stay readable until the frame ends.
    static void ClearList(Platform::Engine::Transform* target);
    void SetupGraphics(bool setProgSlider);
    void SetVisualProgressionGraphics(bool setProgSlider);
    // The active story tasks; none without the running tasks.
    [[nodiscard]] TaskList ActiveNormalTasks() const;
    // The tutorial lets the play button show.
    [[nodiscard]] bool PlayButtonMayShow() const;
    void UpdateTaskListAndVisual();
    // The first card in child order whose task has the same chain and level.
    [[nodiscard]] Tarnwick::Common::Option<Platform::Engine::GameObject*> FindTaskCard(
        const Gameplay::Tasks::TaskData& task) const;
    [[nodiscard]] Tarnwick::Common::Option<TaskCardPresenter*> GetTaskViewByCharacterName(
        std::string_view name) const;
    // Where a flow starts from for the task: its card, or the middle of the list when it has none.
    [[nodiscard]] Platform::Engine::Vector3 GetTaskCardPositionOrCentre(
        const Gameplay::Tasks::TaskData& task) const;
    void UpdateDynamicBundlesBadge() override;
    void UpdateTeamsGiftingButton();
    void HandleTeamsGiftingButtonClicked();
    // Presents the task's request; ends when the presentation does.
    Platform::Async::Task<> ShowDeliveryRequestPopup(const TaskPtr& task);
    virtual void HandleTaskChainAccepted(std::string_view taskChainID);
    void SetPlayButtonActive(bool active) const;
    void ClosePopup();

    // The town map: its pins, houses and progression pictures, the zoom, and the moves to a task's place.
    static constexpr float MapTweenDuration = 0.8F;
    // A focused task sits this far below the middle of the map view.
    static constexpr float TaskFocusOffset = 70;

    // The first town name badge among the screen's descendants, inactive ones included.
    [[nodiscard]] TownMap::TownNamePresenter* TownNamePresenter() const;
    // Brings the pins named after a chain up to date with `tasks` (the active normal tasks).
    void UpdateMapTickers(const TaskList& tasks);
    void UpdateHouses();
    void UpdateMapVisualProgression();
    // Zooms out or in; nothing while the map moves or zooms.
    void HandleMapZoomButtonClicked();
    Platform::Async::Task<> ZoomIn(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> ZoomOut(Platform::Async::CancellationToken ct);
    // Puts the map's pivot under the middle of the view without moving the map on screen.
    void ChangeMapPivotToCenter();
    // Sets the pivot without moving the rectangle on screen; the x scale stands for both axes.
    static void SetPivot(Platform::Ui::RectTransform* rect, Platform::Engine::Vector2 pivot);
    // The begin and end of a drag of the map.
    void MapScrollStart();
    void MapScrollEnd();
    // Moves the map to the task's pin or house (its middle without a task); a claim (`autoFocus`) waits
    // for the move and then completes the task. Refused while the map moves or zooms or a claim runs.
    virtual void FocusMap(const TaskPtr& task, bool autoFocus, Platform::Engine::GameObject* disableObject);
    void FocusAll();
    // The map button selected in the event system, named after a chain, focuses that chain's task.
    void FocusOnSelf();
    // The map's child named `type`, else the house standing for that chain.
    [[nodiscard]] Tarnwick::Common::Option<Platform::Engine::Transform*> GetTargetOnMap(
        std::string_view type) const;
    void BumbCloseCurrentMapIcon();
    // Swells (strength 1) or shrinks (-1) the object along `curve` at `speed` per second.
    static void AddBumpEffect(Platform::Engine::GameObject& target, float speed,
                              const Platform::Tween::AnimationCurve& curve, float strength);
    // What a completion that paid at once hands the presentation: the started next task, the resource
    // rewards granted, and the handle keeping them out of the header until they have flown in.
    using TaskCompletionHandle = TaskClaimService::TaskCompletionHandle;

    // The claim: the ending conversation, then the chain's completion flow. The claim lock is released on
    // every way out; a failure still reaches the caller.
    virtual Platform::Async::Task<> CompleteTargetTask(const TaskPtr& task,
                                                       Platform::Async::CancellationToken ct);
    // First match: house chain, legacy picture, "NewTildaRenovates", renovation attribute, plain.
    Platform::Async::Task<> RunTaskCompletionFlow(TaskPtr task, Platform::Async::CancellationToken ct);
    Platform::Async::Task<> VisualBehaviourForHouseBuildTask(TaskPtr task,
                                                             Platform::Async::CancellationToken ct);
    Platform::Async::Task<> VisualBehaviourForVisualTasks(TaskPtr task,
                                                          Platform::Async::CancellationToken ct);
    Platform::Async::Task<> VisualBehaviourForNewTildaRenovates(TaskPtr task,
                                                                Platform::Async::CancellationToken ct);
    Platform::Async::Task<> VisualBehaviourForNormalTasksWithVisualProgression(
        TaskPtr task, Platform::Async::CancellationToken ct);
    Platform::Async::Task<> VisualBehaviourForNormalTasks(TaskPtr task,
                                                          Platform::Async::CancellationToken ct);
    // Completes and pays in one save request; Completed false (nothing changed, a warning logged) when the
    // task can no longer be completed.
    TaskCompletionHandle ExecuteSynchronousTaskCompletion(const TaskPtr& task);
    Platform::Async::Task<> PlayTaskRewardResourceGainAnimation(
        Platform::Engine::Vector3 position, PlayerResources::Rewards::PlayerRewardDefinition::Rewards rewards,
        Platform::Async::CancellationToken ct);
    Platform::Async::Task<> PlayTaskRewardResourceGainAnimation(
        Platform::Engine::Vector3 position,
        PlayerResources::Rewards::PlayerRewardDefinition::RewardWithId reward,
        Platform::Async::CancellationToken ct);
    // The claimed task's level badge flies from its card to the chain bar, the bar moves on, the card
    // shrinks and the rewards `handle` holds fly in from it. The task is completed and paid already.
    Platform::Async::Task<> FlyLevelIconToVisualProgressionBar(TaskPtr task,
                                                               Platform::Engine::GameObject* targetCard,
                                                               TaskCompletionHandle handle);
    // The task's starting conversation; nothing for none or a task without one.
    Platform::Async::Task<> TryShowConversation(TaskPtr task, Platform::Async::CancellationToken ct);
    // Names of the task popups showing now.
    [[nodiscard]] std::vector<std::string> ActiveTaskPopups() const;

    [[nodiscard]] Platform::Engine::Vector3 MapEndPos() const { return mapEndPos; }
    [[nodiscard]] Platform::Engine::Transform* TargetOnMap() const { return targetOnMap.Get(); }

    [[nodiscard]] bool CompletingTask() const { return completingTask; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool completingTask = false;

private:
    // The town view shows, or no main screen says otherwise.
    [[nodiscard]] bool MetaViewActive() const;
    bool setUp_ = false;
    Platform::Async::Task<> TeamsGiftingFlow(Platform::Async::CancellationToken ct);
    void InjectTownMap(Platform::Di::Container& container);
    Platform::Async::Task<> ZoomButtonFlow(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> ZoomTo(float scale, Platform::Async::CancellationToken ct);
    Platform::Async::Task<> MoveEnd(TaskPtr task,
                                    Platform::Engine::ObjectRef<Platform::Engine::GameObject> disableObject,
                                    Platform::Async::CancellationToken ct);
    Platform::Async::Task<> StartCompletion(
        TaskPtr task, Platform::Engine::ObjectRef<Platform::Engine::GameObject> disableObject,
        Platform::Async::CancellationToken ct);
    // Ends a claim that will not complete: the lock is free and the claim button back.
    void ReleaseClaim(const Platform::Engine::ObjectRef<Platform::Engine::GameObject>& disableObject);
    Platform::Async::Task<> ShowConversation(std::string node, Platform::Async::CancellationToken ct);
    // The list, the pins, the houses and the map pictures after a completion.
    void RefreshAfterCompletion();
    // Level-ups, the queued post-completion steps, and back to the board when nothing is left to do here.
    Platform::Async::Task<> FinishCompletion(Platform::Async::CancellationToken ct);
    // Where the flyers start (the card's place before the completion changes the list) and the completion.
    struct PictureCompletion {
        Platform::Engine::Vector3 From;
        TaskCompletionHandle Handle;
    };
    // The renovation flows' start: the picture shown until it closes, the task completed and paid, then half
    // a second for the picture before anything else.
    Platform::Async::Task<PictureCompletion> CompleteUnderPicture(TaskPtr task,
                                                                  Platform::Async::CancellationToken ct);
    // Presents the completion and its rewards after the flow has already completed the task.
    Platform::Async::Task<> PresentNextTaskAndRewards(TaskPtr task, TaskCompletionHandle handle,
                                                      Platform::Engine::Vector3 from, bool showRequest,
                                                      Platform::Async::CancellationToken ct);
    Platform::Async::Task<> HouseAfterSteps(bool last, Platform::Async::CancellationToken ct);
    void RefreshPlayButton() const;

    Platform::Engine::ObjectRef<Platform::Engine::Transform> targetOnMap;
    Platform::Engine::Vector3 mapEndPos;
    float transitionToPopupSpeed = 0.75F;
    // Nothing assigns it, so the list-and-picture refresh paints with bare piece numbers.
    std::string currentTaskType;

    std::shared_ptr<Platform::Di::SignalBus> signalBus;
    std::shared_ptr<Gameplay::Tasks::ITaskController> taskController;
    std::shared_ptr<Gameplay::Characters::CharacterAggregate> characterAggregate;
    std::shared_ptr<Gameplay::Tasks::TaskChainAggregate> taskChainAggregate;
    std::shared_ptr<UI::UIController> uiController;
    std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate;
    std::shared_ptr<IVisualProgressionFlowController> visualProgressionFlowController;
    std::shared_ptr<Gameplay::Tasks::ITaskCompletionFlowController> taskCompletionFlowController;
    std::shared_ptr<UI::ResourceHeaderPresenter> resourceHeaderPresenter;
    std::shared_ptr<Gameplay::Tasks::UI::ITaskCardPresenterFactory> taskCardPresenterFactory;
    std::shared_ptr<Teams::ITeamsController> teamsController;
    std::shared_ptr<Teams::ITeamsFlowController> teamsFlowController;
    std::shared_ptr<Teams::Gifting::ITeamsGiftingController> teamsGiftingController;
    std::shared_ptr<Teams::Gifting::ITeamsGiftingFlowController> teamsGiftingFlowController;
    Tarnwick::Common::Option<std::shared_ptr<Teams::ITeamsConfig>> teamsConfig;
    Platform::Async::CancellationToken cancellationToken;
    std::shared_ptr<Events::IEventsController> eventsController;
    std::shared_ptr<DynamicBundles::IDynamicBundleFlowController> dynamicBundleFlowController;
    std::shared_ptr<PlayerLevel::IPlayerLevelFlowController> playerLevelFlowController;
    std::shared_ptr<CreatorMaterial::ICreatorMaterialController> creatorMaterialController;
    std::shared_ptr<UI::SpriteCatalog> resourceSpriteCatalog;
    std::shared_ptr<PlayerResources::IPendingResourceVisualizationsController>
        pendingResourceVisualizationsController;
    // The reward flyers.
    std::shared_ptr<VisualEffects::IEffectSpawner> effectSpawner;
    // The claim flow waits while its rewards are still flying.
    std::shared_ptr<PlayerResources::IResourceManager> resourceManager;
    std::shared_ptr<Gameplay::Tasks::DeliveryListComparer> deliveryListComparer;
    // The running tasks; none in a context without them.
    std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager;
    // The first-time tutorial: it may hide the play button, and its pointers go while a claim runs.
    std::shared_ptr<Gameplay::PromptTutorial::ITutorial> tutorial;
    // The main screen: its play button, and whether the town view still shows.
    std::shared_ptr<Quillmoor::UI::IInfoManager> infoManager;
    // Which completion flow a claim takes, and the completion with its payment.
    TaskClaimService claim_;

    Platform::Engine::RuntimeOnly<Platform::Subscription> activeTaskRemoved_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> zoomClicked_;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
