/*
 * Bundles the collaborators of one opened search-and-create screen, so that the root and its
 * presenters get them from one object. The constructor takes shared ownership of five services,
 * and the getters hand out references to those stored pointers. Separately, two events carry the
 * search tutorial's start and end from whoever calls the Notify methods to whoever has subscribed.
 * The base class ties the handle to the result type that the screen finishes with.
 */
#pragma once

#include <memory>
#include <utility>

#include "Platform/Core/Event.h"
#include "Quillmoor/Teams/UI/TeamsSearchAndCreateUIResult.h"
#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Tarnwick::Quillmoor::PlayerResources {
class INotEnoughCoinsController;
}

namespace Tarnwick::Quillmoor::Teams {

// Declarations are enough here because the handle only stores and returns shared pointers. Code
// that calls into a service must include its full header, as the root does for the teams and
// create controllers.
class ITeamNameValidator;
class ITeamsController;
class ITeamsCreateController;
class ITeamsSearchController;

// What the search-and-create screen works with, and the search tutorial's start and end, which show and
// hide its example rows.
class TeamsSearchAndCreateUIHandle final
    : public Tarnwick::UI::UIHandleWithResultBase<TeamsSearchAndCreateUIResult> {
public:
    TeamsSearchAndCreateUIHandle(
        std::shared_ptr<ITeamsCreateController> teamsCreateController,
        std::shared_ptr<ITeamsSearchController> teamsSearchController,
        std::shared_ptr<ITeamNameValidator> teamNameValidator,
        std::shared_ptr<ITeamsController> teamsController,
        std::shared_ptr<PlayerResources::INotEnoughCoinsController> notEnoughCoinsController)
        : teamsCreateController_(std::move(teamsCreateController)),
          teamsSearchController_(std::move(teamsSearchController)),
          teamNameValidator_(std::move(teamNameValidator)),
          teamsController_(std::move(teamsController)),
          notEnoughCoinsController_(std::move(notEnoughCoinsController)) {}

    // The reference points at the handle's own member, so it lasts as long as the handle. Copy the
    // shared_ptr to hold the service longer, as WaitForTeamStateChanged does with the teams
    // controller.
    [[nodiscard]] const std::shared_ptr<ITeamsCreateController>& TeamsCreateController() const {
        return teamsCreateController_;
    }
    [[nodiscard]] const std::shared_ptr<ITeamsSearchController>& TeamsSearchController() const {
        return teamsSearchController_;
    }
    [[nodiscard]] const std::shared_ptr<ITeamNameValidator>& TeamNameValidator() const {
        return teamNameValidator_;
    }
    [[nodiscard]] const std::shared_ptr<ITeamsController>& TeamsController() const {
        return teamsController_;
    }
    [[nodiscard]] const std::shared_ptr<PlayerResources::INotEnoughCoinsController>&
    NotEnoughCoinsController() const {
        return notEnoughCoinsController_;
    }

    [[nodiscard]] Platform::Event<>& OnSearchTutorialBegin() { return onSearchTutorialBegin_; }
    [[nodiscard]] Platform::Event<>& OnSearchTutorialEnd() { return onSearchTutorialEnd_; }
    // The handle stores no flag for a running tutorial, so a presenter cannot ask it later whether
    // one has begun.
    void NotifySearchTutorialBegin() { onSearchTutorialBegin_.Invoke(); }
    void NotifySearchTutorialEnd() { onSearchTutorialEnd_.Invoke(); }

private:
    std::shared_ptr<ITeamsCreateController> teamsCreateController_;
    std::shared_ptr<ITeamsSearchController> teamsSearchController_;
    std::shared_ptr<ITeamNameValidator> teamNameValidator_;
    std::shared_ptr<ITeamsController> teamsController_;
    std::shared_ptr<PlayerResources::INotEnoughCoinsController> notEnoughCoinsController_;
    Platform::Event<> onSearchTutorialBegin_;
    Platform::Event<> onSearchTutorialEnd_;
};

}  // namespace Tarnwick::Quillmoor::Teams
