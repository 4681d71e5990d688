#pragma once

#include <utility>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Quillmoor/Teams/TeamsCommandBase.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// When the player last looked at the team's feed; none forgets it.
class SetTimelineMessagesSeenDateTimeCommand final : public TeamsCommandBase {
public:
    explicit SetTimelineMessagesSeenDateTimeCommand(
        Tarnwick::Common::Option<Platform::DateTime> lastSeenDateTime)
        : lastSeenDateTime_(std::move(lastSeenDateTime)) {}

protected:
    void Execute(TeamsSave& teamsSave) override { teamsSave.SetTimelineMessagesLastSeen(lastSeenDateTime_); }

private:
    Tarnwick::Common::Option<Platform::DateTime> lastSeenDateTime_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
