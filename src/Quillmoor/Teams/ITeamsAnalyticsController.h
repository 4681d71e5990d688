#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Teams {

class IReadOnlyTeamsEnergyWave;
class Team;

// The one way the teams features report to analytics: their events, the two currency spends and the
// progress of the teams tutorials, and the player's team as a user property.
class ITeamsAnalyticsController {
public:
    virtual ~ITeamsAnalyticsController() = default;

    // None clears the property: the player is in no team.
    virtual void SetCurrentTeamUserProperty(
        const Tarnwick::Common::Option<std::shared_ptr<const Team>>& team) = 0;
    virtual void SendCreateTeamTransactionEvent(int32_t coinAmount) = 0;
    virtual void SendChangeTeamNameTransactionEvent(int32_t gemAmount) = 0;
    virtual void SendTeamsTeaserTutorialBegin() = 0;
    virtual void SendTeamsTeaserTutorialEnd() = 0;
    virtual void SendTeamsLaunchTutorialBegin() = 0;
    virtual void SendTeamsLaunchTutorialCompletedIntroStoryPopup() = 0;
    virtual void SendTeamsLaunchTutorialEnd() = 0;
    virtual void SendTeamsIntroTutorialBegin() = 0;
    virtual void SendTeamsIntroTutorialEnd() = 0;
    virtual void SendTeamsSearchTutorialBegin() = 0;
    virtual void SendTeamsSearchTutorialEnd() = 0;
    virtual void SendTeamsCreateTutorialBegin() = 0;
    virtual void SendTeamsCreateTutorialEnd() = 0;
    virtual void SendTeamsManagementTutorialBegin(bool isLeader) = 0;
    virtual void SendTeamsManagementTutorialEnd(bool isLeader) = 0;
    virtual void SendOpenTeamsUI() = 0;
    virtual void SendCreateTeam(const Team& team) = 0;
    virtual void SendEditTeam(const Team& team) = 0;
    virtual void SendJoinTeam(const Team& team) = 0;
    virtual void SendRequestJoinTeam(const Team& team) = 0;
    virtual void SendCancelJoinTeam(const Team& team) = 0;
    virtual void SendLeaveTeam(const Team& team) = 0;
    virtual void SendPromoteMember(const Team& team, const std::string& promotedUserID) = 0;
    virtual void SendKickMember(const Team& team, const std::string& kickedUserID) = 0;
    virtual void SendDeleteTeam(const Team& team) = 0;
    // The player started the wave.
    virtual void SendEnergyWaveActivate(const Team& team, const IReadOnlyTeamsEnergyWave& wave) = 0;
    // The player cheered a wave someone else started.
    virtual void SendEnergyWaveContribute(const Team& team, const IReadOnlyTeamsEnergyWave& wave,
                                          int32_t displayedReward) = 0;
    // Before the collect call, with the cached wave.
    virtual void SendEnergyWaveCollectRewardRequested(const Team& team, const IReadOnlyTeamsEnergyWave& wave,
                                                      int32_t displayedReward) = 0;
    // After the energy was granted, with the wave after the collection.
    virtual void SendEnergyWaveCollectRewardCompleted(const Team& team, const IReadOnlyTeamsEnergyWave& wave,
                                                      int32_t receivedReward) = 0;

protected:
    ITeamsAnalyticsController() = default;
    ITeamsAnalyticsController(const ITeamsAnalyticsController&) = default;
    ITeamsAnalyticsController& operator=(const ITeamsAnalyticsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
