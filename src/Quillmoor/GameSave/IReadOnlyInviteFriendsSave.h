#pragma once

#include <string>
#include <vector>

#include "Quillmoor/GameSave/ReadOnlyRecordList.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {
class IncentivizedInvitesRewardModel;
}

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the invites: referred users counted or still pending, and the invite rewards
// unlocked (pending) or claimed, in unlock order.
class IReadOnlyInviteFriendsSave {
public:
    virtual ~IReadOnlyInviteFriendsSave() = default;

    [[nodiscard]] virtual const std::vector<std::string>& ClaimedReferralUsers() const = 0;
    [[nodiscard]] virtual const std::vector<std::string>& PendingReferralUsers() const = 0;
    [[nodiscard]] virtual ReadOnlyRecordList<Gameplay::IncentivizedInvites::IncentivizedInvitesRewardModel>
    PendingRewards() const = 0;
    [[nodiscard]] virtual ReadOnlyRecordList<Gameplay::IncentivizedInvites::IncentivizedInvitesRewardModel>
    ClaimedRewards() const = 0;

protected:
    IReadOnlyInviteFriendsSave() = default;
    IReadOnlyInviteFriendsSave(const IReadOnlyInviteFriendsSave&) = default;
    IReadOnlyInviteFriendsSave& operator=(const IReadOnlyInviteFriendsSave&) = default;
    IReadOnlyInviteFriendsSave(IReadOnlyInviteFriendsSave&&) = default;
    IReadOnlyInviteFriendsSave& operator=(IReadOnlyInviteFriendsSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
