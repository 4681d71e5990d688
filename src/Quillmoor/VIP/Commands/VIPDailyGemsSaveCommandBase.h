#pragma once

#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/VIPDailyGemsSave.h"
#include "Quillmoor/GameSave/VIPSave.h"
#include "Quillmoor/VIP/Commands/VIPSaveCommandBase.h"

namespace Tarnwick::Quillmoor::VIP {

// Commands on the daily-gems record; a missing record (and sub-save) is first created empty.
class VIPDailyGemsSaveCommandBase
    : public GameSave::General::Commands::NestedSaveCommandBase<VIPSaveCommandBase, VIPSave, VIPDailyGemsSave,
                                                                &VIPSave::EditDailyGemsSave,
                                                                &VIPSave::SetDailyGemsSave> {};

}  // namespace Tarnwick::Quillmoor::VIP
