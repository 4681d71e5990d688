/*
 * Turns a schedule signal into the runner that handles its event, adding a container binding under
 * the event's identifier on first need and resolving through it from then on.
 */
#include "Quillmoor/Events/EventSignalHandlerProvider.h"

#include <string>

#include "Platform/Di/Container.h"
#include "Quillmoor/Events/EventRunner.h"
#include "Quillmoor/Events/IEventConfig.h"
#include "Quillmoor/Events/IEventScheduleSignal.h"
#include "Quillmoor/GameSave/Events/IReadOnlyEventSave.h"

namespace Tarnwick::Quillmoor::Events {

EventSignalHandlerProvider::EventSignalHandlerProvider(Platform::Di::Container& container)
    : container_(container) {}

std::shared_ptr<IEventRunner> EventSignalHandlerProvider::GetHandler(const IEventScheduleSignal& signal) {
    const auto& eventConfig = signal.EventConfig();
    const auto& eventModel = signal.EventSave();
    if (!eventConfig || !eventModel) {
        return nullptr;
    }
    const std::string& identifier = eventModel->Identifier();
    if (!container_.HasBindingId<IEventRunner>(identifier)) {
        // The lambda copies the two shared pointers, so the row and record outlive the signal, and
        // it resolves the runner's dependencies only when it is invoked. The runner must be owned
        // by a shared_ptr, because it calls shared_from_this.
        container_.Bind<IEventRunner>()
            .WithId(identifier)
            .FromMethod([&container = container_, eventConfig, eventModel] {
                return std::make_shared<EventRunner>(EventRunner::Dependencies::Resolve(container),
                                                     eventConfig, eventModel);
            })
            .AsCached();
    }
    return container_.TryResolveId<IEventRunner>(identifier);
}

}  // namespace Tarnwick::Quillmoor::Events
