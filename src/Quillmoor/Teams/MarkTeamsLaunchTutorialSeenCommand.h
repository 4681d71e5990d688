#pragma once

#include "Quillmoor/Teams/TeamsCommandBase.h"

namespace Tarnwick::Quillmoor::Teams {

// The launch story and flow has been shown to its end.
class MarkTeamsLaunchTutorialSeenCommand final : public TeamsCommandBase {
protected:
    void Execute(TeamsSave& teamsSave) override { teamsSave.SetHasSeenTeamsLaunchTutorial(true); }
};

}  // namespace Tarnwick::Quillmoor::Teams
