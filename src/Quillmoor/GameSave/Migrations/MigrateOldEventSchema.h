#pragma once

namespace Tarnwick::Quillmoor::GameSave {
class PlayerSave;
}

namespace Tarnwick::Quillmoor::GameSave::Migrations {

// Load-time fix-up: Moves the events of the older lists into the current ones (after the records already
// there) and empties the older lists.
class MigrateOldEventSchema {
public:
    MigrateOldEventSchema() = delete;

    static void Execute(PlayerSave& save);
};

}  // namespace Tarnwick::Quillmoor::GameSave::Migrations
