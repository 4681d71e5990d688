#pragma once

#include <string>

#include "Platform/Di/Interfaces.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/DailyTasks/IDailyTaskViewController.h"

namespace Tarnwick::Quillmoor::DailyTasks {

class DailyTaskPresenter;

// What the daily controller talks to: the card shown last, for as long as it lives. With no live card
// both presentations are done at once and the flyers start at the panel's centre.
class DailyTaskViewProxy final : public IDailyTaskViewController {
public:
    using Interfaces = Platform::Di::Interfaces<IDailyTaskViewController>;

    void RegisterInstance(DailyTaskPresenter& card);
    // Null once the registered card is gone.
    [[nodiscard]] DailyTaskPresenter* Current() const { return proxy.Get(); }

    Platform::Async::Task<> PartTaskCompleted(std::string dailyTaskId, std::string taskId) override;
    Platform::Async::Task<> DailyTaskCompleted(Rewards rewards,
                                               Platform::Async::CancellationToken ct) override;
    [[nodiscard]] Platform::Engine::Vector3 GetTaskUIPosition() const override;

private:
    // Weak: it reads as null once the card is destroyed.
    Platform::Engine::ObjectRef<DailyTaskPresenter> proxy;
};

}  // namespace Tarnwick::Quillmoor::DailyTasks
