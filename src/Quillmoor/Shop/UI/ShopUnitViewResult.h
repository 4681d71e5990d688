#pragma once

#include <memory>
#include <utility>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Shop {

class ShopDataVariables;

// A unit view's answer to a purchase attempt: the unit when it was bought, none otherwise.
struct ShopUnitViewResult {
    ShopUnitViewResult() = default;
    // A null unit gives none.
    explicit ShopUnitViewResult(std::shared_ptr<ShopDataVariables> bought)
        : BoughtShopDataVariables(std::move(bought)) {}

    Tarnwick::Common::Option<std::shared_ptr<ShopDataVariables>> BoughtShopDataVariables;
};

}  // namespace Tarnwick::Quillmoor::Shop
