#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialController.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {
// Stands in until the feature is built: does nothing.
class TutorialController final : public ITutorialController {
public:
    using Interfaces = Platform::Di::Interfaces<ITutorialController>;

    void TryPlayTutorial() override {}
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
