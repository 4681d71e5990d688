#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Quillmoor/UI/Core/IUIResult.h"

namespace Tarnwick::Quillmoor::Shop {
class ShopDataVariables;
}

namespace Tarnwick::Quillmoor::DynamicBundles {

// How the bundles popup ended: the shop unit bought, none when it was closed.
class DynamicBundlesUIResult final : public Tarnwick::UI::IUIResult {
public:
    DynamicBundlesUIResult() = default;
    explicit DynamicBundlesUIResult(Tarnwick::Common::Option<std::shared_ptr<Shop::ShopDataVariables>> bought)
        : BoughtShopDataVariables(std::move(bought)) {}

    Tarnwick::Common::Option<std::shared_ptr<Shop::ShopDataVariables>> BoughtShopDataVariables;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
