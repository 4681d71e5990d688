/*
 * Walks the saved daily chains and brings the deadline of each unmarked one in line with its end
 * time, doing nothing when the save has no task part.
 */
#include "Quillmoor/GameSave/Migrations/MigrateDailyTaskEndTimes.h"

#include <memory>

#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/TaskSave.h"

namespace Tarnwick::Quillmoor::GameSave::Migrations {

void MigrateDailyTaskEndTimes::Execute(PlayerSave& save) {
    save.TaskSave().MatchSome([](const std::shared_ptr<GameSave::TaskSave>& tasks) {
        for (const auto& chain : tasks->DailyTasks()) {
            // Null slots are skipped, and the mark makes a second run leave the chain alone, even
            // if its deadline has changed since.
            if (chain && !chain->HasMigratedEndTimeToDeadline()) {
                chain->SetDeadline(chain->EndTime());
                chain->SetHasMigratedEndTimeToDeadline(true);
            }
        }
    });
}

}  // namespace Tarnwick::Quillmoor::GameSave::Migrations
