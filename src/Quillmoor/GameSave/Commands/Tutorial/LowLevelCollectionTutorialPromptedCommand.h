#pragma once

#include "Quillmoor/GameSave/Commands/Tutorial/TutorialSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Tutorial {

// Counts one showing of the low-level collection prompt.
class LowLevelCollectionTutorialPromptedCommand final : public TutorialSaveCommandBase {
public:
protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::TutorialSave& save) override;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Tutorial
