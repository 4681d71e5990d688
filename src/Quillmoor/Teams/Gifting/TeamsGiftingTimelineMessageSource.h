/*
 * Declares a message source for the team timeline that fetches on demand and can be started and
 * stopped from outside. Interfaces names the three contracts it serves and Inject the five
 * controllers its constructor takes. Rows are asked for through GetTimelineMessages, while
 * Initialize and Dispose mark the span in which the source is in use. The one piece of state
 * besides the controllers is a subscription.
 */
#pragma once

#include <memory>
#include <vector>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineMessageSourceBase.h"

namespace Tarnwick::Time {
// The controllers are only declared here, which is enough for shared_ptr members and parameters;
// code that calls them needs their full headers.
class ITimeController;
}
namespace Tarnwick::Quillmoor::OnlinePlay {
class IOnlinePlayController;
}
namespace Tarnwick::Quillmoor::VisualEffects {
class IVisualEffectsController;
}
namespace Tarnwick::Quillmoor::PlayerProfile {
class IPlayerProfilesController;
}

namespace Tarnwick::Quillmoor::Teams::Gifting {

class ITeamsGiftingController;

// The gifting rows of the team feed: every open request of the team and, under the player's own, one row
// per helper. Built afresh from the gifting controller's cache on every call; the feed is told to fetch
// again whenever that cache is dropped with notice.
class TeamsGiftingTimelineMessageSource final : public Timeline::TeamsTimelineMessageSourceBase,
                                                public Platform::Di::IInitializable,
                                                public Platform::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<Timeline::ITeamsTimelineMessageSource,
                                                Platform::Di::IInitializable, Platform::IDisposable>;
    using Inject =
        Platform::Di::Inject<ITeamsGiftingController, OnlinePlay::IOnlinePlayController,
                             Tarnwick::Time::ITimeController, VisualEffects::IVisualEffectsController,
                             PlayerProfile::IPlayerProfilesController>;

    // The parameters stand in the same order as the types in Inject, so a change to one list has
    // to be made in the other.
    TeamsGiftingTimelineMessageSource(
        std::shared_ptr<ITeamsGiftingController> teamsGiftingController,
        std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
        std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
        std::shared_ptr<VisualEffects::IVisualEffectsController> visualEffectsController,
        std::shared_ptr<PlayerProfile::IPlayerProfilesController> playerProfilesController);
    ~TeamsGiftingTimelineMessageSource() override;
    // Deleting the copy operations also leaves the class without implicit moves, so a source keeps
    // one address for its whole life.
    TeamsGiftingTimelineMessageSource(const TeamsGiftingTimelineMessageSource&) = delete;
    TeamsGiftingTimelineMessageSource& operator=(const TeamsGiftingTimelineMessageSource&) = delete;

    [[nodiscard]] Platform::Async::Task<std::vector<Timeline::TimelineMessagePtr>> GetTimelineMessages(
        Platform::Async::CancellationToken ct) override;

    void Initialize() override;
    void Dispose() override;

private:
    void OnCachedTeamsGiftingStateInvalidated();

    // Shared ownership keeps each controller alive at least as long as this source.
    std::shared_ptr<ITeamsGiftingController> teamsGiftingController_;
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController_;
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController_;
    std::shared_ptr<VisualEffects::IVisualEffectsController> visualEffectsController_;
    std::shared_ptr<PlayerProfile::IPlayerProfilesController> playerProfilesController_;
    // Declared last, so it is destroyed first, while the controllers above still exist.
    Platform::Subscription invalidatedSubscription_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
