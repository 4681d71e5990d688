/*
 * Answers each asynchronous call with a task that is already complete, so callers can await these
 * flows just as they do with the SDK, without waiting and without a cancellation to handle.
 */
#include "Quillmoor/Facebook/DesktopFacebookController.h"

namespace Tarnwick::Quillmoor::Facebook {

Platform::Async::Task<> DesktopFacebookController::ShowLogInFlow(Platform::Async::CancellationToken /*ct*/) {
    return Platform::Async::Task<>::CompletedTask();
}

Platform::Async::Task<> DesktopFacebookController::LogOut(Platform::Async::CancellationToken /*ct*/) {
    return Platform::Async::Task<>::CompletedTask();
}

Platform::Async::Task<std::vector<std::string>> DesktopFacebookController::GetFriendIDs(
    Platform::Async::CancellationToken /*ct*/) {
    // An empty list, so a loop over the friends simply does nothing.
    return Platform::Async::Task<std::vector<std::string>>::FromResult({});
}

Platform::Async::Task<Tarnwick::Common::Option<Platform::Ui::SpritePtr>>
DesktopFacebookController::GetFriendPicture(std::string /*friendID*/,
                                            Platform::Async::CancellationToken /*ct*/) {
    // An empty option stands for "no picture", the same answer the SDK-backed controller gives
    // when no texture arrives.
    return Platform::Async::Task<Tarnwick::Common::Option<Platform::Ui::SpritePtr>>::FromResult({});
}

}  // namespace Tarnwick::Quillmoor::Facebook
