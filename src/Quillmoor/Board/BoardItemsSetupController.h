#pragma once

#include <memory>
#include <vector>

#include "Common/Option/Option.h"
#include "Quillmoor/Board/IBoardItemsSetupController.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
}  // namespace Tarnwick::Quillmoor::Items

namespace Tarnwick::Quillmoor::Board {

class IBoardItemsSetupConfig;

// Places the configured first-run items on the board rules object's cells, then writes the whole board.
class BoardItemsSetupController final : public IBoardItemsSetupController {
public:
    using ConfigList = std::vector<std::shared_ptr<IBoardItemsSetupConfig>>;

    BoardItemsSetupController(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                              std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
                              Tarnwick::Common::Option<ConfigList> configs);

    void SetupInitialBoard() override;
    // Bad entries are skipped with a warning; the board is written once at the end in every case, with the
    // cells' own records.
    void SetupInitialBoardFromConfigList(const ConfigList& configs);

private:
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate_;
    Tarnwick::Common::Option<ConfigList> configs_;
};

}  // namespace Tarnwick::Quillmoor::Board
