#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialController.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {
// Stands in until the feature is built: plays nothing and never asks for a tutorial.
class TutorialController final : public ITutorialController {
public:
    using Interfaces = Platform::Di::Interfaces<ITutorialController>;

    void TryPlayTutorial() override {}
    [[nodiscard]] bool HasBackpackTutorialBeenPrompted() const override { return false; }
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
