#pragma once

#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Lazy.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class ITaskManager;
class ITaskSettingsAggregate;

// The automation command "complete-task ID": completes the task ID as its claim does, its items taken off
// the board and every reward paid. A refusal is logged with its reason and the script goes on.
class CompleteTaskScriptCommand final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject =
        Platform::Di::Inject<Platform::Di::Lazy<ITaskManager>, Platform::Di::Lazy<ITaskSettingsAggregate>>;

    static constexpr const char* CommandName = "complete-task";

    CompleteTaskScriptCommand(Platform::Di::Lazy<ITaskManager> taskManager,
                              Platform::Di::Lazy<ITaskSettingsAggregate> taskSettings);
    ~CompleteTaskScriptCommand() override;
    CompleteTaskScriptCommand(const CompleteTaskScriptCommand&) = delete;
    CompleteTaskScriptCommand& operator=(const CompleteTaskScriptCommand&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    Platform::Di::Lazy<ITaskManager> taskManager_;
    Platform::Di::Lazy<ITaskSettingsAggregate> taskSettings_;
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
