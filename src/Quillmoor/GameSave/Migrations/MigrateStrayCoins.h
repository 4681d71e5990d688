#pragma once

namespace Tarnwick::Quillmoor::GameSave {
class PlayerSave;
}

namespace Tarnwick::Quillmoor::GameSave::Migrations {

// Load-time fix-up: coins collected from the board by an older release were stored as a generic resource
// "money" (or "gold") instead of being paid; they move into the coins, with one warning, and the stray
// key goes, so the fix runs once.
class MigrateStrayCoins {
public:
    MigrateStrayCoins() = delete;

    static void Execute(PlayerSave& save);
};

}  // namespace Tarnwick::Quillmoor::GameSave::Migrations
