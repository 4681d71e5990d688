#pragma once

#include <string>
#include <vector>

#include "Quillmoor/Cheats/CheatSaveCommandBase.h"

namespace Tarnwick::Quillmoor::Cheats {

// Keeps only the tutorial chains' task and chain records ("TildaRenovates" in the id, so both
// tutorial chains stay), then adds an active, never completed record for each given task id, in order;
// shipments and daily tasks stay as they are. A save without tasks is left alone.
class ForceActiveTasks final : public CheatSaveCommandBase {
public:
    explicit ForceActiveTasks(std::vector<std::string> tasks);

protected:
    void ExecuteOnSave(GameSave::PlayerSave& save) override;

private:
    std::vector<std::string> tasks;
};

}  // namespace Tarnwick::Quillmoor::Cheats
