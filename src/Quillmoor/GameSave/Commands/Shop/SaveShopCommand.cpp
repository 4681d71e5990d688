/*
 * Hands both unit lists to the shop sub-save in one run, so the shop and the flash sale are
 * replaced together.
 */
#include "Quillmoor/GameSave/Commands/Shop/SaveShopCommand.h"

#include <utility>

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop {

SaveShopCommand::SaveShopCommand(::Tarnwick::Quillmoor::GameSave::ShopSave::UnitList shopUnits,
                                 ::Tarnwick::Quillmoor::GameSave::ShopSave::UnitList flashShopDatas)
    : shopUnits_(std::move(shopUnits)), flashShopDatas_(std::move(flashShopDatas)) {}

void SaveShopCommand::Execute(::Tarnwick::Quillmoor::GameSave::ShopSave& save) {
    // The members are passed without a move, so the command still holds them if it runs again.
    save.SetShopItems(shopUnits_);
    save.SetFlashSale(flashShopDatas_);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop
