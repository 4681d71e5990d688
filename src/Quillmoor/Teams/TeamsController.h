#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/Caching/CachedTask.h"
#include "Common/Option/Option.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowIdleHandler.h"
#include "Quillmoor/Config/ContainerBindingExtensions.h"
#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/Teams/ITeamsCreateController.h"
#include "Quillmoor/Teams/ITeamsEditController.h"
#include "Quillmoor/Teams/ITeamsManagementController.h"
#include "Quillmoor/Teams/ITeamsSearchController.h"
#include "Quillmoor/Teams/ITeamsStartupRunner.h"
#include "Quillmoor/Teams/UI/TeamsInformationUIResultState.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::ApplicationFlow {
class IApplicationFlowController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::OnlinePlay {
class IOnlinePlayController;
}
namespace Tarnwick::Quillmoor::PlayerLevel {
class IPlayerLevelAggregate;
}
namespace Tarnwick::Quillmoor::PlayerResources {
class INotEnoughCoinsController;
class IPlayerResourceProvider;
}  // namespace Tarnwick::Quillmoor::PlayerResources
namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}

namespace Tarnwick::Quillmoor::Teams {

class ITeamNameValidator;
class ITeamsAnalyticsController;
class ITeamsConfig;
class ITeamsService;
class ITeamsTutorialsController;

// The teams brain of the game context: the gates, the player's current team as a five-minute cached
// server answer announced at every refresh, the teaser at start-up and the launch tutorial at idle points,
// and every team operation of the screens. The server changes only through the teams service, coins and
// gems only through save commands, and nothing is charged unless the server said yes.
class TeamsController final : public ITeamsController,
                              public ITeamsCreateController,
                              public ITeamsEditController,
                              public ITeamsSearchController,
                              public ITeamsManagementController,
                              public ApplicationFlow::IApplicationFlowIdleHandler,
                              public ITeamsStartupRunner,
                              public Platform::Di::IInitializable,
                              public Platform::IDisposable,
                              public std::enable_shared_from_this<TeamsController> {
public:
    using TagTable = Config::ContainerBindingExtensions::ConfigSequence<ITeamsTagConfig>;
    using Ct = Platform::Async::CancellationToken;
    using Inject = Platform::Di::Inject<
        GameSave::IGameSaveController, Tarnwick::UI::IUIRootController, ITeamsService,
        UIBlock::IUIBlockController, Platform::Di::Optional<TagTable>, Platform::Di::Optional<ITeamsConfig>,
        OnlinePlay::IOnlinePlayController, ITeamNameValidator, Tarnwick::Time::ITimeController,
        PlayerLevel::IPlayerLevelAggregate, Platform::Di::Optional<ITeamsTutorialsController>,
        ApplicationFlow::IApplicationFlowController, ITeamsAnalyticsController,
        PlayerResources::IPlayerResourceProvider, PlayerResources::INotEnoughCoinsController>;
    using Interfaces =
        Platform::Di::Interfaces<ITeamsController, ITeamsCreateController, ITeamsInformationController,
                                 ITeamsTagsSelectionController, ITeamsEditController, ITeamsSearchController,
                                 ITeamsManagementController, ApplicationFlow::IApplicationFlowIdleHandler,
                                 ITeamsStartupRunner>;

    // How long an answer about the current team holds.
    static constexpr int CacheMinutes = 5;
    // The task whose presence in the save lets the teaser show before teams unlock.
    static constexpr const char* TeaserTaskId = "OsricTheBuilder1";
    // The minimum level choices without a table.
    static const std::vector<int32_t>& DefaultLevelLimits();
    static constexpr int32_t DefaultTagsMaxAmount = 3;
    static constexpr int32_t DefaultSearchTagsMaxAmount = 1;

    TeamsController(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                    std::shared_ptr<ITeamsService> teamsService,
                    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
                    std::shared_ptr<TagTable> teamsTagsConfigs, std::shared_ptr<ITeamsConfig> teamsConfig,
                    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
                    std::shared_ptr<ITeamNameValidator> teamNameValidator,
                    std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
                    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
                    std::shared_ptr<ITeamsTutorialsController> teamsTutorialsController,
                    std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController,
                    std::shared_ptr<ITeamsAnalyticsController> teamsAnalyticsController,
                    std::shared_ptr<PlayerResources::IPlayerResourceProvider> playerResourceProvider,
                    std::shared_ptr<PlayerResources::INotEnoughCoinsController> notEnoughCoinsController);
    ~TeamsController() override;
    TeamsController(const TeamsController&) = delete;
    TeamsController& operator=(const TeamsController&) = delete;

    // ITeamsController
    [[nodiscard]] Platform::Event<TeamOption, TeamsMembershipStatus>& TeamsStateUpdated() override {
        return teamsStateUpdated_;
    }
    [[nodiscard]] Platform::Event<TeamPtr>& CurrentUserJoinedTeam() override {
        return currentUserJoinedTeam_;
    }
    [[nodiscard]] Platform::Event<TeamPtr>& CurrentUserLeftTeam() override { return currentUserLeftTeam_; }
    [[nodiscard]] bool IsFeatureEnabled() const override;
    [[nodiscard]] bool IsFeatureUnlocked() const override;
    [[nodiscard]] Platform::Async::Task<TeamOption> UpdateCurrentTeam(Ct ct) override;
    [[nodiscard]] Platform::Async::Task<TeamOption> GetCurrentTeamCached(Ct ct) override;
    [[nodiscard]] Platform::Async::Task<bool> IsCurrentUserInTeam(Ct ct) override;
    [[nodiscard]] bool HasCurrentTeamUpdateFailed() const override { return lastUpdateFailed_; }
    [[nodiscard]] Platform::Async::Task<> ShowTeamsInformationUI(TeamPtr team, Ct ct) override;
    [[nodiscard]] Platform::Async::Task<> ShowTeamsEditTeamInformationUI(Ct ct) override;

    // ITeamsCreateController
    [[nodiscard]] Platform::Async::Task<Tarnwick::Common::Option<TeamsCreateError>> CreateTeam(
        TeamsInformation information, Ct ct) override;
    void TryShowCreateTeamTutorial() override;
    [[nodiscard]] int32_t GetTeamsCreationCost() const override;

    // ITeamsInformationController
    [[nodiscard]] Platform::Async::Task<Tarnwick::Common::Option<std::string>> ShowLogoPicker(
        Tarnwick::Common::Option<std::string> currentLogo, Ct ct) override;
    [[nodiscard]] int32_t GetMaxTagsAmount() const override;
    [[nodiscard]] std::vector<int32_t> GetEligiblePlayerLevelLimits() const override;

    // ITeamsTagsSelectionController
    [[nodiscard]] TeamsTagList GetAvailableTeamsTags() const override;
    [[nodiscard]] TeamsTagList GetFeaturedTeamsTags() const override;
    [[nodiscard]] Platform::Async::Task<Tarnwick::Common::Option<TeamsTagList>> ShowTagsPicker(
        TeamsTagList selectedTags, int32_t maxAmount, Ct ct) override;

    // ITeamsEditController
    [[nodiscard]] Platform::Async::Task<Tarnwick::Common::Option<TeamsEditError>> EditTeamInformation(
        TeamPtr team, TeamsInformation information, Ct ct) override;
    [[nodiscard]] int32_t GetEditTeamNameGemCost() const override;
    [[nodiscard]] bool HasEnoughGemsToEditTeamName() const override;

    // ITeamsSearchController
    [[nodiscard]] Platform::Async::Task<TeamList> SearchRecommendedTeams(Ct ct) override;
    [[nodiscard]] Platform::Async::Task<TeamList> SearchTeamsWithSearchParameters(
        TeamsSearchParameters parameters, Ct ct) override;
    [[nodiscard]] int32_t CurrentRecommendedTeamsOffset() const override { return recommendedSearchOffset_; }
    [[nodiscard]] int32_t SearchTagsMaxCount() const override;

    // ITeamsManagementController
    [[nodiscard]] Platform::Async::Task<std::vector<MemberProfilePtr>> GetTeamMembersAsync(TeamPtr team,
                                                                                           Ct ct) override;
    [[nodiscard]] Platform::Async::Task<> AcceptJoinRequest(MemberProfilePtr member, Ct ct) override;
    [[nodiscard]] Platform::Async::Task<> KickMemberOrRejectJoinRequest(MemberProfilePtr member,
                                                                        Ct ct) override;
    [[nodiscard]] Platform::Async::Task<> PromoteTeamMember(MemberProfilePtr member, Ct ct) override;

    // The idle step: the launch tutorial once teams are open.
    [[nodiscard]] Platform::Async::Task<> Handle(Ct ct) override;
    // The start-up step: the teaser for a player on the way to teams.
    [[nodiscard]] Platform::Async::Task<> Run(Ct ct) override;
    void Initialize() override;
    void Dispose() override;

    // The player has the coins a new team costs.
    [[nodiscard]] bool HasEnoughGoldToCreate() const;
    // Joins an open team or asks to join a closed one, withdrawing a pending request first.
    [[nodiscard]] Platform::Async::Task<> JoinTeam(TeamPtr team, Ct ct);
    // Leaves the current team (a sole leader deletes it) after the confirmation, or withdraws a request.
    [[nodiscard]] Platform::Async::Task<> LeaveTeam(Ct ct);
    // `teams` with the team the player asked to join in front, once.
    [[nodiscard]] Platform::Async::Task<TeamList> ExtendSearchResultWithPendingJoinRequest(TeamList teams,
                                                                                           Ct ct);
    // Carries out what the player chose in a team's information popup.
    [[nodiscard]] Platform::Async::Task<> HandleTeamInformationPopupResult(
        TeamPtr team, TeamsInformationUIResultState result, Ct ct);
    // The connection-failure screen when there is an error, then a refresh of the current team.
    template <class TError>
    [[nodiscard]] Platform::Async::Task<TeamOption> ShowOptionalErrorAndUpdateCurrentTeam(
        const Tarnwick::Common::Option<TError>& error, Ct ct) {
        return ShowErrorAndUpdateCurrentTeam(error.HasValue(), std::move(ct));
    }

    // When the cached answer runs out; none before the first refresh.
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> CachedUntil() const;

private:
    using CachedTeamTask = Tarnwick::Common::CachedTask<TeamOption>;

    [[nodiscard]] std::shared_ptr<CachedTeamTask> StartRefresh();
    [[nodiscard]] Platform::Async::Task<TeamOption> FetchCurrentTeam(
        uint64_t refresh, std::shared_ptr<CachedTeamTask> previous);
    [[nodiscard]] Platform::Async::Task<TeamOption> ShowErrorAndUpdateCurrentTeam(bool hasError, Ct ct);
    [[nodiscard]] Platform::Async::Task<> ShowConnectionFailure(Ct ct);
    [[nodiscard]] Platform::Async::Task<Tarnwick::Common::Option<std::string>> ShowLogoPickerOn(
        bool hasLogo, std::string logo, Ct ct);
    [[nodiscard]] int32_t PlayerLevel() const;

    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    std::shared_ptr<ITeamsService> teamsService_;
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController_;
    // Null or none without the tag table.
    std::shared_ptr<TagTable> teamsTagsConfigs_;
    // Null without the teams table: teams are off.
    std::shared_ptr<ITeamsConfig> teamsConfig_;
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController_;
    std::shared_ptr<ITeamNameValidator> teamNameValidator_;
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController_;
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate_;
    // Null until the teams tutorials are in the game: nothing is shown.
    std::shared_ptr<ITeamsTutorialsController> teamsTutorialsController_;
    std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController_;
    std::shared_ptr<ITeamsAnalyticsController> teamsAnalyticsController_;
    std::shared_ptr<PlayerResources::IPlayerResourceProvider> playerResourceProvider_;
    std::shared_ptr<PlayerResources::INotEnoughCoinsController> notEnoughCoinsController_;

    // The game context's lifetime: the shared refreshes and the tutorials started without an awaiter.
    Platform::Async::CancellationTokenSource lifetime_;
    Platform::Event<TeamOption, TeamsMembershipStatus> teamsStateUpdated_;
    Platform::Event<TeamPtr> currentUserJoinedTeam_;
    Platform::Event<TeamPtr> currentUserLeftTeam_;
    int32_t recommendedSearchOffset_ = 0;
    std::shared_ptr<CachedTeamTask> cachedCurrentTeamTask_;
    // The answer of the last refresh that reached the server; what a failed one answers.
    TeamOption lastKnownTeam_;
    uint64_t refreshes_ = 0;
    uint64_t failedRefresh_ = 0;
    bool lastUpdateFailed_ = false;
    bool registeredIdleHandler_ = false;
};

}  // namespace Tarnwick::Quillmoor::Teams
