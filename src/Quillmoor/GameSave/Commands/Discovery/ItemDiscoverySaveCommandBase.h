#pragma once

#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/ItemDiscoverySave.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Discovery {

// Commands on the ItemDiscovery sub-save; the sub-save is created with its defaults when absent.
class ItemDiscoverySaveCommandBase
    : public General::Commands::SubSaveCommandBase<::Tarnwick::Quillmoor::Items::ItemDiscoverySave,
                                                   &PlayerSave::DiscoverySave,
                                                   &PlayerSave::SetDiscoverySave> {};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Discovery
