/*
 * Answers questions about tutorial progress from the game save and decides whether a prompt or the
 * whole tutorial should run. Queries read the current save afresh on every call and cache nothing,
 * while changes go through save commands. A missing save or sub-save reads as "nothing done yet",
 * and TryPlayTutorial hands over to the injected implementation.
 */
#include "Quillmoor/Gameplay/PromptTutorial/TutorialController.h"

#include <utility>

#include "Quillmoor/Backpack/IReadOnlyBackpackSave.h"
#include "Quillmoor/Backpack/Save/Commands/BackpackTutorialPromptedCommand.h"
#include "Quillmoor/GameSave/Commands/Tutorial/LowLevelCollectionTutorialPromptedCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTutorialSave.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialImplementation.h"
#include "Quillmoor/Gameplay/Settings/PromptTutorialSettings.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

namespace {

// Collapses a missing save and a missing tutorial part into one null, so callers need a single
// test.
std::shared_ptr<const GameSave::IReadOnlyTutorialSave> TutorialSaveOf(GameSave::IGameSaveController& saves) {
    const auto save = saves.GetReadOnlySave();
    return save ? save->TutorialSave().GetOrElse(nullptr) : nullptr;
}

}  // namespace

TutorialController::TutorialController(
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<const PromptTutorialSettings> settings,
    std::shared_ptr<const PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
    std::shared_ptr<ITutorialImplementation> tutorialImplementation)
    : gameSaveController_(std::move(gameSaveController)),
      settings_(std::move(settings)),
      playerLevelAggregate_(std::move(playerLevelAggregate)),
      tutorialImplementation_(std::move(tutorialImplementation)) {}

bool TutorialController::IsTutorialCompleted() const {
    const auto tutorial = TutorialSaveOf(*gameSaveController_);
    return tutorial && tutorial->IsCompleted();
}

// Step 0 stands both for a tutorial at its first step and for a save with no tutorial part.
int32_t TutorialController::GetTutorialStep() const {
    const auto tutorial = TutorialSaveOf(*gameSaveController_);
    return tutorial ? tutorial->TutorialStep() : 0;
}

void TutorialController::CollectionTutorialPrompted() {
    GameSave::General::Commands::Tutorial::LowLevelCollectionTutorialPromptedCommand command;
    gameSaveController_->ModifySave(command, true);
}

void TutorialController::BackpackTutorialPrompted() {
    Backpack::BackpackTutorialPromptedCommand command;
    gameSaveController_->ModifySave(command, true);
}

// Only reads; showing a prompt is recorded separately through CollectionTutorialPrompted. The
// level limit is inclusive: with a limit of 3, level 3 may still be prompted and level 4 may not.
bool TutorialController::ShouldShowCollectionTutorial() const {
    if (playerLevelAggregate_->PlayerLevel() > settings_->MaxPlayerLevelToPromptAt) {
        return false;
    }
    const auto tutorial = TutorialSaveOf(*gameSaveController_);
    const int32_t shown = tutorial ? tutorial->LowLevelCollectionTutorialPromptCount() : 0;
    // With MaxPromptTimes at 2, stored counts of 0 and 1 allow a prompt and 2 ends them; a limit
    // of 0 turns prompts off.
    return shown < settings_->MaxPromptTimes;
}

bool TutorialController::HasBackpackTutorialBeenPrompted() const {
    const auto save = gameSaveController_->GetReadOnlySave();
    const auto backpack = save ? save->BackpackSave().GetOrElse(nullptr) : nullptr;
    return backpack && backpack->BackpackTutorialPrompted();
}

void TutorialController::TryPlayTutorial() {
    // With no tutorial save this test is false, so a fresh player gets the tutorial.
    if (IsTutorialCompleted()) {
        return;
    }
    tutorialImplementation_->PlayTutorial();
}

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
