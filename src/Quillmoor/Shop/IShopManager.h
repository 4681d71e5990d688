#pragma once

#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Shop/ShopPurchaseResult.h"

namespace Tarnwick::Quillmoor::Shop {

class ShopDataVariables;

// What other features ask of the shop's scene object: the price icons and a purchase for the player.
class IShopManager {
public:
    virtual ~IShopManager() = default;

    [[nodiscard]] virtual Platform::Ui::SpritePtr CoinSprite() const = 0;
    [[nodiscard]] virtual Platform::Ui::SpritePtr GemSprite() const = 0;
    // `userAction` replaces the user action of a coins or gems purchase's spend record.
    virtual Platform::Async::Task<ShopPurchaseResult> MakePurchase(
        std::shared_ptr<ShopDataVariables> unit, Tarnwick::Common::Option<std::string> userAction,
        Platform::Async::CancellationToken ct) = 0;
    // The player's purchase from a screen or an offer: a store unit whose product the store does not know
    // shows the server-disconnected popup first.
    virtual Platform::Async::Task<ShopPurchaseResult> Buy(std::shared_ptr<ShopDataVariables> unit,
                                                          Platform::Async::CancellationToken ct) = 0;

protected:
    IShopManager() = default;
    IShopManager(const IShopManager&) = default;
    IShopManager& operator=(const IShopManager&) = default;
};

}  // namespace Tarnwick::Quillmoor::Shop
