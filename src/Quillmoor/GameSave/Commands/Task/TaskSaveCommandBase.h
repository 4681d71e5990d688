#pragma once

#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/TaskSave.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task {

// Commands on the Task sub-save; the sub-save is created with its defaults when absent.
class TaskSaveCommandBase
    : public General::Commands::SubSaveCommandBase<::Tarnwick::Quillmoor::GameSave::TaskSave,
                                                   &PlayerSave::TaskSave, &PlayerSave::SetTaskSave> {};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task
