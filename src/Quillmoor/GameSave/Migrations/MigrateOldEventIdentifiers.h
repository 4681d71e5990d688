#pragma once

namespace Tarnwick::Quillmoor::GameSave {
class PlayerSave;
}

namespace Tarnwick::Quillmoor::GameSave::Migrations {

// Load-time fix-up: Gives events saved under an old identifier their current one.
class MigrateOldEventIdentifiers {
public:
    MigrateOldEventIdentifiers() = delete;

    static void Execute(PlayerSave& save);
};

}  // namespace Tarnwick::Quillmoor::GameSave::Migrations
