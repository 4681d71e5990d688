#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Teams/ITeamsFlowController.h"

namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::PlayerResources {
class INotEnoughCoinsController;
}
namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}

namespace Tarnwick::Quillmoor::Teams {

class ITeamNameValidator;
class ITeamsController;
class ITeamsCreateController;
class ITeamsSearchController;

// Stand-in of the teams flow until the tutorials and the management screen are in the game: outside a
// team, or with a join request pending, it shows the search-and-create screen and shows the teams again
// when that ends with a change of team; a member or leader gets nothing yet.
class TeamsFlowController final : public ITeamsFlowController,
                                  public std::enable_shared_from_this<TeamsFlowController> {
public:
    using Inject = Platform::Di::Inject<ITeamsController, ITeamsCreateController, ITeamsSearchController,
                                        ITeamNameValidator, PlayerResources::INotEnoughCoinsController,
                                        Tarnwick::UI::IUIRootController, UIBlock::IUIBlockController>;
    using Interfaces = Platform::Di::Interfaces<ITeamsFlowController>;

    TeamsFlowController(std::shared_ptr<ITeamsController> teamsController,
                        std::shared_ptr<ITeamsCreateController> teamsCreateController,
                        std::shared_ptr<ITeamsSearchController> teamsSearchController,
                        std::shared_ptr<ITeamNameValidator> teamNameValidator,
                        std::shared_ptr<PlayerResources::INotEnoughCoinsController> notEnoughCoinsController,
                        std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                        std::shared_ptr<UIBlock::IUIBlockController> uiBlockController);

    Platform::Async::Task<> ShowTeamsUI(bool highlightHelpRequest,
                                        Platform::Async::CancellationToken ct) override;

private:
    // True when the screen ended because the player joined or founded a team.
    [[nodiscard]] Platform::Async::Task<bool> ShowTeamsSearchAndCreateUIRoot(
        Platform::Async::CancellationToken ct);

    std::shared_ptr<ITeamsController> teamsController_;
    std::shared_ptr<ITeamsCreateController> teamsCreateController_;
    std::shared_ptr<ITeamsSearchController> teamsSearchController_;
    std::shared_ptr<ITeamNameValidator> teamNameValidator_;
    std::shared_ptr<PlayerResources::INotEnoughCoinsController> notEnoughCoinsController_;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController_;
};

}  // namespace Tarnwick::Quillmoor::Teams
