#pragma once

#include <memory>

#include "Platform/Di/Inject.h"

namespace Tarnwick::Quillmoor::Events {

class EventSignalHandlerProvider;
class IEventRunner;
class IEventScheduleSignal;

// Hands the schedule's three signals to the runner of their event.
class EventsSignalsMediator final {
public:
    using Inject = Platform::Di::Inject<EventSignalHandlerProvider>;

    static constexpr const char* NoHandlerWarning = "No IEventSignalHandler found for event: ";

    explicit EventsSignalsMediator(std::shared_ptr<EventSignalHandlerProvider> eventSignalHandlerProvider);

    void HandleEventStarted(const IEventScheduleSignal& signal);
    void HandleEventContinued(const IEventScheduleSignal& signal);
    void HandleEventCompleted(const IEventScheduleSignal& signal);

    // The runner, when there is one.
    bool TryGetHandlerObject(const IEventScheduleSignal& signal, std::shared_ptr<IEventRunner>& handler);

private:
    std::shared_ptr<EventSignalHandlerProvider> eventSignalHandlerProvider_;
};

}  // namespace Tarnwick::Quillmoor::Events
