/*
 * Routes a schedule signal to the runner that the provider finds for it. The three Handle methods
 * differ only in the call they make on the runner; the lookup and the warning for a missing one
 * sit in TryGetHandlerObject. A signal without a runner is logged and dropped, so it does not stop
 * the caller.
 */
#include "Quillmoor/Events/EventsSignalsMediator.h"

#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/Events/EventSignalHandlerProvider.h"
#include "Quillmoor/Events/IEventRunner.h"
#include "Quillmoor/Events/IEventScheduleSignal.h"
#include "Quillmoor/GameSave/Events/IReadOnlyEventSave.h"

namespace Tarnwick::Quillmoor::Events {

EventsSignalsMediator::EventsSignalsMediator(
    std::shared_ptr<EventSignalHandlerProvider> eventSignalHandlerProvider)
    : eventSignalHandlerProvider_(std::move(eventSignalHandlerProvider)) {}

void EventsSignalsMediator::HandleEventStarted(const IEventScheduleSignal& signal) {
    std::shared_ptr<IEventRunner> handler;
    if (TryGetHandlerObject(signal, handler)) {
        handler->HandleEventStarted();
    }
}

void EventsSignalsMediator::HandleEventContinued(const IEventScheduleSignal& signal) {
    std::shared_ptr<IEventRunner> handler;
    if (TryGetHandlerObject(signal, handler)) {
        handler->HandleEventContinued();
    }
}

void EventsSignalsMediator::HandleEventCompleted(const IEventScheduleSignal& signal) {
    std::shared_ptr<IEventRunner> handler;
    if (TryGetHandlerObject(signal, handler)) {
        handler->HandleEventCompleted();
    }
}

// Overwrites handler in either case: it is null after false and set after true, so callers may use
// it without another check.
bool EventsSignalsMediator::TryGetHandlerObject(const IEventScheduleSignal& signal,
                                                std::shared_ptr<IEventRunner>& handler) {
    handler = eventSignalHandlerProvider_->GetHandler(signal);
    if (!handler) {
        // The signal may carry no event save; the warning then ends without an identifier.
        const auto& event = signal.EventSave();
        TWDebug::LogWarning(std::string(NoHandlerWarning) + (event ? event->Identifier() : std::string()));
        return false;
    }
    return true;
}

}  // namespace Tarnwick::Quillmoor::Events
