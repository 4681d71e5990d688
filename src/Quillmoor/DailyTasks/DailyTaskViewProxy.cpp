/*
 * Forwards each call to the last registered card through a weak reference, and answers with a
 * finished task or the middle of the screen when that reference reads null.
 */
#include "Quillmoor/DailyTasks/DailyTaskViewProxy.h"

#include <utility>

#include "Platform/Engine/Screen.h"
#include "Quillmoor/DailyTasks/DailyTaskPresenter.h"

namespace Tarnwick::Quillmoor::DailyTasks {

// A later card simply replaces the earlier one; nothing has to unregister, since the reference
// empties itself.
void DailyTaskViewProxy::RegisterInstance(DailyTaskPresenter& card) {
    proxy = &card;
}

Platform::Async::Task<> DailyTaskViewProxy::PartTaskCompleted(std::string dailyTaskId, std::string taskId) {
    if (auto* card = proxy.Get()) {
        return card->PartTaskCompleted(std::move(dailyTaskId), std::move(taskId));
    }
    return Platform::Async::Task<>::CompletedTask();
}

Platform::Async::Task<> DailyTaskViewProxy::DailyTaskCompleted(Rewards rewards,
                                                               Platform::Async::CancellationToken ct) {
    if (auto* card = proxy.Get()) {
        return card->DailyTaskCompleted(std::move(rewards), std::move(ct));
    }
    return Platform::Async::Task<>::CompletedTask();
}

Platform::Engine::Vector3 DailyTaskViewProxy::GetTaskUIPosition() const {
    if (const auto* card = proxy.Get()) {
        return card->GetTaskUIPosition();
    }
    // The cast comes before the halving, so an odd width keeps its half: 1081 gives 540.5.
    return {static_cast<float>(Platform::Engine::Screen::Width()) * 0.5F,
            static_cast<float>(Platform::Engine::Screen::Height()) * 0.5F, 0.0F};
}

}  // namespace Tarnwick::Quillmoor::DailyTasks
