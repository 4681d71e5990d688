/*
 * Declares the debug menu's handle on the in-app review. The container finds it both as a general
 * debug control and as the review's own kind, while its work goes to the review controller, the
 * game save and the clock it is given. The actions return nothing, so their effect is read back
 * through the three state queries.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/InAppReview/Cheats/IInAppReviewDebugControl.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}

namespace Tarnwick::Quillmoor::InAppReview {

class IInAppReviewController;
class InAppReviewController;

// Works on the review controller of this game; any other controller class is a programming error.
class InAppReviewDebugControl final : public IInAppReviewDebugControl {
public:
    using Interfaces = Platform::Di::Interfaces<DebugSystem::IDebugControl, IInAppReviewDebugControl>;
    using Inject = Platform::Di::Inject<IInAppReviewController, GameSave::IGameSaveController,
                                        Time::ITimeController, Platform::Async::CancellationToken>;

    // Takes the controller by its interface, as the container binds it, and throws
    // std::logic_error when it is not an InAppReviewController.
    InAppReviewDebugControl(const std::shared_ptr<IInAppReviewController>& inAppReviewController,
                            std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                            std::shared_ptr<Time::ITimeController> timeController,
                            const std::shared_ptr<Platform::Async::CancellationToken>& cancellationToken);

    // Shown as the view's title.
    [[nodiscard]] std::string Name() const override { return "In-App Review Debug Utility"; }
    void ScheduleInAppReviewFlow() override;
    void CancelInAppReviewFlow() override;
    void ForceRunInAppReviewFlow() override;
    void TryRunInAppReviewFlow() override;
    void ClearSave() override;
    [[nodiscard]] bool IsScheduled() const override;
    [[nodiscard]] Platform::TimeSpan GetCooldownDuration() const override;
    [[nodiscard]] std::string GetBlockerReason() const override;

private:
    // Held as the concrete class because running the flow and reading its schedule, cooldown and
    // eligibility are not part of IInAppReviewController.
    std::shared_ptr<InAppReviewController> inAppReviewController;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController;
    std::shared_ptr<Time::ITimeController> timeController;
    // A copy of the injected token, handed to both the forced and the eligible run.
    Platform::Async::CancellationToken cancellationToken;
};

}  // namespace Tarnwick::Quillmoor::InAppReview
