#pragma once

#include <vector>

#include "Common/Option/Option.h"
#include "Quillmoor/Cheats/DebugSystem/IDebugControl.h"
#include "Quillmoor/Gameplay/PromptTutorial/Cheats/TutorialType.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// Chooses the tutorial implementation the tutorial factory makes; none leaves the choice to the factory.
class ITutorialsDebugControl : public DebugSystem::DebugControlKind<ITutorialsDebugControl> {
public:
    [[nodiscard]] virtual const std::vector<TutorialType>& AvailableTutorials() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<TutorialType> SelectedTutorialType() const = 0;
    virtual void SetSelectedTutorialType(Tarnwick::Common::Option<TutorialType> value) = 0;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
