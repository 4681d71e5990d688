/*
 * Lets the debug menu drive the in-app review by forwarding its actions to the game's concrete
 * controller. The cooldown and blocker texts are worked out from that controller's state at each
 * call, so nothing is cached here. Clearing the record goes through the game save instead.
 */
#include "Quillmoor/InAppReview/Cheats/InAppReviewDebugControl.h"

#include <stdexcept>
#include <utility>

#include "Platform/Async/Forget.h"
#include "Quillmoor/GameSave/Commands/InAppReview/ClearInAppReviewSaveCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/InAppReview/InAppReviewController.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::InAppReview {

namespace {

// Fails at construction and not at the first button press. A null controller throws as well, since
// casting a null pointer gives null.
std::shared_ptr<InAppReviewController> Concrete(const std::shared_ptr<IInAppReviewController>& controller) {
    auto concrete = std::dynamic_pointer_cast<InAppReviewController>(controller);
    if (!concrete) {
        throw std::logic_error("The in-app review debug control needs the game's InAppReviewController");
    }
    return concrete;
}

}  // namespace

// Without an injected token the control uses a default-constructed one, so both run actions have a
// token to pass on.
InAppReviewDebugControl::InAppReviewDebugControl(
    const std::shared_ptr<IInAppReviewController>& inAppReviewController,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<Time::ITimeController> timeController,
    const std::shared_ptr<Platform::Async::CancellationToken>& cancellationToken)
    : inAppReviewController(Concrete(inAppReviewController)),
      gameSaveController(std::move(gameSaveController)),
      timeController(std::move(timeController)),
      cancellationToken(cancellationToken ? *cancellationToken : Platform::Async::CancellationToken()) {}

void InAppReviewDebugControl::ScheduleInAppReviewFlow() {
    inAppReviewController->ScheduleInAppReviewFlow();
}

void InAppReviewDebugControl::CancelInAppReviewFlow() {
    // Clears the flag and tells whoever waits to schedule it (the purchase trigger).
    inAppReviewController->CancelInAppReviewFlow();
}

void InAppReviewDebugControl::ForceRunInAppReviewFlow() {
    // The menu's call returns at once; the flow goes on under the control's token.
    Platform::Async::Forget(inAppReviewController->RunInAppReviewFlow(cancellationToken));
}

void InAppReviewDebugControl::TryRunInAppReviewFlow() {
    Platform::Async::Forget(inAppReviewController->TryRunInAppReviewFlow(cancellationToken));
}

void InAppReviewDebugControl::ClearSave() {
    GameSave::General::Commands::InAppReview::ClearInAppReviewSaveCommand command;
    gameSaveController->ModifySave(command, true);
}

bool InAppReviewDebugControl::IsScheduled() const {
    return inAppReviewController->IsScheduled();
}

// Takes the end times in the order the controller gives them and returns the first that still lies
// ahead. With ends five minutes ago and three hours from now, the first leaves minus five minutes
// and is skipped, and the result is three hours. An end exactly now counts as over, and with no
// end ahead the result is zero.
Platform::TimeSpan InAppReviewDebugControl::GetCooldownDuration() const {
    for (const Platform::DateTime& end : inAppReviewController->GetCooldownEndTime()) {
        const Platform::TimeSpan left = end - timeController->CurrentUtc();
        if (left > Platform::TimeSpan()) {
            return left;
        }
    }
    return {};
}

std::string InAppReviewDebugControl::GetBlockerReason() const {
    // The second part of the result holds the reason; when it is empty the text is "None".
    return inAppReviewController->IsEligibleToRunInAppReviewFlow().second.GetOrElse("None");
}

}  // namespace Tarnwick::Quillmoor::InAppReview
