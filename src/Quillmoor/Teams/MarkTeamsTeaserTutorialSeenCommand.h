#pragma once

#include "Quillmoor/Teams/TeamsCommandBase.h"

namespace Tarnwick::Quillmoor::Teams {

// The teaser story before teams unlock has been shown to its end.
class MarkTeamsTeaserTutorialSeenCommand final : public TeamsCommandBase {
protected:
    void Execute(TeamsSave& teamsSave) override { teamsSave.SetHasSeenTeamsTeaserTutorial(true); }
};

}  // namespace Tarnwick::Quillmoor::Teams
