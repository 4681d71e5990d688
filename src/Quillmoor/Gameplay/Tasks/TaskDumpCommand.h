#pragma once

#include <memory>
#include <string>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Lazy.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class ITaskController;
class ITaskManager;
class ITaskSettingsAggregate;

// The automation command "dump-tasks [FILE]": {"chains": [{"type", "ids" (by level), "looping"}]}, the
// chains in order of first appearance; "loaded"; "active": [{"id", "chain", "accepted", "completions"}] in
// save order, each with "itemsGot", "wanted" (count) and "completable" (checked against the board without
// check marks); "blocked": the ids of the blocked active tasks; "completableTasks": the ids of the
// completable tasks in order. The catalogue and the save are read when a dump asks for them, not before.
class TaskDumpCommand final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject =
        Platform::Di::Inject<Platform::Di::Lazy<ITaskSettingsAggregate>, Platform::Di::Lazy<ITaskController>,
                             Platform::Di::Lazy<ITaskManager>>;

    static constexpr const char* CommandName = "dump-tasks";

    TaskDumpCommand(Platform::Di::Lazy<ITaskSettingsAggregate> taskSettings,
                    Platform::Di::Lazy<ITaskController> taskController,
                    Platform::Di::Lazy<ITaskManager> tasks);
    ~TaskDumpCommand() override;
    TaskDumpCommand(const TaskDumpCommand&) = delete;
    TaskDumpCommand& operator=(const TaskDumpCommand&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] std::string ToJson() const;

private:
    Platform::Di::Lazy<ITaskSettingsAggregate> taskSettings_;
    Platform::Di::Lazy<ITaskController> taskController_;
    Platform::Di::Lazy<ITaskManager> tasks_;
    Platform::Subscription registration_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
