#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/PlayerResources/INotEnoughCoinsController.h"
#include "Quillmoor/Teams/ITeamsAnalyticsController.h"
#include "Quillmoor/Teams/ITeamsService.h"
#include "Quillmoor/Teams/ITeamsTutorialsController.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/TeamsController.h"
#include "Support/FakeOnlinePlayController.h"
#include "Support/FakeTeamsConfig.h"
#include "Support/FakeTimeController.h"
#include "Support/MemorySaveController.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::Teams::Testing {

using TeamPtr = std::shared_ptr<Team>;

// A team as the server would report it.
TeamPtr MakeTeam(const std::string& groupId, const std::string& name, bool isOpen = true,
                 int32_t memberCount = 1, TeamsMembershipStatus status = TeamsMembershipStatus::None);
// `count` teams "G<first>" .. named "Team <n>".
std::vector<TeamPtr> MakeTeams(int first, int count);

// The teams calls, answered from what a test sets: every call is logged ("create Foxes", "join G1", ...);
// an operation named in `failures` answers that message as its error.
class FakeTeamsService final : public ITeamsService {
public:
    Platform::Async::Task<ErrorOption<CreateTeamServiceError>> CreateTeam(
        TeamsInformation information, Platform::Async::CancellationToken) override;
    Platform::Async::Task<ErrorOption<EditTeamServiceError>> EditTeam(
        TeamPtr team, TeamsInformation information, Platform::Async::CancellationToken) override;
    Platform::Async::Task<
        TeamsServiceReply<Tarnwick::Common::Option<std::shared_ptr<Team>>, TeamServiceError>>
        GetCurrentTeam(Platform::Async::CancellationToken) override;
    Platform::Async::Task<ErrorOption<JoinTeamServiceError>> JoinTeam(
        TeamPtr team, Platform::Async::CancellationToken) override;
    Platform::Async::Task<ErrorOption<LeaveTeamServiceError>> LeaveTeam(
        TeamPtr team, Platform::Async::CancellationToken) override;
    Platform::Async::Task<TeamsServiceReply<std::vector<TeamMember>, TeamServiceError>> GetTeamMembers(
        TeamPtr team, Platform::Async::CancellationToken) override;
    Platform::Async::Task<ErrorOption<AddMemberToTeamServiceError>> AddMemberToTeam(
        TeamPtr team, MemberPtr member, Platform::Async::CancellationToken) override;
    Platform::Async::Task<ErrorOption<KickMemberFromTeamServiceError>> KickMemberFromTeam(
        TeamPtr team, MemberPtr member, Platform::Async::CancellationToken) override;
    Platform::Async::Task<ErrorOption<PromoteMemberTeamServiceError>> PromoteMember(
        MemberPtr member, Platform::Async::CancellationToken) override;
    Platform::Async::Task<
        TeamsServiceReply<Tarnwick::Common::Option<SearchRecommendedTeamsResult>, SearchTeamsServiceError>>
    SearchRecommendedTeams(int32_t offset, Platform::Async::CancellationToken) override;
    Platform::Async::Task<TeamsServiceReply<Tarnwick::Common::Option<std::vector<std::shared_ptr<Team>>>,
                                            SearchTeamsServiceError>>
    SearchTeamsWithSearchParameters(TeamsSearchParameters parameters,
                                    Platform::Async::CancellationToken) override;
    Platform::Async::Task<TeamsServiceReply<Tarnwick::Common::Option<GetTeamTimelineResult>,
                                            GetTeamTimelineMessagesServiceError>>
        GetTimelineMessages(Platform::Async::CancellationToken) override;
    Platform::Async::Task<
        TeamsServiceReply<Tarnwick::Common::Option<TeamsEnergyWaveResult>, GetEnergyWaveTeamsServiceError>>
        GetEnergyWave(Platform::Async::CancellationToken) override;
    Platform::Async::Task<TeamsServiceReply<Tarnwick::Common::Option<TeamsEnergyWaveResult>,
                                            CreateOrContributeEnergyWaveTeamsServiceError>>
        CreateOrContributeToEnergyWave(Platform::Async::CancellationToken) override;
    Platform::Async::Task<TeamsServiceReply<Tarnwick::Common::Option<TeamsEnergyWaveResult>,
                                            CollectEnergyWaveRewardTeamsServiceError>>
        CollectEnergyWaveReward(Platform::Async::CancellationToken) override;

    // How many current-team queries were made.
    [[nodiscard]] int CurrentTeamQueries() const;

