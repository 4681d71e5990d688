/*
 * Decides whether a bubble may appear and keeps the counters behind that decision in the game
 * save. Item creation and merging raise two separate counters, and the two CanSpawn checks compare
 * them with the configured requirements. HandleBubbleCreated then resets the counter of the source
 * that produced the bubble. The checks only read; counter changes go through commands given to
 * ModifySave.
 */
#include "Quillmoor/Board/BubbleController.h"

#include <utility>

#include "Quillmoor/Board/BubbleConfigOptionExtensions.h"
#include "Quillmoor/Board/IBoardController.h"
#include "Quillmoor/Board/IBubbleConfig.h"
#include "Quillmoor/Board/IGameBoardSettings.h"
#include "Quillmoor/GameSave/Commands/Bubble/IncrementMergeItemBubbleCounterCommand.h"
#include "Quillmoor/GameSave/Commands/Bubble/IncrementSpawnItemBubbleCounterCommand.h"
#include "Quillmoor/GameSave/Commands/Bubble/ResetMergeItemBubbleCounterCommand.h"
#include "Quillmoor/GameSave/Commands/Bubble/ResetSpawnItemBubbleCounterCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyBubbleSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"

namespace Tarnwick::Quillmoor::Board {

namespace Commands = GameSave::General::Commands::Bubble;

// A null bubbleConfig pointer becomes an empty option, so the settings fall back to their
// defaults.
BubbleController::BubbleController(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                                   std::shared_ptr<IBoardController> boardController,
                                   std::shared_ptr<const ConfigOption> bubbleConfig,
                                   std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
                                   std::shared_ptr<IGameBoardSettings> gameBoardSettings)
    : gameSaveController(std::move(gameSaveController)),
      boardController(std::move(boardController)),
      bubbleConfig(bubbleConfig ? *bubbleConfig : ConfigOption()),
      playerLevelAggregate(std::move(playerLevelAggregate)),
      gameBoardSettings(std::move(gameBoardSettings)) {}

// The minimum is inclusive: with the default of 2, two accessible empty slots are enough and one
// is not. Without a board controller there is no room.
bool BubbleController::HasRoom(int32_t boardIndex) const {
    return boardController &&
           boardController->GetCountOfAccessibleEmptySlots(boardIndex) >=
               BubbleConfigOptionExtensions::GetMinimumEmptyBoardSlotsForBubbleSpawn(bubbleConfig);
}

bool BubbleController::CanSpawnBubbleFromCreators(int32_t boardIndex) const {
    const auto save = gameSaveController ? gameSaveController->GetReadOnlySave() : nullptr;
    const auto bubbles = save ? save->BubbleSave().GetOrElse(nullptr) : nullptr;
    // The null test comes first since the counter is read through this pointer; a missing save or
    // bubble save means no bubble. With the default requirement of 10, a count of 9 fails and 10
    // passes.
    return bubbles && HasRoom(boardIndex) &&
           bubbles->NumberOfCreatorSpawnsAfterBubbleSpawn() >=
               BubbleConfigOptionExtensions::GetCreatorSpawnsRequiredForBubbleSpawn(bubbleConfig);
}

bool BubbleController::CanSpawnBubbleFromMerge(int32_t boardIndex) const {
    const auto save = gameSaveController ? gameSaveController->GetReadOnlySave() : nullptr;
    const auto bubbles = save ? save->BubbleSave().GetOrElse(nullptr) : nullptr;
    // Same test as for creators, but on the merge counter and its own requirement, so progress
    // from one source never helps the other.
    return bubbles && HasRoom(boardIndex) &&
           bubbles->NumberOfMergesAfterBubbleSpawn() >=
               BubbleConfigOptionExtensions::GetMergeActionsRequiredForBubbleSpawn(bubbleConfig);
}

void BubbleController::HandleItemCreated(const Gameplay::Data::IItemData& itemData) {
    const auto attribute = itemData.RandomBubbleSpawnAttribute();
    // Only items that carry the random bubble attribute count towards the creator requirement;
    // others leave the save untouched.
    if (!attribute.HasValue() || !gameSaveController) {
        return;
    }
    Commands::IncrementSpawnItemBubbleCounterCommand command;
    gameSaveController->ModifySave(command, true);
}

// Has to follow a spawned bubble: until the reset the counter stays at or above the requirement,
// and the matching check would go on allowing bubbles while there is room.
void BubbleController::HandleBubbleCreated(BubbleReason bubbleReason) {
    if (!gameSaveController) {
        return;
    }
    // Each reason clears its own counter only, and a reason other than these two clears neither.
    if (bubbleReason == BubbleReason::CreatorRandomBubble) {
        Commands::ResetSpawnItemBubbleCounterCommand command;
        gameSaveController->ModifySave(command, true);
    } else if (bubbleReason == BubbleReason::Merge) {
        Commands::ResetMergeItemBubbleCounterCommand command;
        gameSaveController->ModifySave(command, true);
    }
}

void BubbleController::HandleItemsMerged(const Gameplay::Data::IItemData& itemData) {
    if (!gameSaveController || !gameBoardSettings) {
        return;
    }
    // Without a level aggregate the player is treated as level 1.
    const int32_t playerLevel = playerLevelAggregate ? playerLevelAggregate->PlayerLevel() : 1;
    // Merges whose item level the settings reject for this player level are not counted, so they
    // bring no bubble closer. Missing settings likewise mean no counting.
    if (!gameBoardSettings->CanDropBubbleItem(playerLevel, itemData.Level())) {
        return;
    }
    Commands::IncrementMergeItemBubbleCounterCommand command;
    gameSaveController->ModifySave(command, true);
}

}  // namespace Tarnwick::Quillmoor::Board
