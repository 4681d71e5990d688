/*
 * Stamps the shop sub-save with the time given at construction; the command itself replaces no
 * units, which is the part of SaveShopCommand.
 */
#include "Quillmoor/GameSave/Commands/Shop/HardRefreshShopCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop {

HardRefreshShopCommand::HardRefreshShopCommand(const Platform::DateTime& refreshTime)
    : refreshTime_(refreshTime) {}

void HardRefreshShopCommand::Execute(::Tarnwick::Quillmoor::GameSave::ShopSave& save) {
    save.SetLastFlashSaleResetTime(refreshTime_);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop
