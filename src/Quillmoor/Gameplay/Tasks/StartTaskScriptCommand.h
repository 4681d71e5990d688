#pragma once

#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Lazy.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class ITaskManager;
class ITaskSettingsAggregate;

// The automation command "start-task ID": starts the task ID as the game does when its chain reaches it.
// An unknown id is logged as a warning and the script goes on.
class StartTaskScriptCommand final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject =
        Platform::Di::Inject<Platform::Di::Lazy<ITaskManager>, Platform::Di::Lazy<ITaskSettingsAggregate>>;

    static constexpr const char* CommandName = "start-task";

    StartTaskScriptCommand(Platform::Di::Lazy<ITaskManager> taskManager,
                           Platform::Di::Lazy<ITaskSettingsAggregate> taskSettings);
    ~StartTaskScriptCommand() override;
    StartTaskScriptCommand(const StartTaskScriptCommand&) = delete;
    StartTaskScriptCommand& operator=(const StartTaskScriptCommand&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    Platform::Di::Lazy<ITaskManager> taskManager_;
    Platform::Di::Lazy<ITaskSettingsAggregate> taskSettings_;
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
