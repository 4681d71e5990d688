#pragma once

#include "Quillmoor/GameSave/Commands/Tutorial/TutorialSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Tutorial {

// Records that the first tutorial is completed.
class SetTutorialCompletedCommand final : public TutorialSaveCommandBase {
public:
protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::TutorialSave& save) override;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Tutorial
