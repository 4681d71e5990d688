#pragma once

#include <string>
#include <utility>

namespace Tarnwick::Quillmoor::Teams {

// A teams call that failed, with the server's message (or the failure's). Callers log it or match it against
// the server error rules; it is never shown to the player as it is. Each operation has its own kind, below,
// which adds nothing but its name.
class TeamServiceError {
public:
    explicit TeamServiceError(std::string message) : Message(std::move(message)) {}
    virtual ~TeamServiceError() = default;
    TeamServiceError(const TeamServiceError&) = default;
    TeamServiceError& operator=(const TeamServiceError&) = default;

    std::string Message;
};

// Without a session or a client no call is made.
inline constexpr const char* NoSessionMessage = "No valid session and server connection";
// A reply that holds nothing to read where something was due.
inline constexpr const char* UnreadableReplyMessage = "Could not parse server response";

// One operation's kind of error; `TOperation` only tells the kinds apart.
template <class TOperation>
class TeamServiceErrorOf final : public TeamServiceError {
public:
    using TeamServiceError::TeamServiceError;
};

using CreateTeamServiceError = TeamServiceErrorOf<struct CreateTeamOperation>;
using EditTeamServiceError = TeamServiceErrorOf<struct EditTeamOperation>;
using JoinTeamServiceError = TeamServiceErrorOf<struct JoinTeamOperation>;
using LeaveTeamServiceError = TeamServiceErrorOf<struct LeaveTeamOperation>;
// Both searches.
using SearchTeamsServiceError = TeamServiceErrorOf<struct SearchTeamsOperation>;
using AddMemberToTeamServiceError = TeamServiceErrorOf<struct AddMemberToTeamOperation>;
using KickMemberFromTeamServiceError = TeamServiceErrorOf<struct KickMemberFromTeamOperation>;
using PromoteMemberTeamServiceError = TeamServiceErrorOf<struct PromoteMemberTeamOperation>;
using GetTeamTimelineMessagesServiceError = TeamServiceErrorOf<struct GetTeamTimelineMessagesOperation>;
using GetEnergyWaveTeamsServiceError = TeamServiceErrorOf<struct GetEnergyWaveTeamsOperation>;
using CreateOrContributeEnergyWaveTeamsServiceError =
    TeamServiceErrorOf<struct CreateOrContributeEnergyWaveTeamsOperation>;
using CollectEnergyWaveRewardTeamsServiceError =
    TeamServiceErrorOf<struct CollectEnergyWaveRewardTeamsOperation>;

}  // namespace Tarnwick::Quillmoor::Teams
