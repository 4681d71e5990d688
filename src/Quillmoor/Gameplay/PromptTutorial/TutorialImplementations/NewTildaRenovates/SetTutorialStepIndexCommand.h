#pragma once

#include <cstdint>

#include "Quillmoor/Gameplay/PromptTutorial/TutorialImplementations/NewTildaRenovates/NewTildaRenovatesTutorialCommandBase.h"

namespace Tarnwick::Quillmoor::Tutorials::NewTildaRenovates {

// Saves the next step of the newer tutorial, so a restart resumes there.
class SetTutorialStepIndexCommand final : public NewTildaRenovatesTutorialCommandBase {
public:
    explicit SetTutorialStepIndexCommand(int32_t stepIndex) : stepIndex_(stepIndex) {}

protected:
    void Execute(NewTildaRenovatesTutorialSave& save) override { save.SetStepIndex(stepIndex_); }

private:
    int32_t stepIndex_;
};

}  // namespace Tarnwick::Quillmoor::Tutorials::NewTildaRenovates
