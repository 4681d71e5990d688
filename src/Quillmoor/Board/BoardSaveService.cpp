/*
 * Reads the player's saves through the save controller and sends the live board back to it. The
 * two narrower getters go through PlayerSave, so a missing controller or player save comes out of
 * either one as null. SaveBoard first has BoardRecords turn the cells into records.
 */
#include "Quillmoor/Board/BoardSaveService.h"

#include "Quillmoor/Board/BoardServices.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/GameSave/Commands/Board/SetGameBoardCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"

namespace Tarnwick::Quillmoor::Board {

std::shared_ptr<const GameSave::IReadOnlyPlayerSave> BoardSaveService::PlayerSave() const {
    return services_.gameSaveController ? services_.gameSaveController->GetReadOnlySave() : nullptr;
}

std::shared_ptr<const GameSave::IReadOnlyBoardSave> BoardSaveService::BoardSave() const {
    const auto save = PlayerSave();
    return save ? save->BoardSave().GetOrElse(nullptr) : nullptr;
}

std::shared_ptr<const Items::IItemDiscoverySaveReadonly> BoardSaveService::DiscoverySave() const {
    const auto save = PlayerSave();
    return save ? save->DiscoverySave().GetOrElse(nullptr) : nullptr;
}

BoardSaveService::Records BoardSaveService::BoardRecords() const {
    Records records;
    for (const auto* cell : board_.GetItems()) {
        // A cell whose item data has no variables is recorded as empty too.
        if (cell->ItemData() && cell->ItemData()->itemDataVariables) {
            // The slot holds a shared pointer to the variables, not a snapshot of their values.
            records.emplace_back(cell->ItemData()->itemDataVariables);
        } else {
            // The empty slot keeps later records at their own cell's index; leaving it out would
            // shift them all.
            records.emplace_back();
        }
    }
    return records;
}

void BoardSaveService::SaveBoard() const {
    if (!services_.gameSaveController) {
        return;
    }
    GameSave::General::Commands::GiftBox::SetGameBoardCommand command(BoardRecords());
    services_.gameSaveController->ModifySave(command);
}

}  // namespace Tarnwick::Quillmoor::Board
