#pragma once

#include "Quillmoor/Teams/TeamsCommandBase.h"

namespace Tarnwick::Quillmoor::Teams {

// The team screen's explanation has been shown to its end; one flag for the leader's and the member's.
class MarkTeamsManagementTutorialSeenCommand final : public TeamsCommandBase {
protected:
    void Execute(TeamsSave& teamsSave) override { teamsSave.SetHasSeenTeamsManagementTutorial(true); }
};

}  // namespace Tarnwick::Quillmoor::Teams
