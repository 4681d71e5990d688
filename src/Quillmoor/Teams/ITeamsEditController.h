#pragma once

#include <cstdint>
#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/Teams/ITeamsInformationController.h"
#include "Quillmoor/Teams/TeamsEditError.h"
#include "Quillmoor/Teams/TeamsInformation.h"

namespace Tarnwick::Quillmoor::Teams {

class Team;

// A leader changing their team from the edit screen.
class ITeamsEditController : public virtual ITeamsInformationController {
public:
    // None when the server took the change; else the error to show.
    [[nodiscard]] virtual Platform::Async::Task<Tarnwick::Common::Option<TeamsEditError>> EditTeamInformation(
        std::shared_ptr<Team> team, TeamsInformation information, Platform::Async::CancellationToken ct) = 0;
    // Gems a new name costs.
    [[nodiscard]] virtual int32_t GetEditTeamNameGemCost() const = 0;
    [[nodiscard]] virtual bool HasEnoughGemsToEditTeamName() const = 0;

protected:
    ITeamsEditController() = default;
    ITeamsEditController(const ITeamsEditController&) = default;
    ITeamsEditController& operator=(const ITeamsEditController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
