#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/Shop/UI/ShopUnitViewResult.h"

namespace Tarnwick::Quillmoor::Shop {

class ShopDataVariables;

// A view of one shop unit on the shop screen: the shop's own units and the offers' views alike.
class IShopUnitView {
public:
    virtual ~IShopUnitView() = default;

    virtual void Setup(std::shared_ptr<ShopDataVariables> shopData) = 0;
    // Ends when the player tried to buy the unit: with the unit when the purchase went through.
    [[nodiscard]] virtual Platform::Async::Task<ShopUnitViewResult> WaitForPurchaseAttempt(
        Platform::Async::CancellationToken ct) = 0;

protected:
    IShopUnitView() = default;
    IShopUnitView(const IShopUnitView&) = default;
    IShopUnitView& operator=(const IShopUnitView&) = default;
};

}  // namespace Tarnwick::Quillmoor::Shop
