#include "Quillmoor/Teams/Standins/TeamsFlowController.h"

#include <utility>

#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/UI/TeamsSearchAndCreateUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlockScope.h"

namespace Tarnwick::Quillmoor::Teams {

TeamsFlowController::TeamsFlowController(
    std::shared_ptr<ITeamsController> teamsController,
    std::shared_ptr<ITeamsCreateController> teamsCreateController,
    std::shared_ptr<ITeamsSearchController> teamsSearchController,
    std::shared_ptr<ITeamNameValidator> teamNameValidator,
    std::shared_ptr<PlayerResources::INotEnoughCoinsController> notEnoughCoinsController,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController)
    : teamsController_(std::move(teamsController)),
      teamsCreateController_(std::move(teamsCreateController)),
      teamsSearchController_(std::move(teamsSearchController)),
      teamNameValidator_(std::move(teamNameValidator)),
      notEnoughCoinsController_(std::move(notEnoughCoinsController)),
      uiRootController_(std::move(uiRootController)),
      uiBlockController_(std::move(uiBlockController)) {}

Platform::Async::Task<> TeamsFlowController::ShowTeamsUI(bool /*highlightHelpRequest*/,
                                                         Platform::Async::CancellationToken ct) {
    const auto self = shared_from_this();
    bool showAgain = true;
    while (showAgain) {
        showAgain = false;
        ITeamsController::TeamOption current;
        {
            const UIBlock::UIBlockScope block(
                uiBlockController_->SetState(UIBlock::UIBlockState::Overlay, "ShowTeamsUI"));
            auto refresh = teamsController_->UpdateCurrentTeam(ct);
            current = co_await refresh;
        }
        const auto team = current.GetOrElse(nullptr);
        if (!team || team->MembershipStatus() == TeamsMembershipStatus::Candidate) {
            auto screen = ShowTeamsSearchAndCreateUIRoot(ct);
            showAgain = co_await screen;
        }
    }
}

Platform::Async::Task<bool> TeamsFlowController::ShowTeamsSearchAndCreateUIRoot(
    Platform::Async::CancellationToken ct) {
    auto handle = std::make_shared<TeamsSearchAndCreateUIHandle>(teamsCreateController_,
                                                                 teamsSearchController_, teamNameValidator_,
                                                                 teamsController_, notEnoughCoinsController_);
    uiRootController_->ShowUI<TeamsSearchAndCreateUIRoot>(handle, ct);
    auto result = handle->OnCompleteWithResult();
    const TeamsSearchAndCreateUIResult ended = co_await result;
    co_return ended.Completion() == TeamsSearchAndCreateUIResult::CompletionType::TeamStateChanged;
}

}  // namespace Tarnwick::Quillmoor::Teams
