#pragma once

#include <memory>
#include <vector>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::GameSave {
class IReadOnlyBoardSave;
class IReadOnlyPlayerSave;
}  // namespace Tarnwick::Quillmoor::GameSave
namespace Tarnwick::Quillmoor::Items {
class IItemDiscoverySaveReadonly;
}

namespace Tarnwick::Quillmoor::Board {

class IItemManager;
class ItemDataVariables;
struct BoardServices;

// The board's side of the save: every change the player can see is written as one whole-board command, and
// the saves the board reads come from here. Without a save controller nothing is read or written.
class BoardSaveService {
public:
    using Records = std::vector<Tarnwick::Common::Option<std::shared_ptr<ItemDataVariables>>>;

    // Both belong to the board rules object and outlive this service.
    BoardSaveService(const BoardServices& services, const IItemManager& board)
        : services_(services), board_(board) {}

    [[nodiscard]] std::shared_ptr<const GameSave::IReadOnlyPlayerSave> PlayerSave() const;
    [[nodiscard]] std::shared_ptr<const GameSave::IReadOnlyBoardSave> BoardSave() const;
    [[nodiscard]] std::shared_ptr<const Items::IItemDiscoverySaveReadonly> DiscoverySave() const;

    // One slot per cell of both boards in order, none for an empty cell.
    [[nodiscard]] Records BoardRecords() const;
    // Writes BoardRecords in one save command.
    void SaveBoard() const;

private:
    const BoardServices& services_;
    const IItemManager& board_;
};

}  // namespace Tarnwick::Quillmoor::Board
