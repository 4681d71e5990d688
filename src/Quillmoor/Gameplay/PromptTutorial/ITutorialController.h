#pragma once

#include <cstdint>
#include <string>

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// Starts the tutorial that is due, and keeps the count of the two one-off prompts (the low-level
// collection prompt and the backpack prompt). A missing sub-save reads as false or 0.
class ITutorialController {
public:
    virtual ~ITutorialController() = default;

    [[nodiscard]] virtual bool IsTutorialCompleted() const = 0;
    [[nodiscard]] virtual int32_t GetTutorialStep() const = 0;
    // One more collection prompt was shown (saved).
    virtual void CollectionTutorialPrompted() = 0;
    virtual void BackpackTutorialPrompted() = 0;
    // A low-level player who has not seen the collection prompt often enough yet.
    [[nodiscard]] virtual bool ShouldShowCollectionTutorial() const = 0;
    [[nodiscard]] virtual std::string GetDialogueTextId() const = 0;
    [[nodiscard]] virtual bool HasBackpackTutorialBeenPrompted() const = 0;
    // Plays the bound tutorial unless it is completed; does not wait for it.
    virtual void TryPlayTutorial() = 0;

protected:
    ITutorialController() = default;
    ITutorialController(const ITutorialController&) = default;
    ITutorialController& operator=(const ITutorialController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
