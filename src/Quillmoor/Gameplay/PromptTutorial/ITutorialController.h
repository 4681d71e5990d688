#pragma once

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// Starts the tutorial that is due, and answers what the board asks about the tutorials.
class ITutorialController {
public:
    virtual ~ITutorialController() = default;

    virtual void TryPlayTutorial() = 0;
    // False without a save.
    [[nodiscard]] virtual bool HasBackpackTutorialBeenPrompted() const = 0;
    // The first-time tutorial is over; false without a save.
    [[nodiscard]] virtual bool IsTutorialCompleted() const = 0;

protected:
    ITutorialController() = default;
    ITutorialController(const ITutorialController&) = default;
    ITutorialController& operator=(const ITutorialController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
