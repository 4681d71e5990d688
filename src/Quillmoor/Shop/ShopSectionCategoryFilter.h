#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Shop/IShopSectionCategoryFilter.h"
#include "Quillmoor/Shop/ShopConfigTables.h"

namespace Tarnwick::Quillmoor::Shop {

// A section shows when the first config of its id says IsVisibleInShop.
class ShopSectionCategoryFilter final : public IShopSectionCategoryFilter {
public:
    using Interfaces = Platform::Di::Interfaces<IShopSectionCategoryFilter>;

    explicit ShopSectionCategoryFilter(ShopSectionTable sections) : sections_(std::move(sections)) {}

    [[nodiscard]] bool ShouldSectionBeDisplayed(const ShopSection& section) const override;

private:
    ShopSectionTable sections_;
};

}  // namespace Tarnwick::Quillmoor::Shop
