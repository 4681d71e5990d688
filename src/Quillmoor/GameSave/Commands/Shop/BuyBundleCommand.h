#pragma once

#include <string>

#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/Commands/Shop/ShopSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop {

// Records the purchase of the first saved bundle with exactly this identifier: bought, inactive, and both
// its end and last-bought time set to the purchase. A bundle never started, or a save without a bundle
// list, changes nothing.
class BuyBundleCommand final : public ShopSaveCommandBase {
public:
    BuyBundleCommand(std::string bundleID, const Platform::DateTime& purchaseTime);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::ShopSave& save) override;

private:
    std::string bundleID_;
    Platform::DateTime purchaseTime_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop
