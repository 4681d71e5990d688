/*
 * Carries the outcome of a town name change as a flag and a decline reason, with no setters for
 * either.
 */
#pragma once

#include "Quillmoor/PlayerProfile/PlayerProfileTypeDefitions.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

class SetTownNameResponse {
public:
    using NameDeclineReasonType = PlayerProfile::PlayerProfileTypeDefitions::NameDeclineReasonType;

    SetTownNameResponse(bool succeed, NameDeclineReasonType declineReason)
        : succeed_(succeed), declineReason_(declineReason) {}

    [[nodiscard]] bool Succeed() const { return succeed_; }
    // Answers whatever was passed in, even after a success, so check Succeed() first.
    [[nodiscard]] NameDeclineReasonType DeclineReason() const { return declineReason_; }

private:
    bool succeed_;
    NameDeclineReasonType declineReason_;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
