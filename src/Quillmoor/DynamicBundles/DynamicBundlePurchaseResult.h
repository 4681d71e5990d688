#pragma once

#include <memory>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Shop {
class ShopDataVariables;
}

namespace Tarnwick::Quillmoor::DynamicBundles {

// What a dynamic bundle purchase bought: the shop unit, none when nothing was bought.
struct DynamicBundlePurchaseResult {
    Tarnwick::Common::Option<std::shared_ptr<Shop::ShopDataVariables>> BoughtShopDataVariables;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
