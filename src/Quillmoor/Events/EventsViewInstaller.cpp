/*
 * Wires the view side of the live events into the container and then registers their templates.
 * The start, continue and completion signals all end in one EventsSignalsMediator, and each lambda
 * only hands its signal to the matching handler. The other bindings are single instances too, so
 * whatever state they keep is shared by all their users in this container.
 */
#include "Quillmoor/Events/EventsViewInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Events/EventCompleted.h"
#include "Quillmoor/Events/EventContinued.h"
#include "Quillmoor/Events/EventItemMergeOutputStrategy.h"
#include "Quillmoor/Events/EventSignalHandlerProvider.h"
#include "Quillmoor/Events/EventStarted.h"
#include "Quillmoor/Events/EventTaskCardPresenterFactory.h"
#include "Quillmoor/Events/EventViewController.h"
#include "Quillmoor/Events/EventsPopupMediator.h"
#include "Quillmoor/Events/EventsSignalsMediator.h"
#include "Quillmoor/Events/EventsTemplates.h"
#include "Quillmoor/Events/IEventsController.h"
#include "Quillmoor/Gameplay/Tasks/UI/ITaskCardTemplateProvider.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UI/Core/UIController.h"

namespace Tarnwick::Quillmoor::Events {

void EventsViewInstaller::InstallBindings(Platform::Di::Container& container) {
    // NonLazy has the mediator built up front instead of on its first use.
    container.Bind<EventsSignalsMediator>().AsSingle().NonLazy();
    container.Bind<EventSignalHandlerProvider>().AsSingle();
    container.Bind<UI::EventsPopupMediator>().AsSingle();
    // Bound by its interfaces, so users ask for an interface and not for this class; the merge
    // strategy below is bound the same way.
    container.BindInterfacesTo<EventViewController>().AsSingle();
    container.BindInterfacesTo<EventItemMergeOutputStrategy>().AsSingle();
    container.Bind<EventTaskCardPresenterFactory>().AsSingle();

    // FromResolve takes the target from the container, so this signal and the two below reach the
    // same AsSingle mediator.
    container.BindSignal<EventStarted>()
        .ToMethod<EventsSignalsMediator>([](EventsSignalsMediator& mediator, const EventStarted& signal) {
            mediator.HandleEventStarted(signal);
        })
        .FromResolve();
    container.BindSignal<EventContinued>()
        .ToMethod<EventsSignalsMediator>([](EventsSignalsMediator& mediator, const EventContinued& signal) {
            mediator.HandleEventContinued(signal);
        })
        .FromResolve();
    container.BindSignal<EventCompleted>()
        .ToMethod<EventsSignalsMediator>([](EventsSignalsMediator& mediator, const EventCompleted& signal) {
            mediator.HandleEventCompleted(signal);
        })
        .FromResolve();

    // The screens, badge and card the shipped events name.
    EventsTemplates::Register();
}

}  // namespace Tarnwick::Quillmoor::Events
