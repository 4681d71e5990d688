#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Tween/AnimationCurve.h"
#include "Platform/Ui/Sprite.h"
// The injected services must be complete where the container injects the viewer.
#include "Quillmoor/Gameplay/PromptTutorial/ITutorial.h"
#include "Quillmoor/Gameplay/Tasks/ITaskCompletionFlowController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/ITasksAnalyticsController.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelFlowController.h"
#include "Quillmoor/PlayerProfile/IPlayerProfileController.h"
#include "Quillmoor/PlayerResources/IResourceManager.h"
#include "Quillmoor/UI/IInfoManager.h"
#include "Quillmoor/VisualEffects/IEffectSpawner.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Platform::Ui {
class RectTransform;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class TaskData;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks

namespace Tarnwick::Quillmoor::VisualProgression {

class ProgressionViewFlyer;

// The renovation reveal inside the task screen: the claimed task's items wait as flyers for a tap, drop
// into the chain's picture while it zooms onto the task's piece, and the piece lights up; then the task is
// completed and paid, and the chain's last task goes on to the celebration of the finished chain.
class VisualProgressionViewer : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<Platform::Engine::Transform> TaskVisualParent;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> FlyerParent;
    // Carries a ProgressionViewFlyer.
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> flyerItemTemplate;
    // Carries an Items::UI::ChainFinishPopup that hides itself when tapped.
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> unlockPopup;
    // The index among the picture's direct children of the piece being revealed.
    int32_t targetUnlock = 0;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> currentVisualObject;
    Platform::Engine::RuntimeOnly<std::vector<Platform::Engine::ObjectRef<ProgressionViewFlyer>>>
        currentFlyer;
    Platform::Tween::AnimationCurve moveCurve = Platform::Tween::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Platform::Tween::AnimationCurve scaleCurve = Platform::Tween::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Platform::Tween::AnimationCurve bumbCurve = Platform::Tween::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Platform::Ui::SpritePtr openedSprite;
    float ZoomAmount = 1.5F;
    float ZoomDuration = 1;
    float PostZoomDelay = 0.25F;
    Platform::Engine::ObjectRef<Platform::Ui::Text> TapInstructionText;

    void Setup(std::shared_ptr<Haptics::IHapticsController> hapticsController,
               std::shared_ptr<PlayerProfile::IPlayerProfileController> playerProfileController,
               std::shared_ptr<Gameplay::Tasks::ITaskController> taskController,
               std::shared_ptr<Gameplay::Tasks::ITasksAnalyticsController> tasksAnalyticsController,
               std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
               std::shared_ptr<PlayerLevel::IPlayerLevelFlowController> playerLevelFlowController,
               std::shared_ptr<Gameplay::Tasks::ITaskCompletionFlowController> taskCompletionFlowController,
               std::shared_ptr<VisualEffects::IEffectSpawner> effectSpawner = nullptr,
               std::shared_ptr<PlayerResources::IResourceManager> resourceManager = nullptr,
               std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager = nullptr,
               std::shared_ptr<Gameplay::PromptTutorial::ITutorial> tutorial = nullptr,
               std::shared_ptr<Quillmoor::UI::IInfoManager> infoManager = nullptr);
    // Every service but the task controller may be missing; what needs one is skipped without it.
    using InjectMethod =
        Platform::Di::InjectMethod<&VisualProgressionViewer::Setup,
                                   Platform::Di::Optional<Haptics::IHapticsController>,
                                   Platform::Di::Optional<PlayerProfile::IPlayerProfileController>,
                                   Platform::Di::Optional<Gameplay::Tasks::ITaskController>,
                                   Platform::Di::Optional<Gameplay::Tasks::ITasksAnalyticsController>,
                                   Platform::Di::Optional<Items::IItemSettingsAggregate>,
                                   Platform::Di::Optional<PlayerLevel::IPlayerLevelFlowController>,
                                   Platform::Di::Optional<Gameplay::Tasks::ITaskCompletionFlowController>,
                                   Platform::Di::Optional<VisualEffects::IEffectSpawner>,
                                   Platform::Di::Optional<PlayerResources::IResourceManager>,
                                   Platform::Di::Optional<Gameplay::Tasks::ITaskManager>,
                                   Platform::Di::Optional<Gameplay::PromptTutorial::ITutorial>,
                                   Platform::Di::Optional<Quillmoor::UI::IInfoManager>>;

