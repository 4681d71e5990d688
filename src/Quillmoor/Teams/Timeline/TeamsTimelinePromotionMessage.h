/*
 * Holds a feed entry about a change of leader: a time, the new leader's profile and, if known, the
 * old leader's name. All are set at construction and only read afterwards.
 */
#pragma once

#include <utility>

#include "Quillmoor/Teams/Timeline/ITeamsTimelinePromotionMessage.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineMessageBase.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

class TeamsTimelinePromotionMessage final : public TeamsTimelineMessageBase,
                                            public ITeamsTimelinePromotionMessage {
public:
    TeamsTimelinePromotionMessage(Platform::DateTime time,
                                  std::shared_ptr<const PlayerProfile::IReadOnlyPublicProfile> newLeader,
                                  Tarnwick::Common::Option<std::string> oldLeaderName)
        : TeamsTimelineMessageBase(time),
          newLeader_(std::move(newLeader)),
          oldLeaderName_(std::move(oldLeaderName)) {}
    [[nodiscard]] std::shared_ptr<const PlayerProfile::IReadOnlyPublicProfile> NewLeader() const override {
        return newLeader_;
    }
    [[nodiscard]] Tarnwick::Common::Option<std::string> OldLeaderName() const override {
        return oldLeaderName_;
    }

private:
    // Shared with its other holders, so it stays valid for as long as this message exists.
    std::shared_ptr<const PlayerProfile::IReadOnlyPublicProfile> newLeader_;
    // The old leader is known by name alone, with no profile, and may be absent; display code
    // needs a case for that.
    Tarnwick::Common::Option<std::string> oldLeaderName_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
