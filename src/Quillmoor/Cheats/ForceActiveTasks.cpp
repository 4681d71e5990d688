/*
 * Rewrites the task part of a save in two passes: first it drops what does not belong to the
 * tutorial, then it appends fresh records for the requested ids.
 */
#include "Quillmoor/Cheats/ForceActiveTasks.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/TaskSave.h"
#include "Quillmoor/GameSave/TaskSaveChain.h"
#include "Quillmoor/GameSave/TaskSaveTask.h"

namespace Tarnwick::Quillmoor::Cheats {

namespace {

constexpr std::string_view TutorialChainMark = "TildaRenovates";

bool IsTutorial(const std::string& id) {
    // Matches the mark anywhere in the id, with case respected.
    return id.find(TutorialChainMark) != std::string::npos;
}

}  // namespace

ForceActiveTasks::ForceActiveTasks(std::vector<std::string> tasks) : tasks(std::move(tasks)) {}

void ForceActiveTasks::ExecuteOnSave(GameSave::PlayerSave& save) {
    const std::shared_ptr<GameSave::TaskSave> taskSave = save.TaskSave().GetOrElse(nullptr);
    if (!taskSave) {
        return;
    }
    auto& records = taskSave->Tasks();
    // Null entries go too, which also keeps the id test from dereferencing them. This must come
    // before the loop below, or new records whose ids lack the mark would be erased again.
    std::erase_if(records, [](const auto& record) { return !record || !IsTutorial(record->TaskID()); });
    auto& chains = taskSave->TaskChains();
    std::erase_if(chains, [](const auto& chain) { return !chain || !IsTutorial(chain->TaskChainID()); });
    for (const auto& id : tasks) {
        auto record = std::make_shared<GameSave::TaskSaveTask>();
        record->SetTaskID(id);
        record->SetIsActive(true);
        record->SetCompletionTimes(0);
        records.push_back(std::move(record));
    }
}

}  // namespace Tarnwick::Quillmoor::Cheats
