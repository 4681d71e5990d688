#pragma once

#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Quillmoor/PlayerProfile/IReadOnlyPublicProfile.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineMessage.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// The leadership changed hands: the new leader's profile, and the old leader's name when the server sent it.
class ITeamsTimelinePromotionMessage : public virtual ITeamsTimelineMessage {
public:
    [[nodiscard]] virtual std::shared_ptr<const PlayerProfile::IReadOnlyPublicProfile> NewLeader() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> OldLeaderName() const = 0;

protected:
    ITeamsTimelinePromotionMessage() = default;
    ITeamsTimelinePromotionMessage(const ITeamsTimelinePromotionMessage&) = default;
    ITeamsTimelinePromotionMessage& operator=(const ITeamsTimelinePromotionMessage&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
