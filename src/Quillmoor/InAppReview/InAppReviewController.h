/*
 * Declares the controller that sits between the game's signals, the idle-time callback and the
 * review dialogs. Triggers only set a flag, and Handle later decides whether to spend it, so a
 * signal never opens a dialog by itself. The query methods are const and separate from the running
 * methods, which lets tools inspect the state without moving the flow on. Collaborators are
 * forward-declared here and included in full by the implementation.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowIdleHandler.h"
#include "Quillmoor/InAppReview/IInAppReviewController.h"
#include "Quillmoor/InAppReview/InAppReviewCooldownType.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::ApplicationFlow {
class IApplicationFlowController;
}
namespace Tarnwick::Quillmoor::Diagnostics {
class IDiagnosticsController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::PlayerResources {
class IPlayerResourceProvider;
}

namespace Tarnwick::Quillmoor::InAppReview {

class IInAppReviewConfig;
class IInAppReviewPlatform;
class IReadOnlyInAppReviewSave;

// Schedules the store-review flow on its triggers and runs it at the next idle point when the player is
// eligible: the mood check, then the review or feedback request, each outcome saved.
class InAppReviewController final : public IInAppReviewController,
                                    public ApplicationFlow::IApplicationFlowIdleHandler,
                                    public Platform::Di::IInitializable,
                                    public Platform::IDisposable,
                                    public std::enable_shared_from_this<InAppReviewController> {
public:
    using Interfaces =
        Platform::Di::Interfaces<IInAppReviewController, ApplicationFlow::IApplicationFlowIdleHandler,
                                 Platform::Di::IInitializable, Platform::IDisposable>;
    using Inject =
        Platform::Di::Inject<Platform::Di::Optional<IInAppReviewPlatform>, IInAppReviewConfig,
                             ApplicationFlow::IApplicationFlowController, Tarnwick::UI::IUIRootController,
                             PlayerResources::IPlayerResourceProvider, GameSave::IGameSaveController,
                             Time::ITimeController, Diagnostics::IDiagnosticsController,
                             Platform::Async::CancellationToken>;
    using Eligibility = std::pair<bool, Tarnwick::Common::Option<std::string>>;

    // The parameter order has to match the Inject list above, where the platform is the one
    // dependency marked optional.
    InAppReviewController(
        std::shared_ptr<IInAppReviewPlatform> inAppReviewPlatform,
        std::shared_ptr<const IInAppReviewConfig> inAppReviewConfig,
        std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController,
        std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
        std::shared_ptr<PlayerResources::IPlayerResourceProvider> playerResourceProvider,
        std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
        std::shared_ptr<Time::ITimeController> timeController,
        std::shared_ptr<Diagnostics::IDiagnosticsController> diagnosticsController,
        std::shared_ptr<Platform::Async::CancellationToken> cancellationToken);
    // Does not unregister the idle handler; Dispose has to be called for that.
    ~InAppReviewController() override;
    InAppReviewController(const InAppReviewController&) = delete;
    InAppReviewController& operator=(const InAppReviewController&) = delete;

    // Raised whenever a waiting flow stops waiting, both on cancel and just before a run starts,
    // so a listener cannot take it as proof of a cancellation.
    [[nodiscard]] Platform::Event<>& SchedulingCancelled() override { return schedulingCancelled_; }
    void HandleTaskCompleted(const Gameplay::Tasks::TaskCompletedSignal& payload) override;
    // Several triggers before the next idle point collapse into one run, because the schedule is a
    // flag and not a count. Eligibility is not looked at here.
    void ScheduleInAppReviewFlow() override { isFlowScheduled = true; }
    void CancelInAppReviewFlow() override;
    void HandlePlayerLevelUp(const PlayerLevel::PlayerLevelUpSignal& payload) override;

    void Initialize() override;
    void Dispose() override;
    // Completes at once when nothing is scheduled or the player is not eligible; otherwise the
    // task lasts until the player has finished the dialogs.
    Platform::Async::Task<> Handle(Platform::Async::CancellationToken ct) override;

    [[nodiscard]] bool IsScheduled() const { return isFlowScheduled; }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IReadOnlyInAppReviewSave>> InAppReviewSave()
        const;
    // The second value is set only when the first is false and holds the reason of the first check
    // that failed.
    [[nodiscard]] Eligibility IsEligibleToRunInAppReviewFlow() const;
    // Can lie in the past: it tells when the last wait ends, not whether one is still running.
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> GetCooldownEndTime() const;
    [[nodiscard]] Platform::TimeSpan GetCooldownDuration(InAppReviewCooldownType cooldownType) const;

    // Checks eligibility but not the schedule, so a direct call can start a flow that no trigger
    // asked for.
    [[nodiscard]] Platform::Async::Task<> TryRunInAppReviewFlow(Platform::Async::CancellationToken ct);
    // Skips both the schedule and the eligibility check and still counts as a showing in the save.
    [[nodiscard]] Platform::Async::Task<> RunInAppReviewFlow(Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> RunInAppReviewRequestReviewFlow(
        Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> RunInAppReviewRequestFeedbackFlow(
        Platform::Async::CancellationToken ct);
    // Logs a warning and returns when there is no review platform.
    void RateReview();

private:
    // The wait starts at the time of this call, so it belongs after the player's answer.
    void SetCooldown(InAppReviewCooldownType cooldownType);

    std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController;
    std::shared_ptr<PlayerResources::IPlayerResourceProvider> playerResourceProvider;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController;
    std::shared_ptr<Time::ITimeController> timeController;
    // May be null, unlike the save, clock and energy providers, which are used without a check.
    std::shared_ptr<Diagnostics::IDiagnosticsController> diagnosticsController;
    // Held by value and passed to the store request, while the dialogs use the token given to
    // Handle.
    Platform::Async::CancellationToken cancellationToken;
    std::shared_ptr<const IInAppReviewConfig> inAppReviewConfig;
    Tarnwick::Common::Option<std::shared_ptr<IInAppReviewPlatform>> inAppReviewPlatform;
    // Lives in memory only: a flow still waiting when the controller is destroyed is not carried
    // over, whereas counts and cooldowns are in the save.
    bool isFlowScheduled = false;
    Platform::Event<> schedulingCancelled_;
    // Remembers that registration took place, so that Initialize and Dispose can be repeated and
    // Dispose removes only what was added.
    bool registeredIdleHandler_ = false;
};

}  // namespace Tarnwick::Quillmoor::InAppReview
