#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Teams/ITeamsFlowController.h"

namespace Platform::Di {
class Container;
}
namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::OnlinePlay {
class IOnlinePlayController;
}
namespace Tarnwick::Quillmoor::PlayerResources {
class INotEnoughCoinsController;
}
namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}

namespace Tarnwick::Quillmoor::Teams::Gifting {
class ITeamsGiftingController;
class ITeamsGiftingFlowController;
}  // namespace Tarnwick::Quillmoor::Teams::Gifting
namespace Tarnwick::Quillmoor::Teams::Timeline {
class ITeamsTimelineController;
}

namespace Tarnwick::Quillmoor::Teams {

class ITeamNameValidator;
class ITeamsAnalyticsController;
class ITeamsController;
class ITeamsEnergyWaveController;
class ITeamsTutorialsController;
class Team;

// The one way into the teams screens. Each pass: the open event, the intro tutorial when due, then under
// the overlay block "ShowTeamsUI" a fresh current team; outside a team (or with a join request pending) the
// search-and-create screen, to a member or leader the management screen after the team's energy wave and
// feed were refreshed together. Each screen runs its tutorial once it is idle. A screen that ends because the
// player's team changed opens a new pass (without the highlight); closing a screen ends every pass.
class TeamsFlowController final : public ITeamsFlowController,
                                  public std::enable_shared_from_this<TeamsFlowController> {
public:
    using Inject = Platform::Di::Inject<
        ITeamsController, ITeamsTutorialsController, Platform::Di::Optional<Gifting::ITeamsGiftingController>,
        Platform::Di::Optional<Gifting::ITeamsGiftingFlowController>, Tarnwick::UI::IUIRootController,
        UIBlock::IUIBlockController, Platform::Di::Optional<Timeline::ITeamsTimelineController>,
        Platform::Di::Optional<ITeamsEnergyWaveController>, ITeamNameValidator,
        Platform::Di::Optional<OnlinePlay::IOnlinePlayController>,
        Platform::Di::Optional<Tarnwick::Time::ITimeController>, ITeamsAnalyticsController,
        PlayerResources::INotEnoughCoinsController, Platform::Di::Container>;
    using Interfaces = Platform::Di::Interfaces<ITeamsFlowController>;

    static constexpr const char* NoUserIdError =
        "Unable to show teams management UI: No valid player User ID.";

    // `teamsController` also serves as the create and search controller of the search-and-create screen.
    TeamsFlowController(std::shared_ptr<ITeamsController> teamsController,
                        std::shared_ptr<ITeamsTutorialsController> teamsTutorialsController,
                        std::shared_ptr<Gifting::ITeamsGiftingController> teamsGiftingController,
                        std::shared_ptr<Gifting::ITeamsGiftingFlowController> teamsGiftingFlowController,
                        std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                        std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
                        std::shared_ptr<Timeline::ITeamsTimelineController> timelineController,
                        std::shared_ptr<ITeamsEnergyWaveController> energyWaveController,
                        std::shared_ptr<ITeamNameValidator> teamNameValidator,
                        std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
                        std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
                        std::shared_ptr<ITeamsAnalyticsController> teamsAnalyticsController,
                        std::shared_ptr<PlayerResources::INotEnoughCoinsController> notEnoughCoinsController,
                        Platform::Di::Container& container);

    Platform::Async::Task<> ShowTeamsUI(bool highlightCurrentHelpRequest,
                                        Platform::Async::CancellationToken ct) override;

private:
    [[nodiscard]] Platform::Async::Task<> ShowTeamsSearchAndCreateUIRoot(
        Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> ShowTeamsManagementUIRoot(std::shared_ptr<Team> team,
                                                                    bool highlightCurrentHelpRequest,
                                                                    Platform::Async::CancellationToken ct);
    // The current team from the server; a fetch that could not reach it shows the connection-failure
    // screen and asks once more. False when that failed too.
    [[nodiscard]] Platform::Async::Task<bool> FetchCurrentTeam(std::shared_ptr<Team>& team,
                                                               Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> UpdateWaveAndFeed(Platform::Async::CancellationToken ct);

    std::shared_ptr<ITeamsController> teamsController_;
    std::shared_ptr<ITeamsTutorialsController> teamsTutorialsController_;
    std::shared_ptr<Gifting::ITeamsGiftingController> teamsGiftingController_;
    std::shared_ptr<Gifting::ITeamsGiftingFlowController> teamsGiftingFlowController_;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController_;
    std::shared_ptr<Timeline::ITeamsTimelineController> timelineController_;
    std::shared_ptr<ITeamsEnergyWaveController> energyWaveController_;
    std::shared_ptr<ITeamNameValidator> teamNameValidator_;
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController_;
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController_;
    std::shared_ptr<ITeamsAnalyticsController> teamsAnalyticsController_;
    std::shared_ptr<PlayerResources::INotEnoughCoinsController> notEnoughCoinsController_;
    // Weak: the container holds this flow.
    std::weak_ptr<Platform::Di::Container> container_;
};

}  // namespace Tarnwick::Quillmoor::Teams
