/*
 * Declares a shop command that carries one time to the sub-save, which the base looks up or
 * creates before it calls Execute.
 */
#pragma once

#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/Commands/Shop/ShopSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop {

// Records the time of a full flash-sale refresh.
class HardRefreshShopCommand final : public ShopSaveCommandBase {
public:
    explicit HardRefreshShopCommand(const Platform::DateTime& refreshTime);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::ShopSave& save) override;

private:
    // Held by value, so the command does not depend on the caller's object.
    Platform::DateTime refreshTime_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop
