#pragma once

#include "Quillmoor/Teams/TeamsCommandBase.h"

namespace Tarnwick::Quillmoor::Teams {

// The search explanation has been shown to its end.
class MarkTeamsSearchTutorialSeenCommand final : public TeamsCommandBase {
protected:
    void Execute(TeamsSave& teamsSave) override { teamsSave.SetHasSeenTeamsSearchTutorial(true); }
};

}  // namespace Tarnwick::Quillmoor::Teams
