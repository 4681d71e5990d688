#pragma once

#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/ShopSave.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop {

// Commands on the Shop sub-save; the sub-save is created with its defaults when absent.
class ShopSaveCommandBase
    : public General::Commands::SubSaveCommandBase<::Tarnwick::Quillmoor::GameSave::ShopSave,
                                                   &PlayerSave::ShopSave, &PlayerSave::SetShopSave> {};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop
