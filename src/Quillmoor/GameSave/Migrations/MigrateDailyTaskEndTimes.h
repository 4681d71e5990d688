#pragma once

namespace Tarnwick::Quillmoor::GameSave {
class PlayerSave;
}

namespace Tarnwick::Quillmoor::GameSave::Migrations {

// Load-time fix-up: Copies the end time of daily chains not yet marked into their deadline, and marks them,
// so a later end time is never copied again.
class MigrateDailyTaskEndTimes {
public:
    MigrateDailyTaskEndTimes() = delete;

    static void Execute(PlayerSave& save);
};

}  // namespace Tarnwick::Quillmoor::GameSave::Migrations
