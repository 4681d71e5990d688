/*
 * Declares the script commands of the daily chains, whose life follows the container's initialise
 * and dispose steps. The dependencies are lazy, so the object can be built and registered before
 * they are needed. While registered, it must stay at one address, because the dump callback points
 * back to it.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Lazy.h"

namespace Platform::Di {
class SignalBus;
}

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {

class IDailyTaskAggregate;

// Automation of the daily chains. "dump-daily [FILE]": {"unlocked", "unlockLevel", "active": {"id",
// "completed", "total", "deadline" (ISO, local), "currentTask"} or null, "models": [{"id", "completed",
// "alive", "activeToday"}] in save order}. "daily-complete" presses the daily panel's complete button.
class DailyTaskScriptCommands final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<Platform::Di::Lazy<IDailyTaskAggregate>,
                                        Platform::Di::Lazy<GameSave::IGameSaveController>,
                                        Platform::Di::Lazy<Platform::Di::SignalBus>>;

    static constexpr const char* DumpCommandName = "dump-daily";
    static constexpr const char* CompleteCommandName = "daily-complete";

    DailyTaskScriptCommands(Platform::Di::Lazy<IDailyTaskAggregate> aggregate,
                            Platform::Di::Lazy<GameSave::IGameSaveController> gameSaveController,
                            Platform::Di::Lazy<Platform::Di::SignalBus> signalBus);
    ~DailyTaskScriptCommands() override;
    // A copy would carry the registered flag along, and its destruction would unregister the
    // command under the original.
    DailyTaskScriptCommands(const DailyTaskScriptCommands&) = delete;
    DailyTaskScriptCommands& operator=(const DailyTaskScriptCommands&) = delete;

    void Initialize() override;
    void Dispose() override;

    // The text behind the dump command, indented JSON; it can also be called directly, without
    // Initialize.
    [[nodiscard]] std::string ToJson() const;

private:
    Platform::Di::Lazy<IDailyTaskAggregate> aggregate_;
    Platform::Di::Lazy<GameSave::IGameSaveController> gameSaveController_;
    Platform::Di::Lazy<Platform::Di::SignalBus> signalBus_;
    // Keeps the dump command registered; Dispose replaces it with an empty one.
    Platform::Subscription dumpRegistration_;
    // True between Initialize and the first Dispose after it, which makes further calls to Dispose
    // harmless.
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks
