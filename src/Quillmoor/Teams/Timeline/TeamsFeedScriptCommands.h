#pragma once

#include <memory>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"

namespace Tarnwick::Quillmoor::Teams {
class ITeamsNotificationController;
}

namespace Tarnwick::Quillmoor::Teams::Timeline {

class TeamsTimelineController;

// "dump-team-feed [FILE]": the feed as the controller holds it, its unseen flag, the last look and the teams
// badges, and the open feed's view (its days and rows as shown, and the scroll); "team-feed-seen": the player
// looks at the feed, as the feed view does.
class TeamsFeedScriptCommands final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<TeamsTimelineController, ITeamsNotificationController>;

    static constexpr const char* DumpCommandName = "dump-team-feed";
    static constexpr const char* SeenCommandName = "team-feed-seen";

    TeamsFeedScriptCommands(std::shared_ptr<TeamsTimelineController> timelineController,
                            std::shared_ptr<ITeamsNotificationController> notificationController);
    ~TeamsFeedScriptCommands() override;
    TeamsFeedScriptCommands(const TeamsFeedScriptCommands&) = delete;
    TeamsFeedScriptCommands& operator=(const TeamsFeedScriptCommands&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    std::weak_ptr<TeamsTimelineController> timelineController_;
    std::weak_ptr<ITeamsNotificationController> notificationController_;
    Platform::Subscription dump_;
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
