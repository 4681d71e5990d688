#pragma once

#include <memory>
#include <optional>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Tween/AnimationCurve.h"
#include "Quillmoor/UI/Core/PresentableBase.h"
#include "Quillmoor/UI/IInfoManager.h"

class SimpleResourcePresenter;

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Platform::Localization {
class Localize;
}
namespace Platform::Ui {
class Button;
class Image;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::Gameplay::Characters {
class CharacterAggregate;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class TaskChainAggregate;
class TaskData;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
}
namespace Tarnwick::Quillmoor::PlayerResources {
class IResourceManager;
}
namespace Tarnwick::Quillmoor::UI {
class UIController;
}  // namespace Tarnwick::Quillmoor::UI

namespace Tarnwick::Quillmoor::VisualProgression {

class TaskCompletePopup;

// What the flow hands the thank-you popup. OnReadyToExit and the creator-material widget are shared with
// the caller's copy, so it can read them right after showing the popup.
class TaskCompletePopupPayload {
public:
    // A payload needs its task and the flow's awaitable; presenting without one fails.
    TaskCompletePopupPayload();
    TaskCompletePopupPayload(std::shared_ptr<Gameplay::Tasks::TaskData> task,
                             Platform::Async::Task<> waitForFinish);

    [[nodiscard]] const std::shared_ptr<Gameplay::Tasks::TaskData>& Task() const { return task_; }
    [[nodiscard]] const Platform::Async::Task<>& WaitForFinish() const { return waitForFinish_; }
    // Completes when the player has tapped; set when the popup is presented.
    [[nodiscard]] std::optional<Platform::Async::Task<>> OnReadyToExit() const {
        return shared_->onReadyToExit;
    }
    [[nodiscard]] SimpleResourcePresenter* CreatorCurrencyResourcePresenter() const {
        return shared_->creatorCurrency;
    }

private:
    friend class TaskCompletePopup;
    struct Shared {
        std::optional<Platform::Async::Task<>> onReadyToExit;
        SimpleResourcePresenter* creatorCurrency = nullptr;
    };

    std::shared_ptr<Gameplay::Tasks::TaskData> task_;
    Platform::Async::Task<> waitForFinish_;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

// "TaskCompletion": the character thanks the player for a claimed task. The wanted items fly from the
// player's house into the character's, the rewards and the character slide in, then a tap lets the flow
// go on; the popup closes once the flow's WaitForFinish has completed.
class TaskCompletePopup : public PresentableBase<TaskCompletePopupPayload> {
public:
    using Payload = TaskCompletePopupPayload;
    using TaskPtr = std::shared_ptr<Gameplay::Tasks::TaskData>;

    static constexpr const char* PopupName = "TaskCompletion";
    static constexpr const char* ThanksTextMissing = "Thanks text is null in ";
    static constexpr const char* AnimateInFailed =
        "Something went wrong when trying to animate TaskCompletePopup in";
    // Taps count only this long after the animation has ended.
    static constexpr double TapGuardSeconds = 0.5;
    static constexpr float FlyTime = 0.93F;
    static constexpr float FlightSpacing = 0.28F;

    Platform::Engine::ObjectRef<Platform::Engine::GameObject> BottomContent;
    Platform::Engine::ObjectRef<Platform::Localization::Localize> thankText;
    Platform::Engine::ObjectRef<Platform::Ui::Image> characterImage;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> rewardTray;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> itemTray;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> speechBubble;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> InfoContinueText;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> rewardsPosition;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> house1;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> house2;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> itemSpawnPos;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> itemEndLocationPos;
    Platform::Engine::ObjectRef<Platform::Ui::Text> titleText;
    // The full-screen tap target; its clicks are ScreenTapped.
    Platform::Engine::ObjectRef<Platform::Ui::Button> TapArea;
    Platform::Tween::AnimationCurve linearInCurve = Platform::Tween::AnimationCurve::Linear(0, 0, 1, 1);
    // On: the request variant (no animation, the wanted items shown).
    bool presentingMode = false;

