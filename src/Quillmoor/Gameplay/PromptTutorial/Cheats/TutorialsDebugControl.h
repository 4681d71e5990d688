#pragma once

#include <string>
#include <vector>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Gameplay/PromptTutorial/Cheats/ITutorialsDebugControl.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// The selection lives in the preference "CHEAT_TutorialType" as a JSON string with the implementation's
// full name, so it holds across restarts; a stored value that does not read back to one of the
// implementations counts as no selection.
class TutorialsDebugControl final : public ITutorialsDebugControl {
public:
    using Interfaces = Platform::Di::Interfaces<DebugSystem::IDebugControl, ITutorialsDebugControl>;

    static constexpr const char* TutorialTypePrefsKey = "CHEAT_TutorialType";

    TutorialsDebugControl();

    [[nodiscard]] std::string Name() const override { return "Tutorials"; }
    [[nodiscard]] const std::vector<TutorialType>& AvailableTutorials() const override { return tutorials; }
    [[nodiscard]] Tarnwick::Common::Option<TutorialType> SelectedTutorialType() const override {
        return selectedTutorialType;
    }
    void SetSelectedTutorialType(Tarnwick::Common::Option<TutorialType> value) override;

private:
    [[nodiscard]] Tarnwick::Common::Option<TutorialType> ReadSelection() const;

    std::vector<TutorialType> tutorials;
    Tarnwick::Common::Option<TutorialType> selectedTutorialType;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