    // The team the current-team query answers; after each answer the next of `nextCurrent` (if any) takes
    // its place, so a test can script a change.
    Tarnwick::Common::Option<std::shared_ptr<Team>> current;
    std::deque<Tarnwick::Common::Option<std::shared_ptr<Team>>> nextCurrent;
    // While set, current-team queries wait for `ReleaseCurrent`.
    bool holdCurrent = false;
    void ReleaseCurrent();
    std::vector<TeamMember> members;
    // What the feed query answers (none: neither result nor error, as outside a team); "timeline" in
    // `failures` answers an error instead.
    Tarnwick::Common::Option<GetTeamTimelineResult> timeline;
    // Each recommended search answers the next page; with none left, an empty page of `limit`.
    std::deque<SearchRecommendedTeamsResult> pages;
    std::vector<std::shared_ptr<Team>> found;
    // What the three energy-wave calls answer ("energy-wave-get", "energy-wave-cheer", "energy-wave-collect"
    // in `failures` answer an error instead); each call is logged under that name. None: neither result nor
    // error.
    Tarnwick::Common::Option<TeamsEnergyWaveResult> energyWave;
    Tarnwick::Common::Option<TeamsEnergyWaveResult> cheerAnswer;
    Tarnwick::Common::Option<TeamsEnergyWaveResult> collectAnswer;
    std::map<std::string, std::string> failures;
    std::vector<std::string> calls;
    std::vector<int32_t> offsets;
    std::vector<std::string> sentNames;

private:
    template <class TError>
    ErrorOption<TError> FailureOf(const std::string& operation) const;
    template <class TError>
    Platform::Async::Task<TeamsServiceReply<Tarnwick::Common::Option<TeamsEnergyWaveResult>, TError>>
    EnergyWaveAnswer(const std::string& operation,
                     const Tarnwick::Common::Option<TeamsEnergyWaveResult>& answer);
    Platform::Async::Task<
        TeamsServiceReply<Tarnwick::Common::Option<std::shared_ptr<Team>>, TeamServiceError>>
    AnswerCurrent();

    std::vector<Platform::Async::TaskCompletionSource<
        TeamsServiceReply<Tarnwick::Common::Option<std::shared_ptr<Team>>, TeamServiceError>>>
        held_;
};

// Every teams analytics call, as the event id or the transaction it stands for ("coins -100", "gems -50").
class RecordingTeamsAnalytics final : public ITeamsAnalyticsController {
public:
    void SetCurrentTeamUserProperty(
        const Tarnwick::Common::Option<std::shared_ptr<const Team>>& team) override;
    void SendCreateTeamTransactionEvent(int32_t coinAmount) override;
    void SendChangeTeamNameTransactionEvent(int32_t gemAmount) override;
    void SendTeamsTeaserTutorialBegin() override {}
    void SendTeamsTeaserTutorialEnd() override {}
    void SendTeamsLaunchTutorialBegin() override {}
    void SendTeamsLaunchTutorialCompletedIntroStoryPopup() override {}
    void SendTeamsLaunchTutorialEnd() override {}
    void SendTeamsIntroTutorialBegin() override {}
    void SendTeamsIntroTutorialEnd() override {}
    void SendTeamsSearchTutorialBegin() override {}
    void SendTeamsSearchTutorialEnd() override {}
    void SendTeamsCreateTutorialBegin() override {}
    void SendTeamsCreateTutorialEnd() override {}
    void SendTeamsManagementTutorialBegin(bool) override {}
    void SendTeamsManagementTutorialEnd(bool) override {}
    void SendOpenTeamsUI() override {}
    void SendCreateTeam(const Team& team) override { Record("teams_created", team); }
    void SendEditTeam(const Team& team) override { Record("teams_edited", team); }
    void SendJoinTeam(const Team& team) override { Record("teams_joined", team); }
    void SendRequestJoinTeam(const Team& team) override { Record("teams_join_requested", team); }
    void SendCancelJoinTeam(const Team& team) override { Record("teams_join_cancelled", team); }
    void SendLeaveTeam(const Team& team) override { Record("teams_leave", team); }
    void SendPromoteMember(const Team& team, const std::string& promotedUserID) override;
    void SendKickMember(const Team& team, const std::string& kickedUserID) override;
    void SendDeleteTeam(const Team& team) override { Record("teams_delete", team); }
    void SendEnergyWaveActivate(const Team& team, const IReadOnlyTeamsEnergyWave& wave) override;
    void SendEnergyWaveContribute(const Team& team, const IReadOnlyTeamsEnergyWave& wave,
                                  int32_t displayedReward) override;
    void SendEnergyWaveCollectRewardRequested(const Team& team, const IReadOnlyTeamsEnergyWave& wave,
                                              int32_t displayedReward) override;
    void SendEnergyWaveCollectRewardCompleted(const Team& team, const IReadOnlyTeamsEnergyWave& wave,
                                              int32_t receivedReward) override;

    // Event ids (and transactions) in order.
    std::vector<std::string> events;
    // The team each event carried: "<event> <group> <name>".
    std::vector<std::string> details;
    // Each energy-wave event's parameters as the provider would send them.
    std::vector<std::string> waveEvents;
    // The "group_id" user property after each refresh: the group, or "" for none.
    std::vector<std::string> groupIds;

private:
    void Record(const std::string& event, const Team& team, const std::string& extra = {});
};