    void Setup(std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
               std::shared_ptr<Gameplay::Characters::CharacterAggregate> characterAggregate,
               std::shared_ptr<UI::UIController> uiController,
               std::shared_ptr<Gameplay::Tasks::TaskChainAggregate> taskChainAggregate,
               std::shared_ptr<Platform::Async::CancellationToken> cancellationToken,
               std::shared_ptr<PlayerResources::IResourceManager> resources = nullptr,
               std::shared_ptr<Quillmoor::UI::IInfoManager> infoManager = nullptr);
    using InjectMethod = Platform::Di::InjectMethod<
        &TaskCompletePopup::Setup, Platform::Di::Optional<Items::IItemSettingsAggregate>,
        Platform::Di::Optional<Gameplay::Characters::CharacterAggregate>,
        Platform::Di::Optional<UI::UIController>, Platform::Di::Optional<Gameplay::Tasks::TaskChainAggregate>,
        Platform::Di::Optional<Platform::Async::CancellationToken>,
        Platform::Di::Optional<PlayerResources::IResourceManager>,
        Platform::Di::Optional<Quillmoor::UI::IInfoManager>>;
    void InjectDependencies(Platform::Di::Container& container) override;

    using PresentableBase::Present;
    [[nodiscard]] Platform::Async::Task<> Present(const Payload& payload) override;
    void ScreenTapped();
    // While the popup waits for its tap the back button is that tap; it never hides the popup.
    void HandleAndroidBackButtonPressed() override { ScreenTapped(); }

    [[nodiscard]] bool IsAnimating() const { return animating; }
    [[nodiscard]] const TaskPtr& CurrentTask() const { return *currentTask; }

    void SetData(const Payload& payload);
    void ClearTray();
    void PopulateTray(const Gameplay::Tasks::TaskData& task);
    Platform::Engine::GameObject& SpawnItemObject(
        Platform::Engine::Transform& parent, const std::shared_ptr<const Gameplay::Data::ItemData>& item);
    [[nodiscard]] Platform::Async::Task<> Animate(TaskPtr task, Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> SpawnItemFromHouse1(
        std::shared_ptr<const Gameplay::Data::ItemData> item, float delay, float moveTime,
        Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> BounceHouse(Platform::Engine::Transform& house,
                                                      Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> AnimateCharacter(float duration,
                                                           Platform::Async::CancellationToken ct);
    void AnimateTapToContinueText(float duration, Platform::Async::CancellationToken ct, float delay);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] Platform::Async::CancellationToken Token() const;
    void AnimateIn();

    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate_;
    // The reward icons.
    std::shared_ptr<PlayerResources::IResourceManager> resources_;
    // Draws the item pictures of the boxes.
    std::shared_ptr<Quillmoor::UI::IInfoManager> infoManager_;
    std::shared_ptr<Gameplay::Characters::CharacterAggregate> characterAggregate_;
    std::shared_ptr<UI::UIController> uiController_;
    std::shared_ptr<Gameplay::Tasks::TaskChainAggregate> taskChainAggregate_;
    std::shared_ptr<Platform::Async::CancellationToken> cancellationToken_;

    Platform::Engine::RuntimeOnly<TaskPtr> currentTask;
    // Game-clock seconds (unscaled) of the last animation's end.
    double animationEndTime = -1e9;
    bool animating = false;
    float animDurationScale = 1;
    Platform::Engine::RuntimeOnly<std::optional<Platform::Async::TaskCompletionSource<>>>
        tapToContinuePressedPromise;
    Platform::Engine::RuntimeOnly<std::optional<Platform::Async::TaskCompletionSource<>>> readyToExitPromise;
    // Where the character and the hint rest; taken once, so a slide cut short does not move them.
    Platform::Engine::RuntimeOnly<std::optional<Platform::Engine::Vector2>> characterRest_;
    Platform::Engine::RuntimeOnly<std::optional<Platform::Engine::Vector2>> hintRest_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> tapListener_;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
