#pragma once

#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/Commands/Tutorial/TutorialSaveCommandBase.h"
#include "Quillmoor/GameSave/TutorialSave.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialImplementations/NewTildaRenovates/NewTildaRenovatesTutorialSave.h"

namespace Tarnwick::Quillmoor::Tutorials::NewTildaRenovates {

// Commands on the newer tutorial's part: the tutorial sub-save and the part are made empty when absent.
class NewTildaRenovatesTutorialCommandBase
    : public GameSave::General::Commands::NestedSaveCommandBase<
          GameSave::General::Commands::Tutorial::TutorialSaveCommandBase, GameSave::TutorialSave,
          NewTildaRenovatesTutorialSave, &GameSave::TutorialSave::NewTildaRenovatesTutorialSave,
          &GameSave::TutorialSave::SetNewTildaRenovatesTutorialSave> {};

}  // namespace Tarnwick::Quillmoor::Tutorials::NewTildaRenovates
