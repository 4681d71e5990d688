#pragma once

#include <string>

#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Lazy.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class ITaskManager;
class ITaskSettingsAggregate;

// The automation commands that move a task along by its id:
// "start-task ID" starts the task as the game does when its chain reaches it;
// "complete-task ID" completes it as its claim does, its items taken off the board and every reward paid.
// An unknown id or a refusal is logged as a warning and the script goes on.
class TaskScriptCommands final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject =
        Platform::Di::Inject<Platform::Di::Lazy<ITaskManager>, Platform::Di::Lazy<ITaskSettingsAggregate>>;

    static constexpr const char* StartCommandName = "start-task";
    static constexpr const char* CompleteCommandName = "complete-task";

    TaskScriptCommands(Platform::Di::Lazy<ITaskManager> taskManager,
                       Platform::Di::Lazy<ITaskSettingsAggregate> taskSettings);
    ~TaskScriptCommands() override;
    TaskScriptCommands(const TaskScriptCommands&) = delete;
    TaskScriptCommands& operator=(const TaskScriptCommands&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    void StartTask(const std::string& id);
    void CompleteTask(const std::string& id);

    Platform::Di::Lazy<ITaskManager> taskManager_;
    Platform::Di::Lazy<ITaskSettingsAggregate> taskSettings_;
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
