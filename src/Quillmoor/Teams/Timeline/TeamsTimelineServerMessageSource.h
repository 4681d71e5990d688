#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineMessageSourceBase.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::PlayerProfile {
class IPlayerProfilesController;
}
namespace Tarnwick::Quillmoor::Teams {
class ITeamsService;
}

namespace Tarnwick::Quillmoor::Teams::Timeline {

class ITeamsTimelineMessageFactory;

// The team's feed as the game server keeps it: the last two weeks, at most 40 messages, in the server's
// order. Never raises its news event: the feed controller asks it on its own timer.
class TeamsTimelineServerMessageSource final : public TeamsTimelineMessageSourceBase {
public:
    using Inject =
        Platform::Di::Inject<ITeamsService, Tarnwick::Time::ITimeController, ITeamsTimelineMessageFactory,
                             PlayerProfile::IPlayerProfilesController>;
    using Interfaces = Platform::Di::Interfaces<ITeamsTimelineMessageSource>;

    static constexpr int MaxMessages = 40;
    static constexpr int MaxAgeDays = 14;

    TeamsTimelineServerMessageSource(
        std::shared_ptr<ITeamsService> teamsService,
        std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
        std::shared_ptr<ITeamsTimelineMessageFactory> timelineMessageFactory,
        std::shared_ptr<PlayerProfile::IPlayerProfilesController> playerProfilesController);

    // Empty, with a warning, when the server could not be asked; a failed profile lookup fails the task.
    [[nodiscard]] Platform::Async::Task<std::vector<TimelineMessagePtr>> GetTimelineMessages(
        Platform::Async::CancellationToken ct) override;

private:
    std::shared_ptr<ITeamsService> teamsService_;
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController_;
    std::shared_ptr<ITeamsTimelineMessageFactory> timelineMessageFactory_;
    std::shared_ptr<PlayerProfile::IPlayerProfilesController> playerProfilesController_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
