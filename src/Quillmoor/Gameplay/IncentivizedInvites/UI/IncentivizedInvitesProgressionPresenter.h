/*
 * Declares the view that shows progress towards an invite reward and lets the player claim it. The
 * public references are the widgets it drives, and the services arrive through injection before
 * the view is enabled. Enabling starts the refresh flow and subscribes to the buttons and the
 * claim signal; disabling drops those subscriptions. One tier, held in settings_, ties the slider
 * range, the reward text and the user count together.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInjectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesRewardModel.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesRewardSettings.h"

namespace Platform::Di {
class SignalBus;
}
namespace Platform::Localization {
class LocalizationParamsManager;
}
namespace Tarnwick::Quillmoor::Social {
class IGetSocialController;
}
namespace Tarnwick::Quillmoor::UI {
class ResourceHeaderPresenter;
class UIController;
}  // namespace Tarnwick::Quillmoor::UI
namespace Tarnwick::Quillmoor::VisualEffects {
class IEffectSpawner;
}

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {
class IncentivizedInvitesAggregate;
class IncentivizedInvitesController;
}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI {

// Values are separate bits, so a state can be tested with HasFlag. None hides both buttons, which
// is used while a claim is being animated.
enum class RewardButtons : uint8_t { None = 0, Info = 1, Claim = 2 };

// Claim (2) tested for Info (1) gives 2 & 1 = 0, so false. Testing for None is false for every
// state, since nothing is left after the mask.
[[nodiscard]] constexpr bool HasFlag(RewardButtons state, RewardButtons flag) {
    return (static_cast<uint8_t>(state) & static_cast<uint8_t>(flag)) != 0;
}

// The bar towards the next invite reward: its users, its energy and a claim or info button. Each time it
// shows it asks the invite service for new referred users and counts them; a claim flies the energy to
// the header, announces it, and moves on to the next tier or shrinks away after the last.
class IncentivizedInvitesProgressionPresenter : public Platform::Engine::Component,
                                                public Platform::Di::IInjectable {
public:
    // Filled with the users counted so far and the slider's maximum, for example "2/5".
    static constexpr const char* ProgressFormat = "{0}/{1}";

    // Widget references may stay unassigned: each is tested before use, and the step that needs it
    // is skipped or replaced.
    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> ProgressBarCanvasGroup;
    Platform::Engine::ObjectRef<Platform::Ui::Slider> ProgressSlider;
    Platform::Engine::ObjectRef<Platform::Ui::Text> ProgressBarText;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> RewardContainer;
    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> RewardContainerCanvasGroup;
    // Serves as the starting point of the energy flyer; the view's own centre stands in for it.
    Platform::Engine::ObjectRef<Platform::Ui::Image> RewardIcon;
    Platform::Engine::ObjectRef<Platform::Localization::LocalizationParamsManager> RewardText;
    // When false the info button stays hidden even in the Info state; the claim button is not
    // affected.
    bool ShouldDisplayInfoButton = true;
    Platform::Engine::ObjectRef<Platform::Ui::Button> RewardInfoButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> RewardClaimButton;
    // Switched on and off by the notification sequence around each announcement.
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> CompleteNotification;
    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> CompleteNotificationCanvasGroup;
    Platform::Engine::ObjectRef<Platform::Localization::LocalizationParamsManager> CompleteNotificationText;

    IncentivizedInvitesProgressionPresenter() = default;
    IncentivizedInvitesProgressionPresenter(const IncentivizedInvitesProgressionPresenter&) = default;
    IncentivizedInvitesProgressionPresenter& operator=(const IncentivizedInvitesProgressionPresenter&) =
        delete;

    // Has to run before the view is enabled. The effect spawner may be left out; a claim then
    // plays without the flyer.
    void Inject(std::shared_ptr<IncentivizedInvitesAggregate> aggregate,
                std::shared_ptr<Social::IGetSocialController> getSocialController,
                std::shared_ptr<IncentivizedInvitesController> controller,
                std::shared_ptr<Platform::Di::SignalBus> signalBus,
                std::shared_ptr<Quillmoor::UI::UIController> uiController,
                std::shared_ptr<VisualEffects::IEffectSpawner> effects = nullptr);
    void InjectDependencies(Platform::Di::Container& container) override;

    // Counted users beyond those the claimed tiers took, at most the shown tier's need.
    [[nodiscard]] int32_t UsersTowardsCurrentReward() const;
    // Empty when there is no further tier. The reference points into the view and changes with the
    // next tier shown.
    [[nodiscard]] const Tarnwick::Common::Option<IncentivizedInvitesRewardSettings>& ShownReward() const {
        return *settings_;
    }
    // Takes effect at once, without animation. An empty option hides the whole view.
    void SetRewardToDisplay(const Tarnwick::Common::Option<IncentivizedInvitesRewardSettings>& settings);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AttachListeners();
    void DetachListeners();
    // Both flows take the view's destroy token and also check that the view still exists, because
    // some of their waits do not use the token.
    [[nodiscard]] Platform::Async::Task<> Refresh(Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> VisualiseRewardClaiming(
        std::shared_ptr<const IncentivizedInvitesRewardModel> reward, Platform::Async::CancellationToken ct);
    void Initialize();
    // Sets range, value and text together; the range must be current before any text is written.
    void InitializeSlider(int32_t required, int32_t value);
    void InitializeReward();
    void SetRewardText(int32_t value);
    void SetClaimButtonState(bool canClaimReward);
    // The one place that shows or hides the two buttons; SetClaimButtonState goes through it.
    void SetButtonsState(RewardButtons state);
    void SetProgressBarValue(float value);
    void SetProgressBarText(int32_t value);
    // Changes the bar and its text, not the buttons; callers update those once the tween is done.
    [[nodiscard]] Platform::Tween::Tween AnimateProgressBar(int32_t value);
    // Switches this view's own object, with a shrink when hiding, unlike the engine's SetActive on
    // the object.
    [[nodiscard]] Platform::Async::Task<> SetActive(bool active);
    [[nodiscard]] Platform::Async::Task<> FadeProgressBarAndReward(bool active,
                                                                   Platform::Async::CancellationToken ct);
    // The returned sequence covers showing, holding and hiding, so awaiting it means the note is
    // gone again.
    [[nodiscard]] Platform::Tween::Sequence ShowNotificationText(int32_t value);
    void ClaimReward();
    void OpenRewardPopup();
    // May return null when no header is found.
    [[nodiscard]] Quillmoor::UI::ResourceHeaderPresenter* ResourceHeader();

    Platform::Engine::RuntimeOnly<std::shared_ptr<IncentivizedInvitesAggregate>> aggregate_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<Social::IGetSocialController>> getSocialController_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<IncentivizedInvitesController>> controller_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<Platform::Di::SignalBus>> signalBus_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<Quillmoor::UI::UIController>> uiController_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<VisualEffects::IEffectSpawner>> effects_;
    // The tier on display, which can lag behind the aggregate while a claim is still being
    // animated.
    Platform::Engine::RuntimeOnly<Tarnwick::Common::Option<IncentivizedInvitesRewardSettings>> settings_;
    // Found on first use and kept as a reference that empties when the header is destroyed.
    Platform::Engine::RuntimeOnly<Platform::Engine::ObjectRef<Quillmoor::UI::ResourceHeaderPresenter>>
        header_;
    // The three callbacks capture this, so they must not stay subscribed once the view is
    // disabled.
    Platform::Engine::RuntimeOnly<Platform::Subscription> claimClicked_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> infoClicked_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> rewardClaimed_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI
