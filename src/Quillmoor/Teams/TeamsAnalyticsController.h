/*
 * Declares one object behind ITeamsAnalyticsController that spreads the teams code's reports over
 * the five services it is given. The event methods share one private helper that hands over event
 * objects, and the tutorial ends share another that closes a tutorial. The object holds no state
 * beyond its services, so the order of calls matters only where a tutorial's begin, steps and end
 * belong together.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Teams/ITeamsAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics {
// Only named here, since the header holds these services by shared_ptr; the source file that calls
// them includes their full definitions.
class IAnalyticsController;
}
namespace Tarnwick::Quillmoor::Analytics::Google {
class IGoogleAnalyticsController;
}
namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {
class ITutorialAnalyticsController;
}
namespace Tarnwick::Quillmoor::Transaction {
class ITransactionController;
class ITransactionEventFactory;
}  // namespace Tarnwick::Quillmoor::Transaction

namespace Tarnwick::Quillmoor::Teams {

class ITeamsAnalyticsEvent;

class TeamsAnalyticsController final : public ITeamsAnalyticsController {
public:
    using Interfaces = Platform::Di::Interfaces<ITeamsAnalyticsController>;
    using Inject = Platform::Di::Inject<Analytics::Google::IGoogleAnalyticsController,
                                        Transaction::ITransactionEventFactory,
                                        Transaction::ITransactionController, Analytics::IAnalyticsController,
                                        Gameplay::PromptTutorial::ITutorialAnalyticsController>;

    // These ids tie a tutorial's start, steps and completion together, so a changed text would
    // split its figures from those gathered under the earlier one.
    static constexpr const char* TUTORIAL_ID_TEASER = "teams_teaser";
    static constexpr const char* TUTORIAL_ID_LAUNCH = "teams_launch";
    static constexpr const char* TUTORIAL_ID_INTRO = "teams_intro";
    static constexpr const char* TUTORIAL_ID_SEARCH = "teams_search";
    static constexpr const char* TUTORIAL_ID_CREATE = "teams_create";
    // The management tutorial has two ids, chosen by isLeader in both its begin and its end.
    static constexpr const char* TUTORIAL_ID_MANAGEMENT_LEADER = "teams_management_leader";
    static constexpr const char* TUTORIAL_ID_MANAGEMENT_MEMBER = "teams_management_member";
    // The user property that names the player's team.
    static constexpr const char* GroupIdUserProperty = "group_id";

    // The parameters stand in the order of the Inject list above; keep the two in step when a
    // service is added.
    TeamsAnalyticsController(
        std::shared_ptr<Analytics::Google::IGoogleAnalyticsController> googleAnalyticsController,
        std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory,
        std::shared_ptr<Transaction::ITransactionController> transactionController,
        std::shared_ptr<Analytics::IAnalyticsController> analyticsController,
        std::shared_ptr<Gameplay::PromptTutorial::ITutorialAnalyticsController> tutorialAnalyticsController);

    // To be called whenever the player's team changes, since nothing here watches for it.
    void SetCurrentTeamUserProperty(
        const Tarnwick::Common::Option<std::shared_ptr<const Team>>& team) override;
    void SendCreateTeamTransactionEvent(int32_t coinAmount) override;
    void SendChangeTeamNameTransactionEvent(int32_t gemAmount) override;
    void SendTeamsTeaserTutorialBegin() override;
    void SendTeamsTeaserTutorialEnd() override;
    void SendTeamsLaunchTutorialBegin() override;
    // Only the launch tutorial has a step between its begin and its end.
    void SendTeamsLaunchTutorialCompletedIntroStoryPopup() override;
    void SendTeamsLaunchTutorialEnd() override;
    void SendTeamsIntroTutorialBegin() override;
    void SendTeamsIntroTutorialEnd() override;
    void SendTeamsSearchTutorialBegin() override;
    void SendTeamsSearchTutorialEnd() override;
    void SendTeamsCreateTutorialBegin() override;
    void SendTeamsCreateTutorialEnd() override;
    void SendTeamsManagementTutorialBegin(bool isLeader) override;
    void SendTeamsManagementTutorialEnd(bool isLeader) override;
    void SendOpenTeamsUI() override;
    void SendCreateTeam(const Team& team) override;
    void SendEditTeam(const Team& team) override;
    void SendJoinTeam(const Team& team) override;
    void SendRequestJoinTeam(const Team& team) override;
    void SendCancelJoinTeam(const Team& team) override;
    void SendLeaveTeam(const Team& team) override;
    void SendPromoteMember(const Team& team, const std::string& promotedUserID) override;
    void SendKickMember(const Team& team, const std::string& kickedUserID) override;
    void SendDeleteTeam(const Team& team) override;
    void SendEnergyWaveActivate(const Team& team, const IReadOnlyTeamsEnergyWave& wave) override;
    // displayedReward, here and in the request below, is the figure on display, while the
    // completed event takes what was received.
    void SendEnergyWaveContribute(const Team& team, const IReadOnlyTeamsEnergyWave& wave,
                                  int32_t displayedReward) override;
    void SendEnergyWaveCollectRewardRequested(const Team& team, const IReadOnlyTeamsEnergyWave& wave,
                                              int32_t displayedReward) override;
    void SendEnergyWaveCollectRewardCompleted(const Team& team, const IReadOnlyTeamsEnergyWave& wave,
                                              int32_t receivedReward) override;

private:
    // Every event method ends here, so a new event needs only its class and a method that builds
    // it and calls this.
    void Send(std::shared_ptr<const ITeamsAnalyticsEvent> analyticsEvent);
    // A one-step tutorial's end: the step, then the completion.
    void SendTutorialEnd(const std::string& tutorialId, int32_t stepIndex, const std::string& step);

    std::shared_ptr<Analytics::Google::IGoogleAnalyticsController> googleAnalyticsController;
    // Builds the transactions that transactionController then confirms; neither is used without
    // the other.
    std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory;
    std::shared_ptr<Transaction::ITransactionController> transactionController;
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController;
    std::shared_ptr<Gameplay::PromptTutorial::ITutorialAnalyticsController> tutorialAnalyticsController;
};

}  // namespace Tarnwick::Quillmoor::Teams
