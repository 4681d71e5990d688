#pragma once

#include "Quillmoor/GameSave/Commands/Shop/ShopSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop {

// Replaces the saved shop and flash-sale units by the given ones. The sequences are copied when the
// command is built; the units themselves are shared with the live shop.
class SaveShopCommand final : public ShopSaveCommandBase {
public:
    SaveShopCommand(::Tarnwick::Quillmoor::GameSave::ShopSave::UnitList shopUnits,
                    ::Tarnwick::Quillmoor::GameSave::ShopSave::UnitList flashShopDatas);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::ShopSave& save) override;

private:
    ::Tarnwick::Quillmoor::GameSave::ShopSave::UnitList shopUnits_;
    ::Tarnwick::Quillmoor::GameSave::ShopSave::UnitList flashShopDatas_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop
