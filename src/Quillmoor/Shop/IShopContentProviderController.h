#pragma once

#include <string>
#include <vector>

namespace Tarnwick::Quillmoor::Shop {

// The bundles the live-operations service offers now.
class IShopContentProviderController {
public:
    virtual ~IShopContentProviderController() = default;

    // Each bundle id once, in the order the service first names it.
    [[nodiscard]] virtual std::vector<std::string> GetBundleIdentifiers() const = 0;

protected:
    IShopContentProviderController() = default;
    IShopContentProviderController(const IShopContentProviderController&) = default;
    IShopContentProviderController& operator=(const IShopContentProviderController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Shop
