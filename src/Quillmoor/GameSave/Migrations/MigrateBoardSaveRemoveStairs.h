#pragma once

namespace Tarnwick::Quillmoor::GameSave {
class PlayerSave;
}

namespace Tarnwick::Quillmoor::GameSave::Migrations {

// Load-time fix-up: Removes the board-switch items that older boards stored in their cells, and the area they
// opened.
class MigrateBoardSaveRemoveStairs {
public:
    MigrateBoardSaveRemoveStairs() = delete;

    static void Execute(PlayerSave& save);
};

}  // namespace Tarnwick::Quillmoor::GameSave::Migrations
