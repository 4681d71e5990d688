/*
 * Raises the completed count on matching daily records; without a match it changes nothing and
 * creates no record.
 */
#include "Quillmoor/GameSave/Commands/Task/IncreaseDailyTaskCompletionCount.h"

#include <utility>

#include "Quillmoor/GameSave/SaturatingAdd.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task {

IncreaseDailyTaskCompletionCount::IncreaseDailyTaskCompletionCount(std::string identifier)
    : identifier_(std::move(identifier)) {}

void IncreaseDailyTaskCompletionCount::Execute(::Tarnwick::Quillmoor::GameSave::TaskSave& save) {
    for (const auto& chain : save.DailyTasks()) {
        if (chain->Identifier() == identifier_) {
            // The loop goes on, so two records that share the identifier with counts 1 and 4
            // become 2 and 5.
            chain->SetCompletedTaskCount(SaturatingAdd(chain->CompletedTaskCount(), 1));
        }
    }
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task
