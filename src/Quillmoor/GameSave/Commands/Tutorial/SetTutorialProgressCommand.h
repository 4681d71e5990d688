#pragma once

#include <cstdint>

#include "Quillmoor/GameSave/Commands/Tutorial/TutorialSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Tutorial {

// Saves the first tutorial's step, so a restart resumes there.
class SetTutorialProgressCommand final : public TutorialSaveCommandBase {
public:
    explicit SetTutorialProgressCommand(int32_t tutorialStep);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::TutorialSave& save) override;

private:
    int32_t tutorialStep_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Tutorial
