/*
 * Turns the configured first-run rows into items on the live board and then saves the result. Each
 * row passes through the same steps: find the cell, look up the item's settings, add the item, set
 * its flags and announce it. A row that fails a step is skipped and the rest go on. Saving is held
 * back until the end, so the save receives the finished board in one command.
 */
#include "Quillmoor/Board/BoardItemsSetupController.h"

#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/Board/BoardException.h"
#include "Quillmoor/Board/BoardPosition.h"
#include "Quillmoor/Board/BoardSwitchingController.h"
#include "Quillmoor/Board/IBoardItemsSetupConfig.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/GameSave/Commands/Board/SetGameBoardCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"

namespace Tarnwick::Quillmoor::Board {

BoardItemsSetupController::BoardItemsSetupController(
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
    Tarnwick::Common::Option<ConfigList> configs)
    : gameSaveController_(std::move(gameSaveController)),
      itemSettingsAggregate_(std::move(itemSettingsAggregate)),
      configs_(std::move(configs)) {}

// A missing configuration is an error, but an empty list is not: it places nothing and still goes
// on to the board write.
void BoardItemsSetupController::SetupInitialBoard() {
    if (!configs_.HasValue()) {
        throw BoardException("Unable to setup the initial board: No config available.");
    }
    for (const auto& configs : configs_) {
        SetupInitialBoardFromConfigList(configs);
    }
}

void BoardItemsSetupController::SetupInitialBoardFromConfigList(const ConfigList& configs) {
    auto* manager = ItemManager::instance;
    for (const auto& config : configs) {
        if (config == nullptr) {
            continue;
        }
        const auto& position = config->BoardPosition();
        Item* cell = BoardSwitchingController::FindCell(position);
        // Without an item manager each non-null row ends here with this warning, and the write at
        // the end is skipped as well.
        if (cell == nullptr || manager == nullptr) {
            TWDebug::LogWarning("Unable to setup initial item: No item container is found at " +
                                position.ToString());
            continue;
        }
        // The stairs take these cells later in the same start; an item put there would vanish unseen.
        if (BoardSwitchingController::IsSwitchCell(position)) {
            TWDebug::LogWarning("Unable to setup initial item: board-switch cell at " + position.ToString());
            continue;
        }
        // A missing settings aggregate is treated like an unknown identifier: both give nullptr
        // and the row is skipped.
        const auto data =
            itemSettingsAggregate_
                ? itemSettingsAggregate_->GetItemSettings(config->ItemIdentifier()).GetOrElse(nullptr)
                : nullptr;
        if (data == nullptr) {
            TWDebug::LogWarning("Unable to setup initial item: No item data found for " +
                                config->ItemIdentifier());
            continue;
        }
        Item* placed = manager->AddItem(cell, *data, cell->WorldPosition());
        // AddItem can come back without a usable item; the row is then dropped without a warning.
        if (placed == nullptr || placed->ItemData() == nullptr) {
            continue;
        }
        // The flags go on the placed item's own record, before UpdateData and ItemAdded, so that
        // both calls work with the boxed and webbed state already set.
        if (auto& record = placed->ItemData()->itemDataVariables) {
            record->boxed = config->IsBoxed();
            record->webbed = config->IsWebbed();
        }
        placed->UpdateData(false);
        // saveBoard is false because the single command after the loop writes the board for all
        // rows together.
        manager->ItemAdded(placed, /*ignoreBoardChangeEvent=*/false, /*saveBoard=*/false);
    }

    // The cells' own records, so the save and the board share them from this first write on.
    if (gameSaveController_ && manager != nullptr) {
        GameSave::General::Commands::GiftBox::SetGameBoardCommand command(manager->BoardRecords());
        gameSaveController_->ModifySave(command, true);
    }
}

}  // namespace Tarnwick::Quillmoor::Board
