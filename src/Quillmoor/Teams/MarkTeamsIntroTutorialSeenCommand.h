#pragma once

#include "Quillmoor/Teams/TeamsCommandBase.h"

namespace Tarnwick::Quillmoor::Teams {

// The intro popup of the teams screens has been shown to its end.
class MarkTeamsIntroTutorialSeenCommand final : public TeamsCommandBase {
protected:
    void Execute(TeamsSave& teamsSave) override { teamsSave.SetHasSeenTeamsIntroTutorial(true); }
};

}  // namespace Tarnwick::Quillmoor::Teams
