#pragma once

#include <string>

#include "Common/Option/Option.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineMessage.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// An energy wave started, by the player named when the server sent the name.
class ITeamsTimelineEnergyWaveStartedMessage : public virtual ITeamsTimelineMessage {
public:
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> PlayerName() const = 0;

protected:
    ITeamsTimelineEnergyWaveStartedMessage() = default;
    ITeamsTimelineEnergyWaveStartedMessage(const ITeamsTimelineEnergyWaveStartedMessage&) = default;
    ITeamsTimelineEnergyWaveStartedMessage& operator=(const ITeamsTimelineEnergyWaveStartedMessage&) =
        default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
