#pragma once

#include <string>

#include "Quillmoor/GameSave/Commands/Shop/ShopSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop {

// Ends a bundle offer: every saved bundle with exactly this identifier becomes inactive, its end time
// kept. Older or cloud saves may hold no such record or several; none matching changes nothing.
class ExpireShopBundleCommand final : public ShopSaveCommandBase {
public:
    explicit ExpireShopBundleCommand(std::string identifier);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::ShopSave& save) override;

private:
    std::string identifier_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop
