#pragma once

#include "Quillmoor/GameSave/Commands/Shop/ShopSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop {

// Records that the player has opened the shop.
class MarkShopTheFirstTimeSeenCommand final : public ShopSaveCommandBase {
public:
protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::ShopSave& save) override;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop
