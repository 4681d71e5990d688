/*
 * Declares the controller through which the game asks about tutorial state, records prompts and
 * starts the tutorial. Its four collaborators are injected and shared; it has no progress fields
 * of its own, so its answers follow the save, the settings and the player level at the time of the
 * call.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialController.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::PlayerLevel {
class IPlayerLevelAggregate;
}
namespace Tarnwick::Quillmoor::Gameplay {
class PromptTutorialSettings;
}

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// Forward declared only, which keeps the concrete tutorial out of every file that includes this
// header.
class ITutorialImplementation;

class TutorialController final : public ITutorialController {
public:
    using Inject = Platform::Di::Inject<GameSave::IGameSaveController, PromptTutorialSettings,
                                        PlayerLevel::IPlayerLevelAggregate, ITutorialImplementation>;
    using Interfaces = Platform::Di::Interfaces<ITutorialController>;

    static constexpr const char* DialogueTextId = "Tutorial/Prompt/LevelOneCollect";

    TutorialController(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                       std::shared_ptr<const PromptTutorialSettings> settings,
                       std::shared_ptr<const PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
                       std::shared_ptr<ITutorialImplementation> tutorialImplementation);

    [[nodiscard]] bool IsTutorialCompleted() const override;
    [[nodiscard]] int32_t GetTutorialStep() const override;
    void CollectionTutorialPrompted() override;
    void BackpackTutorialPrompted() override;
    [[nodiscard]] bool ShouldShowCollectionTutorial() const override;
    // Builds a new string from the constant on each call, so the caller owns the result.
    [[nodiscard]] std::string GetDialogueTextId() const override { return DialogueTextId; }
    [[nodiscard]] bool HasBackpackTutorialBeenPrompted() const override;
    void TryPlayTutorial() override;

private:
    // None of these four pointers is checked before use, so all must be non-null at construction.
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<const PromptTutorialSettings> settings_;
    // Const access: the level is read for the prompt decision and never changed from here.
    std::shared_ptr<const PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate_;
    std::shared_ptr<ITutorialImplementation> tutorialImplementation_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
