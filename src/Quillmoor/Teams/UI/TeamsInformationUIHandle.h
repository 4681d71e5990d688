/*
 * Carries what one opening of the popup needs to its screen and brings the player's choice back as
 * a TeamsInformationUIResult. Nothing here changes after construction.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Quillmoor/Teams/UI/TeamsInformationUIResult.h"
#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Tarnwick::Quillmoor::Teams {

class ITeamsController;
class Team;

// One team to show, the controller whose news redraw it, and the player's level when it opened.
class TeamsInformationUIHandle final : public Tarnwick::UI::UIHandleWithResultBase<TeamsInformationUIResult> {
public:
    TeamsInformationUIHandle(std::shared_ptr<Teams::Team> team,
                             std::shared_ptr<ITeamsController> teamsController, int32_t playerLevel)
        : team_(std::move(team)), teamsController_(std::move(teamsController)), playerLevel_(playerLevel) {}

    [[nodiscard]] const std::shared_ptr<Teams::Team>& Team() const { return team_; }
    [[nodiscard]] const std::shared_ptr<ITeamsController>& TeamsController() const {
        return teamsController_;
    }
    [[nodiscard]] int32_t PlayerLevel() const { return playerLevel_; }

private:
    // The team as it was on opening. Redraws keep the newer one in the screen, so this may lag
    // behind ShownTeam().
    std::shared_ptr<Teams::Team> team_;
    // May be null: the screen then follows no news and its edit button does nothing.
    std::shared_ptr<ITeamsController> teamsController_;
    int32_t playerLevel_;
};

}  // namespace Tarnwick::Quillmoor::Teams
