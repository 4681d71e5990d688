#pragma once

#include <cstdint>
#include <string>

#include "Quillmoor/Gameplay/PromptTutorial/ITutorialController.h"

namespace Platform::Testing {

// The tutorial side as the board and the dialogue box ask it, with answers a test sets and the prompts it
// was told of counted. Header-only: only the game's tests link the game.
class FakeTutorialController : public Tarnwick::Quillmoor::Gameplay::PromptTutorial::ITutorialController {
public:
    [[nodiscard]] bool IsTutorialCompleted() const override { return completed; }
    [[nodiscard]] int32_t GetTutorialStep() const override { return 0; }
    void CollectionTutorialPrompted() override { ++collectionPrompts; }
    void BackpackTutorialPrompted() override { prompted = true; }
    [[nodiscard]] bool ShouldShowCollectionTutorial() const override { return showCollectionPrompt; }
    [[nodiscard]] std::string GetDialogueTextId() const override { return dialogueTextId; }
    [[nodiscard]] bool HasBackpackTutorialBeenPrompted() const override { return prompted; }
    void TryPlayTutorial() override { ++plays; }

    bool completed = false;
    bool prompted = false;
    bool showCollectionPrompt = false;
    std::string dialogueTextId = "Tutorial/Prompt/LevelOneCollect";
    int collectionPrompts = 0;
    int plays = 0;
};

}  // namespace Platform::Testing
