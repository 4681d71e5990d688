#pragma once

#include <cstdint>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/Teams/ITeamsInformationController.h"
#include "Quillmoor/Teams/TeamsCreateError.h"
#include "Quillmoor/Teams/TeamsInformation.h"

namespace Tarnwick::Quillmoor::Teams {

// Creating a team from the create form.
class ITeamsCreateController : public virtual ITeamsInformationController {
public:
    // None when the team was created or the player chose not to pay; else the error to show.
    [[nodiscard]] virtual Platform::Async::Task<Tarnwick::Common::Option<TeamsCreateError>> CreateTeam(
        TeamsInformation information, Platform::Async::CancellationToken ct) = 0;
    // Starts the create tutorial (once in a game) without waiting for it.
    virtual void TryShowCreateTeamTutorial() = 0;
    // Coins a new team costs.
    [[nodiscard]] virtual int32_t GetTeamsCreationCost() const = 0;

protected:
    ITeamsCreateController() = default;
    ITeamsCreateController(const ITeamsCreateController&) = default;
    ITeamsCreateController& operator=(const ITeamsCreateController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
