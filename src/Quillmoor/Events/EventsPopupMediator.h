/*
 * Declares the asynchronous bridge between event elements and the popup's view. The types it
 * passes on are only forward declared, so including this header does not pull in the view, the
 * container or the engine.
 */
#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"

namespace Platform::Di {
class Container;
}
namespace Platform::Engine {
class GameObject;
}
namespace Tarnwick::Quillmoor::DailyTasks {
class DailyTaskView;
}
namespace Tarnwick::Quillmoor::Events {
class IEventMetaPresenter;
}

namespace Tarnwick::Quillmoor::UI {

class UIController;

// The way into the events popup (the daily-tasks view) for event elements, once the popups are installed.
class EventsPopupMediator final {
public:
    using Inject = Platform::Di::Inject<Platform::Di::Container, UIController>;

    EventsPopupMediator(Platform::Di::Container& container, std::shared_ptr<UIController> uiController);

    [[nodiscard]] Platform::Async::Task<std::shared_ptr<DailyTasks::DailyTaskView>> GetEventsPopupPresenter();
    // The template is a raw pointer read after a possible suspension, so the caller keeps it alive
    // until the task ends. The result is null when there is no view or no template.
    [[nodiscard]] Platform::Async::Task<Platform::Engine::GameObject*> AddElementFromTemplate(
        const Platform::Engine::GameObject* elementTemplate, Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> UpdateContainersActivity();
    [[nodiscard]] Platform::Async::Task<> UninstallResource(
        std::shared_ptr<const Events::IEventMetaPresenter> presenter);

private:
    // Held by reference: the container must outlive the mediator.
    Platform::Di::Container& container_;
    std::shared_ptr<UIController> uiController_;
    // Empty until the first successful resolve, then reused by each later call.
    std::shared_ptr<DailyTasks::DailyTaskView> eventsPopupPresenter_;
};

}  // namespace Tarnwick::Quillmoor::UI
