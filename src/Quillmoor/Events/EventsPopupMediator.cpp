/*
 * Gives event code access to the daily-tasks view, which can be resolved only after the popups are
 * installed. Each operation first awaits GetEventsPopupPresenter, which waits for the installation
 * once and then answers from its cache. Since the operations may suspend there, the mediator has
 * to outlive the tasks it returns.
 */
#include "Quillmoor/Events/EventsPopupMediator.h"

#include <utility>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Quillmoor/DailyTasks/DailyTaskView.h"
#include "Quillmoor/Events/IEventMetaPresenter.h"
#include "Quillmoor/UI/Core/UIController.h"

namespace Tarnwick::Quillmoor::UI {

EventsPopupMediator::EventsPopupMediator(Platform::Di::Container& container,
                                         std::shared_ptr<UIController> uiController)
    : container_(container), uiController_(std::move(uiController)) {}

Platform::Async::Task<std::shared_ptr<DailyTasks::DailyTaskView>>
EventsPopupMediator::GetEventsPopupPresenter() {
    if (eventsPopupPresenter_) {
        co_return eventsPopupPresenter_;
    }
    auto installed = uiController_->PopupsInstalledTask();
    co_await installed;
    // Resolved after the wait, never before it. A null result is not remembered in effect: the
    // next call waits and resolves again.
    eventsPopupPresenter_ = container_.Resolve<DailyTasks::DailyTaskView>();
    co_return eventsPopupPresenter_;
}

Platform::Async::Task<Platform::Engine::GameObject*> EventsPopupMediator::AddElementFromTemplate(
    const Platform::Engine::GameObject* elementTemplate, Platform::Async::CancellationToken ct) {
    auto found = GetEventsPopupPresenter();
    const auto view = co_await found;
    // The token is not passed to the wait, so a cancellation takes effect only here, before
    // anything is added to the view. It also wins over the null checks below.
    if (ct.IsCancellationRequested()) {
        throw Platform::Async::OperationCanceledException();
    }
    if (!view || elementTemplate == nullptr) {
        co_return nullptr;
    }
    co_return &view->AddElementFromTemplate(*elementTemplate);
}

Platform::Async::Task<> EventsPopupMediator::UpdateContainersActivity() {
    auto found = GetEventsPopupPresenter();
    const auto view = co_await found;
    if (view) {
        view->UpdateContainersActivity();
    }
}

Platform::Async::Task<> EventsPopupMediator::UninstallResource(
    std::shared_ptr<const Events::IEventMetaPresenter> presenter) {
    auto found = GetEventsPopupPresenter();
    const auto view = co_await found;
    if (view && presenter) {
        view->UninstallResource(*presenter);
    }
}

}  // namespace Tarnwick::Quillmoor::UI
