#pragma once

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// One first-time tutorial.
class ITutorialImplementation {
public:
    virtual ~ITutorialImplementation() = default;

    // Starts or resumes the tutorial and returns at once; the tutorial runs its own flow.
    virtual void PlayTutorial() = 0;

protected:
    ITutorialImplementation() = default;
    ITutorialImplementation(const ITutorialImplementation&) = default;
    ITutorialImplementation& operator=(const ITutorialImplementation&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
