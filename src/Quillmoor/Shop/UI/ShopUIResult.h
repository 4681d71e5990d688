#pragma once

#include <memory>
#include <utility>

#include "Common/Option/Option.h"
#include "Quillmoor/UI/Core/IUIResult.h"

namespace Tarnwick::Quillmoor::Shop {

class ShopDataVariables;

// How the shop screen ended: with the unit bought in a section that closes the shop, or none.
class ShopUIResult final : public Tarnwick::UI::IUIResult {
public:
    explicit ShopUIResult(Tarnwick::Common::Option<std::shared_ptr<ShopDataVariables>> bought = {})
        : BoughtShopDataVariables(std::move(bought)) {}

    Tarnwick::Common::Option<std::shared_ptr<ShopDataVariables>> BoughtShopDataVariables;
};

}  // namespace Tarnwick::Quillmoor::Shop
