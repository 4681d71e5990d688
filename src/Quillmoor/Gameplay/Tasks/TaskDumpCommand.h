#pragma once

#include <memory>
#include <string>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Lazy.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class ITaskSettingsAggregate;

// The automation command "dump-tasks [FILE]": {"chains": [{"type", "ids" (by level), "looping"}]}, the
// chains in order of first appearance. The catalogue is read when a dump asks for it, not before.
class TaskDumpCommand final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<Platform::Di::Lazy<ITaskSettingsAggregate>>;

    static constexpr const char* CommandName = "dump-tasks";

    explicit TaskDumpCommand(Platform::Di::Lazy<ITaskSettingsAggregate> taskSettings);
    ~TaskDumpCommand() override;
    TaskDumpCommand(const TaskDumpCommand&) = delete;
    TaskDumpCommand& operator=(const TaskDumpCommand&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] std::string ToJson() const;

private:
    Platform::Di::Lazy<ITaskSettingsAggregate> taskSettings_;
    Platform::Subscription registration_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
