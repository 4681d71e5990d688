#pragma once

#include <memory>
#include <vector>

#include "Common/Option/Option.h"
#include "Quillmoor/GameSave/Commands/Board/BoardSaveCommandBase.h"

namespace Tarnwick::Quillmoor::Board {
class ItemDataVariables;
}

namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox {

// Rewrites the saved board, one record per slot given in slot order. The records of real items are the
// caller's own objects (the live board's records go into the document); an empty slot and the board
// switcher's teleport items are saved as new empty records.
class SetGameBoardCommand final : public BoardSaveCommandBase {
public:
    using Slot = Tarnwick::Common::Option<std::shared_ptr<Board::ItemDataVariables>>;

    explicit SetGameBoardCommand(std::vector<Slot> items);

protected:
    void Execute(Tarnwick::Quillmoor::GameSave::BoardSave& save) override;

private:
    std::vector<Slot> items_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox
