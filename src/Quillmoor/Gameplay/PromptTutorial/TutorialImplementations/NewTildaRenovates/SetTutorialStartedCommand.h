/*
 * Carries a flag from construction to Execute, which writes it into the save it is handed; false
 * clears the mark again, and the saved step index is left as it was.
 */
#pragma once

#include "Quillmoor/Gameplay/PromptTutorial/TutorialImplementations/NewTildaRenovates/NewTildaRenovatesTutorialCommandBase.h"

namespace Tarnwick::Quillmoor::Tutorials::NewTildaRenovates {

// Records whether the newer tutorial has been started.
class SetTutorialStartedCommand final : public NewTildaRenovatesTutorialCommandBase {
public:
    explicit SetTutorialStartedCommand(bool isStarted) : isStarted_(isStarted) {}

protected:
    void Execute(NewTildaRenovatesTutorialSave& save) override { save.SetIsStarted(isStarted_); }

private:
    bool isStarted_;
};

}  // namespace Tarnwick::Quillmoor::Tutorials::NewTildaRenovates
