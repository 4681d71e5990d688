#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialController.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {
// Stands in until the feature is built: plays nothing and never asks for a tutorial, so no tutorial ever
// holds the player.
class TutorialController final : public ITutorialController {
public:
    using Interfaces = Platform::Di::Interfaces<ITutorialController>;

    void TryPlayTutorial() override {}
    [[nodiscard]] bool HasBackpackTutorialBeenPrompted() const override { return false; }
    [[nodiscard]] bool IsTutorialCompleted() const override { return true; }
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
