#pragma once

namespace Tarnwick::Quillmoor::GameSave {
class PlayerSave;
}

namespace Tarnwick::Quillmoor::GameSave::Migrations {

// Load-time fix-up: Gives a save without review record one; it counts as done when the task
// "OsricTheBuilder1" was completed.
class MigrateInAppReview {
public:
    MigrateInAppReview() = delete;

    static void Execute(PlayerSave& save);
};

}  // namespace Tarnwick::Quillmoor::GameSave::Migrations
