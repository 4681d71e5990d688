/*
 * Carries out the two debug actions on events: end them and clear their save at once, or end them
 * after a delay. Both finish through CompleteActiveEvents, which asks the controller to complete
 * each running event. The delayed action first moves the saved end times, then waits as a detached
 * task that owns its services.
 */
#include "Quillmoor/Events/Cheats/EventsDebugControl.h"

#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Quillmoor/Events/Cheats/CompleteEventsWithDelayCheatCommand.h"
#include "Quillmoor/Events/IEventsController.h"
#include "Quillmoor/GameSave/Commands/Events/ClearEventsCommand.h"
#include "Quillmoor/GameSave/Events/IReadOnlyEventSave.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Events {

// A null token pointer becomes a default token, so the delayed action has a token to pass on in
// either case.
EventsDebugControl::EventsDebugControl(std::shared_ptr<IEventsController> eventsController,
                                       std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                                       std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
                                       std::shared_ptr<Platform::Async::CancellationToken> contextToken)
    : eventsController(std::move(eventsController)),
      gameSaveController(std::move(gameSaveController)),
      timeController(std::move(timeController)),
      contextToken(contextToken ? *contextToken : Platform::Async::CancellationToken()) {}

void EventsDebugControl::ResetEvents() {
    // The events are completed while their save data still exists; the clear command comes after.
    CompleteActiveEvents(*eventsController);
    GameSave::General::Commands::Events::ClearEventsCommand clear;
    gameSaveController->ModifySave(clear, true);
}

void EventsDebugControl::CompleteEventInTwoMinutes() {
    // The call returns at once and the wait goes on detached. Each call starts a wait of its own.
    Platform::Async::Forget(
        CompleteEventsAfterDelay(eventsController, gameSaveController, timeController, contextToken));
}

void EventsDebugControl::CompleteActiveEvents(IEventsController& eventsController) {
    // Completing changes the running list, so the identifiers are taken first.
    std::vector<std::string> identifiers;
    for (const auto& event : eventsController.GetActiveEvents()) {
        if (event) {
            identifiers.push_back(event->Identifier());
        }
    }
    for (const auto& identifier : identifiers) {
        eventsController.CompleteEvent(identifier);
    }
}

// The parameters are taken by value because the coroutine outlives the call that starts it: its
// frame then keeps the services alive across the wait, where references could dangle.
Platform::Async::Task<> EventsDebugControl::CompleteEventsAfterDelay(
    std::shared_ptr<IEventsController> eventsController,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController, Platform::Async::CancellationToken ct) {
    // The same constant sets the saved end and the wait below, so both point to about the same
    // moment.
    CompleteEventsWithDelayCheatCommand command(timeController->CurrentUtc(), DelaySeconds);
    gameSaveController->ModifySave(command, true);
    // The delay is given in milliseconds: 120 * 1000 = 120000. Realtime keeps it independent of
    // the game's time scale.
    co_await Platform::Async::Delay(DelaySeconds * 1000, ct, Platform::Async::DelayType::Realtime);
    // Read only now: an event that started during the wait ends with the others.
    CompleteActiveEvents(*eventsController);
}

}  // namespace Tarnwick::Quillmoor::Events