    // The i-th piece of `picture` in depth-first order (the root not counted, inactive branches skipped)
    // belongs to the chain's task of level i: it is opaque when that task is completed or i is
    // `overrideComplete` (-1 for none), transparent otherwise.
    static void MatchVisualsToState(const Gameplay::Tasks::ITaskController& taskController,
                                    std::string_view chainType, Platform::Engine::GameObject& picture,
                                    int32_t overrideComplete);
    // Every active piece under `picture` opaque.
    static void RevealAll(Platform::Engine::GameObject& picture);

    // Plays the reveal of the claimed task, then completes and pays it; the chain's last task ends only
    // after the celebration. A chain without its picture, or without a piece for the level, is completed
    // without the reveal.
    [[nodiscard]] Platform::Async::Task<> SetupAndLaunch(std::shared_ptr<Gameplay::Tasks::TaskData> task,
                                                         Platform::Async::CancellationToken ct);

    // The picture of the chain under TaskVisualParent, every direct child transparent; false without one.
    bool LoadVisuals(std::string_view chainType);
    // A flyer of the item (the coins picture for none) aimed at the piece `targetUnlock`.
    void LoadFlyer(const std::shared_ptr<const Gameplay::Data::ItemData>& item);
    // Ends at the first click on any button of the viewer.
    [[nodiscard]] Platform::Async::Task<> WaitForScreenTap();
    [[nodiscard]] Platform::Async::Task<> HideFlyers();
    // One after another, 1.11 s apart; only the last lights the piece.
    [[nodiscard]] Platform::Async::Task<> AnimateFlyers();
    // Enlarges the picture about its piece `targetUnlock`, kept inside the area it covered.
    [[nodiscard]] Platform::Async::Task<> Zoom(Platform::Ui::RectTransform& picture, float zoomAmount);
    [[nodiscard]] Platform::Async::Task<> ZoomOut(Platform::Ui::RectTransform& picture);
    void ClearFlyers();

    // The pivot that zooms `picture` onto `piece`: the piece's place in it, kept m..1-m with m = 0.5 / zoom.
    [[nodiscard]] static Platform::Engine::Vector2 ZoomPivot(const Platform::Ui::RectTransform& picture,
                                                             const Platform::Engine::Transform& piece,
                                                             float zoomAmount);

    // True from the celebration's start until its end.
    [[nodiscard]] bool Celebrating() const { return celebrating_; }

private:
    // The play button shows again unless the tutorial hides it.
    void RestorePlayButton();
    // The reveal's tail after the picture: the flight to the bar, the completion's conversation, the list
    // and the celebration of a finished chain.
    Platform::Async::Task<> FinishReveal(std::shared_ptr<Gameplay::Tasks::TaskData> task, bool last,
                                         Platform::Async::CancellationToken ct);
    // The finished chain's celebration; the chain bar and the reward object come back on every way out.
    Platform::Async::Task<> Celebrate(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> CelebrationSteps(Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Engine::Vector3 ViewportToWorld(float x, float y) const;
    Platform::Async::Task<> Fade(bool fadeIn);

    bool celebrating_ = false;
    std::shared_ptr<Haptics::IHapticsController> hapticsController;
    std::shared_ptr<PlayerProfile::IPlayerProfileController> playerProfileController;
    std::shared_ptr<Gameplay::Tasks::ITaskController> taskController;
    std::shared_ptr<Gameplay::Tasks::ITasksAnalyticsController> tasksAnalyticsController;
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate;
    std::shared_ptr<PlayerLevel::IPlayerLevelFlowController> playerLevelFlowController;
    std::shared_ptr<Gameplay::Tasks::ITaskCompletionFlowController> taskCompletionFlowController;
    // Handed to each flyer for its smoke and shine.
    std::shared_ptr<VisualEffects::IEffectSpawner> effectSpawner;
    // The coins picture of an item the catalogue does not know.
    std::shared_ptr<PlayerResources::IResourceManager> resourceManager;
    // The pictures of the chains and their progress; completes the task when no task screen is there.
    std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager;
    // The first-time tutorial may keep the task screen's play button hidden.
    std::shared_ptr<Gameplay::PromptTutorial::ITutorial> tutorial;
    // The main screen: the flyers' item pictures, its play button and the way back to the board.
    std::shared_ptr<Quillmoor::UI::IInfoManager> infoManager;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
