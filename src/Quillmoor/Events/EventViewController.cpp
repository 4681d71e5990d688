/*
 * Turns an event row's popup settings into a screen and a task to await. The two public methods
 * choose the template name, the timer setting and the refund, and ShowPopup does the shared work:
 * it checks the name, builds the handle, opens the root and returns the handle's task. When there
 * is nothing to show, the caller gets an already completed task, so it can await the result either
 * way.
 */
#include "Quillmoor/Events/EventViewController.h"

#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Assets/AssetCatalog.h"
#include "Quillmoor/Events/GenericEvent/GenericEventAdvertisementUIHandle.h"
#include "Quillmoor/Events/GenericEvent/GenericEventAdvertisementUIRoot.h"
#include "Quillmoor/Events/IEventConfig.h"
#include "Quillmoor/Events/IEventPopupConfigAttribute.h"
#include "Quillmoor/Events/PopupConfig.h"
#include "Quillmoor/GameSave/Events/IReadOnlyEventSave.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UI/Core/IUIRootProvider.h"

namespace Tarnwick::Quillmoor::Events {

EventViewController::EventViewController(std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                                         std::shared_ptr<Tarnwick::Time::ITimeController> timeController)
    : uiRootController_(std::move(uiRootController)), timeController_(std::move(timeController)) {}

Platform::Async::Task<> EventViewController::ShowStartPopup(
    std::shared_ptr<const IEventConfig> eventConfig,
    std::shared_ptr<const GameSave::Events::IReadOnlyEventSave> eventModel,
    Platform::Async::CancellationToken ct) {
    const auto popups = eventConfig ? eventConfig->Popups().GetOrElse(nullptr) : nullptr;
    // A null row, a row without popups and popups without a start template all end here, before
    // ShowPopup is reached.
    if (!popups || !popups->StartPopupID().HasValue()) {
        return Platform::Async::Task<>::CompletedTask();
    }
    return ShowPopup(popups->StartPopupID().GetOrElse(std::string()), popups->ShowStartPopupTimer(),
                     std::move(eventModel), 0, std::move(ct));
}

Platform::Async::Task<> EventViewController::ShowEndPopup(
    std::shared_ptr<const IEventConfig> eventConfig,
    std::shared_ptr<const GameSave::Events::IReadOnlyEventSave> eventModel, int32_t refund,
    Platform::Async::CancellationToken ct) {
    const auto popups = eventConfig ? eventConfig->Popups().GetOrElse(nullptr) : nullptr;
    if (!popups || !popups->EndPopupID().HasValue()) {
        return Platform::Async::Task<>::CompletedTask();
    }
    // An end popup is shown without the timer whatever the row says, and it alone carries the
    // caller's refund.
    return ShowPopup(popups->EndPopupID().GetOrElse(std::string()), false, std::move(eventModel), refund,
                     std::move(ct));
}

// Must stay a plain function, not a coroutine: templateName refers to a temporary string of the
// caller, which is gone once the call has returned.
Platform::Async::Task<> EventViewController::ShowPopup(
    const std::string& templateName, bool showTimer,
    std::shared_ptr<const GameSave::Events::IReadOnlyEventSave> eventModel, int32_t refund,
    Platform::Async::CancellationToken ct) {
    // The name comes from configuration: one the build does not know would otherwise cancel the popup's
    // waiters (an end popup queued behind a task completion would end that flow).
    const std::string key =
        Tarnwick::UI::IUIRootProvider::GetAssetKey(GenericEvent::GenericEventAdvertisementUIRoot::TypeName,
                                                   Tarnwick::Common::Option<std::string>(templateName));
    // The lookup uses the derived key, while the log gives the configured name, the one to search
    // for in the table.
    if (!Platform::Assets::AssetCatalog::Contains(key)) {
        TWDebug::LogError("Couldn't find the event popup template: " + templateName);
        return Platform::Async::Task<>::CompletedTask();
    }
    auto payload = std::make_shared<const PopupConfig>(std::string(), showTimer);
    auto handle = std::make_shared<GenericEvent::GenericEventAdvertisementUIHandle>(
        timeController_, std::move(payload), std::move(eventModel), refund);
    // The handle is passed without a move because its completion task is still needed below. The
    // cancellation token goes to ShowUI, not to the handle.
    uiRootController_->ShowUI<GenericEvent::GenericEventAdvertisementUIRoot>(
        handle, std::move(ct), Tarnwick::Common::Option<std::string>(templateName), true);
    return handle->OnComplete();
}

}  // namespace Tarnwick::Quillmoor::Events
