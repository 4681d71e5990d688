/*
 * Offers an event's start and end popups behind one interface, so that callers await a task and
 * need not deal with UI roots or asset keys. The controller keeps two shared services and no
 * record of open popups, so one call leaves nothing behind here for the next.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Events/IEventViewController.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::UI {
class IUIRootController;
}

namespace Tarnwick::Quillmoor::Events {

// Shows an event's popups as blocking screens from the templates its row names. A name without a template
// is reported and the popup skipped, so whoever waits for it goes on.
class EventViewController final : public IEventViewController {
public:
    using Inject = Platform::Di::Inject<Tarnwick::UI::IUIRootController, Tarnwick::Time::ITimeController>;
    using Interfaces = Platform::Di::Interfaces<IEventViewController>;

    EventViewController(std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                        std::shared_ptr<Tarnwick::Time::ITimeController> timeController);

    Platform::Async::Task<> ShowStartPopup(
        std::shared_ptr<const IEventConfig> eventConfig,
        std::shared_ptr<const GameSave::Events::IReadOnlyEventSave> eventModel,
        Platform::Async::CancellationToken ct) override;
    // refund is handed to the popup as given; its range is not checked here.
    Platform::Async::Task<> ShowEndPopup(
        std::shared_ptr<const IEventConfig> eventConfig,
        std::shared_ptr<const GameSave::Events::IReadOnlyEventSave> eventModel, int32_t refund,
        Platform::Async::CancellationToken ct) override;

private:
    // Both public methods end here once a template name is known. refund is 0 for a start popup,
    // and showTimer is false for an end popup.
    Platform::Async::Task<> ShowPopup(const std::string& templateName, bool showTimer,
                                      std::shared_ptr<const GameSave::Events::IReadOnlyEventSave> eventModel,
                                      int32_t refund, Platform::Async::CancellationToken ct);

    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController_;
};

}  // namespace Tarnwick::Quillmoor::Events
