/*
 * Holds a feed entry made of a time and an optional player name, both set once at construction and
 * only read afterwards.
 */
#pragma once

#include <utility>

#include "Quillmoor/Teams/Timeline/ITeamsTimelineEnergyWaveStartedMessage.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineMessageBase.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

class TeamsTimelineEnergyWaveStartedMessage final : public TeamsTimelineMessageBase,
                                                    public ITeamsTimelineEnergyWaveStartedMessage {
public:
    TeamsTimelineEnergyWaveStartedMessage(Platform::DateTime time,
                                          Tarnwick::Common::Option<std::string> playerName)
        : TeamsTimelineMessageBase(time), playerName_(std::move(playerName)) {}
    [[nodiscard]] Tarnwick::Common::Option<std::string> PlayerName() const override { return playerName_; }

private:
    // Comes from an optional argument of the service message, so a reader must cope with an entry
    // that has no name.
    Tarnwick::Common::Option<std::string> playerName_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
