#pragma once

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// Starts the tutorial that is due.
class ITutorialController {
public:
    virtual ~ITutorialController() = default;

    virtual void TryPlayTutorial() = 0;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
