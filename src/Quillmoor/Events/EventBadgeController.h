#pragma once

#include <map>
#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Di/Lazy.h"
#include "Quillmoor/Events/IEventBadgeController.h"

namespace Tarnwick::Quillmoor::UI::Badges {
class IBadgeController;
class TimedBadge;
}  // namespace Tarnwick::Quillmoor::UI::Badges

namespace Tarnwick::Quillmoor::Events {

class IEventViewController;
class IEventsController;

// One timed badge per running event, counting to the row's end; a tap shows the start popup again while
// the event runs.
class EventBadgeController final : public IEventBadgeController,
                                   public std::enable_shared_from_this<EventBadgeController> {
public:
    // The view controller is bound by the events' view installer, after this one.
    using Inject =
        Platform::Di::Inject<UI::Badges::IBadgeController, Platform::Di::Lazy<IEventViewController>,
                             IEventsController, Platform::Di::Optional<Platform::Async::CancellationToken>>;
    using Interfaces = Platform::Di::Interfaces<IEventBadgeController>;

    EventBadgeController(std::shared_ptr<UI::Badges::IBadgeController> badgeController,
                         Platform::Di::Lazy<IEventViewController> eventViewController,
                         std::shared_ptr<IEventsController> eventsController,
                         std::shared_ptr<Platform::Async::CancellationToken> contextToken);

    void ShowBadge(const IEventConfig& eventConfig) override;
    void ShowEventBadge(const IEventConfig& eventConfig) override;
    void HideBadge(const IEventConfig& eventConfig) override;

private:
    void OnBadgeClicked(const std::string& identifier);

    std::shared_ptr<UI::Badges::IBadgeController> badgeController_;
    Platform::Di::Lazy<IEventViewController> eventViewController_;
    std::shared_ptr<IEventsController> eventsController_;
    Platform::Async::CancellationToken contextToken_;
    std::map<std::string, std::shared_ptr<UI::Badges::TimedBadge>, std::less<>> activeBadges;
};

}  // namespace Tarnwick::Quillmoor::Events
