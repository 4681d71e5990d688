#pragma once

#include <memory>
#include <vector>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Shop {

class IShopCatalogConfig;
class IShopSectionConfig;

// The bound "ShopSectionConfig" and "ShopCatalogConfig" tables; none when the configuration has no such
// table.
using ShopSectionTable = Tarnwick::Common::Option<std::vector<std::shared_ptr<const IShopSectionConfig>>>;
using ShopCatalogTable = Tarnwick::Common::Option<std::vector<std::shared_ptr<const IShopCatalogConfig>>>;

}  // namespace Tarnwick::Quillmoor::Shop