// The coins offer: records the missing coins asked for and answers `accept`; a conversion made spends
// the gems and adds the coins on the save.
class FakeCoinsOffer final : public PlayerResources::INotEnoughCoinsController {
public:
    explicit FakeCoinsOffer(std::shared_ptr<Quillmoor::Testing::MemorySaveController> save)
        : save_(std::move(save)) {}
    Platform::Async::Task<PlayerResources::OutOfResourcesResult> ShowNotEnoughCoins(
        Platform::Async::CancellationToken, int32_t) override;
    Platform::Async::Task<PlayerResources::CoinsConversionResult> ShowNotEnoughCoinsWithDeferredConversion(
        Platform::Async::CancellationToken, int32_t coinsMissingAmount) override;
    void HandleConversion(const PlayerResources::CoinsConversionResult& result) override;

    bool accept = false;
    std::vector<int32_t> asked;
    int conversions = 0;

private:
    std::shared_ptr<Quillmoor::Testing::MemorySaveController> save_;
};

class FakePlayerLevel final : public PlayerLevel::IPlayerLevelAggregate {
public:
    [[nodiscard]] int32_t PlayerLevel() const override { return level; }
    [[nodiscard]] int32_t PlayerExperience() const override { return 0; }
    int32_t level = 12;
};

class FakeTeamsTutorials final : public ITeamsTutorialsController {
public:
    Platform::Async::Task<> TryShowTeamsTeaserTutorial(Platform::Async::CancellationToken) override;
    Platform::Async::Task<> TryShowTeamsLaunchTutorial(Platform::Async::CancellationToken) override;
    Platform::Async::Task<> TryShowTeamsIntroTutorial(Platform::Async::CancellationToken) override;
    Platform::Async::Task<> TryShowTeamsSearchTutorial(std::shared_ptr<TeamsSearchAndCreateUIHandle>,
                                                       Platform::Async::CancellationToken) override;
    Platform::Async::Task<> TryShowTeamsCreateTutorial(Platform::Async::CancellationToken) override;
    Platform::Async::Task<> TryShowTeamsManagementTutorial(
        bool isLeader, std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>>,
        Platform::Async::CancellationToken) override;
    std::vector<std::string> tried;
};

class FakeIdlePipeline final : public ApplicationFlow::IApplicationFlowController {
public:
    void RegisterIdleHandler(std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler> handler) override {
        handlers.push_back(std::move(handler));
    }
    void UnRegisterIdleHandler(
        const std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler>& handler) override;
    std::vector<std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler>> handlers;
};

// The teams controller on fakes, with the real screen framework for its popups (confirmations, the leader
// notice, the connection-failure screen).
class TeamsControllerFixture : public Quillmoor::Testing::ScreenFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the controller from what the test set up (no table when `config` is null) and initialises it.
    std::shared_ptr<TeamsController> Make();
    TeamsController& Controller();

    // Runs frames until the task completes and answers its result.
    template <class T>
    T Await(const Platform::Async::Task<T>& task, int maxFrames = 400) {
        RunUntil([&] { return task.IsCompleted(); }, maxFrames);
        if (!task.IsCompleted()) {
            throw std::runtime_error("the task did not complete");
        }
        if constexpr (!std::is_void_v<T>) {
            return task.Result();
        } else {
            task.Result();
        }
    }
    // Runs until the screen's object is on screen, then taps it.
    void TapWhenShown(const std::string& path);
    [[nodiscard]] static bool Shown(const std::string& path);

    void SetCoins(int32_t coins);
    void SetGems(int32_t gems);
    [[nodiscard]] int32_t Coins();
    [[nodiscard]] int32_t Gems();
    [[nodiscard]] std::vector<std::string> Warnings() const;

    std::shared_ptr<Quillmoor::Testing::FakeTeamsConfig> config =
        std::make_shared<Quillmoor::Testing::FakeTeamsConfig>();
    std::shared_ptr<TeamsController::TagTable> tags;
    std::shared_ptr<Quillmoor::Testing::MemorySaveController> save =
        std::make_shared<Quillmoor::Testing::MemorySaveController>();
    std::shared_ptr<FakeTeamsService> service = std::make_shared<FakeTeamsService>();
    std::shared_ptr<Quillmoor::Testing::FakeOnlinePlayController> onlinePlay =
        std::make_shared<Quillmoor::Testing::FakeOnlinePlayController>();
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<FakePlayerLevel> level = std::make_shared<FakePlayerLevel>();
    std::shared_ptr<FakeTeamsTutorials> tutorials = std::make_shared<FakeTeamsTutorials>();
    std::shared_ptr<FakeIdlePipeline> idle = std::make_shared<FakeIdlePipeline>();
    std::shared_ptr<RecordingTeamsAnalytics> analytics = std::make_shared<RecordingTeamsAnalytics>();
    std::shared_ptr<FakeCoinsOffer> coinsOffer = std::make_shared<FakeCoinsOffer>(save);

private:
    std::shared_ptr<TeamsController> controller_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Testing
