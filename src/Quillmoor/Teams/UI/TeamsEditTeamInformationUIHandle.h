#pragma once

#include <memory>
#include <utility>

#include "Common/Option/Option.h"
#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::Teams {

class ITeamNameValidator;
class ITeamsEditController;
class Team;

// The leader's team to edit (none when it could not be told), how to save it and the name rules.
class TeamsEditTeamInformationUIHandle final : public Tarnwick::UI::UIHandleBase {
public:
    TeamsEditTeamInformationUIHandle(std::shared_ptr<ITeamsEditController> teamsEditController,
                                     Tarnwick::Common::Option<std::shared_ptr<Teams::Team>> team,
                                     std::shared_ptr<ITeamNameValidator> teamNameValidator)
        : teamsEditController_(std::move(teamsEditController)),
          team_(std::move(team)),
          teamNameValidator_(std::move(teamNameValidator)) {}

    [[nodiscard]] const std::shared_ptr<ITeamsEditController>& TeamsEditController() const {
        return teamsEditController_;
    }
    [[nodiscard]] const Tarnwick::Common::Option<std::shared_ptr<Teams::Team>>& Team() const { return team_; }
    [[nodiscard]] const std::shared_ptr<ITeamNameValidator>& TeamNameValidator() const {
        return teamNameValidator_;
    }

private:
    std::shared_ptr<ITeamsEditController> teamsEditController_;
    Tarnwick::Common::Option<std::shared_ptr<Teams::Team>> team_;
    std::shared_ptr<ITeamNameValidator> teamNameValidator_;
};

}  // namespace Tarnwick::Quillmoor::Teams
