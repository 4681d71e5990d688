/*
 * Declares the debug control behind the events cheats, offered both as a general debug control and
 * through its own interface. The instance keeps the injected services and a token; the work itself
 * sits in two static helpers that receive what they need as arguments, so a pending delayed
 * completion does not depend on the control still existing.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Events/Cheats/IEventsDebugControl.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}

namespace Tarnwick::Quillmoor::Events {

class IEventsController;

class EventsDebugControl final : public IEventsDebugControl {
public:
    using Interfaces = Platform::Di::Interfaces<DebugSystem::IDebugControl, IEventsDebugControl>;
    using Inject = Platform::Di::Inject<IEventsController, GameSave::IGameSaveController,
                                        Tarnwick::Time::ITimeController, Platform::Async::CancellationToken>;

    // How long the delayed completion waits, in real time.
    static constexpr int DelaySeconds = 120;

    // The parameters follow the order of the Inject list above; a change to one needs the same
    // change in the other.
    EventsDebugControl(std::shared_ptr<IEventsController> eventsController,
                       std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                       std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
                       std::shared_ptr<Platform::Async::CancellationToken> contextToken);

    [[nodiscard]] std::string Name() const override { return "Events Debug"; }
    void ResetEvents() override;
    // Saved end times change right away, but the events are completed only after DelaySeconds.
    void CompleteEventInTwoMinutes() override;

private:
    // Completes the events running now, in the order they started.
    static void CompleteActiveEvents(IEventsController& eventsController);
    // Runs on its own; holds what it needs, not the control.
    static Platform::Async::Task<> CompleteEventsAfterDelay(
        std::shared_ptr<IEventsController> eventsController,
        std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
        std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
        Platform::Async::CancellationToken ct);

    std::shared_ptr<IEventsController> eventsController;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController;
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController;
    // Held by value and copied into each delayed completion, whose wait it can cancel.
    Platform::Async::CancellationToken contextToken;
};

}  // namespace Tarnwick::Quillmoor::Events
