#pragma once

#include "Quillmoor/Teams/TeamsCommandBase.h"

namespace Tarnwick::Quillmoor::Teams {

// The create-tab explanation has been shown to its end.
class MarkTeamsCreateTutorialSeenCommand final : public TeamsCommandBase {
protected:
    void Execute(TeamsSave& teamsSave) override { teamsSave.SetHasSeenTeamsCreateTutorial(true); }
};

}  // namespace Tarnwick::Quillmoor::Teams
