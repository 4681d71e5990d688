/*
 * Both presentations ignore their arguments and hand back an already completed task, so a caller
 * awaiting them goes straight on and the cancellation token has nothing to stop.
 */
#include "Quillmoor/DailyTasks/ImmediateDailyTaskViewController.h"

#include "Platform/Engine/Screen.h"

namespace Tarnwick::Quillmoor::DailyTasks {

Platform::Async::Task<> ImmediateDailyTaskViewController::PartTaskCompleted(std::string /*dailyTaskId*/,
                                                                            std::string /*taskId*/) {
    return Platform::Async::Task<>::CompletedTask();
}

Platform::Async::Task<> ImmediateDailyTaskViewController::DailyTaskCompleted(
    Rewards /*rewards*/, Platform::Async::CancellationToken /*ct*/) {
    return Platform::Async::Task<>::CompletedTask();
}

// Halves the current screen size on each call, so a resize is followed: 1080 x 1920 gives (540,
// 960, 0).
Platform::Engine::Vector3 ImmediateDailyTaskViewController::GetTaskUIPosition() const {
    return {static_cast<float>(Platform::Engine::Screen::Width()) * 0.5F,
            static_cast<float>(Platform::Engine::Screen::Height()) * 0.5F, 0.0F};
}

}  // namespace Tarnwick::Quillmoor::DailyTasks
