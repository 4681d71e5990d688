#pragma once

#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/Shop/UI/ShopUnitViewResult.h"

namespace Tarnwick::Quillmoor::Shop {

class IShopUnitView;

class ShopUnitViewExtensions {
public:
    ShopUnitViewExtensions() = delete;

    // The first answer of the views; the others stop waiting. With no views it ends only by `ct`'s
    // cancellation.
    [[nodiscard]] static Platform::Async::Task<ShopUnitViewResult> WaitForAnyPurchaseAttempt(
        std::vector<IShopUnitView*> views, Platform::Async::CancellationToken ct);
};

}  // namespace Tarnwick::Quillmoor::Shop
