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
class ITeamsController;
class ITeamsCreateController;
class ITeamsEnergyWaveController;
class ITeamsSearchController;
class Team;

// Stand-in of the teams flow until the teams tutorials are in the game: outside a team, or with a join
// request pending, it shows the search-and-create screen, to a member or leader the management screen
// (the team's wave and feed fetched first), and shows the teams again when either ends with a change of
// team. It shows no tutorial.
class TeamsFlowController final : public ITeamsFlowController,
                                  public std::enable_shared_from_this<TeamsFlowController> {
public:
    using Inject = Platform::Di::Inject<
        ITeamsController, ITeamsCreateController, ITeamsSearchController, ITeamNameValidator,
        PlayerResources::INotEnoughCoinsController, Tarnwick::UI::IUIRootController,
        UIBlock::IUIBlockController, Platform::Di::Optional<Timeline::ITeamsTimelineController>,
        Platform::Di::Optional<ITeamsEnergyWaveController>,
        Platform::Di::Optional<Gifting::ITeamsGiftingController>,
        Platform::Di::Optional<Gifting::ITeamsGiftingFlowController>,
        Platform::Di::Optional<Tarnwick::Time::ITimeController>,
        Platform::Di::Optional<OnlinePlay::IOnlinePlayController>, Platform::Di::Container>;
    using Interfaces = Platform::Di::Interfaces<ITeamsFlowController>;

    TeamsFlowController(std::shared_ptr<ITeamsController> teamsController,
                        std::shared_ptr<ITeamsCreateController> teamsCreateController,
                        std::shared_ptr<ITeamsSearchController> teamsSearchController,
                        std::shared_ptr<ITeamNameValidator> teamNameValidator,
                        std::shared_ptr<PlayerResources::INotEnoughCoinsController> notEnoughCoinsController,
                        std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                        std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
                        std::shared_ptr<Timeline::ITeamsTimelineController> teamsTimelineController,
                        std::shared_ptr<ITeamsEnergyWaveController> teamsEnergyWaveController,
                        std::shared_ptr<Gifting::ITeamsGiftingController> teamsGiftingController,
                        std::shared_ptr<Gifting::ITeamsGiftingFlowController> teamsGiftingFlowController,
                        std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
                        std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
                        Platform::Di::Container& container);

    Platform::Async::Task<> ShowTeamsUI(bool highlightHelpRequest,
                                        Platform::Async::CancellationToken ct) override;

private:
    // True when the screen ended because the player joined or founded a team.
    [[nodiscard]] Platform::Async::Task<bool> ShowTeamsSearchAndCreateUIRoot(
        Platform::Async::CancellationToken ct);
    // True when the screen ended because the player is no longer in the team.
    [[nodiscard]] Platform::Async::Task<bool> ShowTeamsManagementUIRoot(
        std::shared_ptr<Team> team, bool highlightHelpRequest, Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> UpdateWaveAndFeed(Platform::Async::CancellationToken ct);

    std::shared_ptr<ITeamsController> teamsController_;
    std::shared_ptr<ITeamsCreateController> teamsCreateController_;
    std::shared_ptr<ITeamsSearchController> teamsSearchController_;
    std::shared_ptr<ITeamNameValidator> teamNameValidator_;
    std::shared_ptr<PlayerResources::INotEnoughCoinsController> notEnoughCoinsController_;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController_;
    std::shared_ptr<Timeline::ITeamsTimelineController> teamsTimelineController_;
    std::shared_ptr<ITeamsEnergyWaveController> teamsEnergyWaveController_;
    std::shared_ptr<Gifting::ITeamsGiftingController> teamsGiftingController_;
    std::shared_ptr<Gifting::ITeamsGiftingFlowController> teamsGiftingFlowController_;
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController_;
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController_;
    // Weak: the container holds this flow.
    std::weak_ptr<Platform::Di::Container> container_;
};

}  // namespace Tarnwick::Quillmoor::Teams
