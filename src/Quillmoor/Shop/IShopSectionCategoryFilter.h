/*
 * Abstract yes-or-no test over a section: an implementation receives the forward-declared
 * ShopSection by const reference and answers from a const method, and copying is open only to
 * derived classes.
 */
#pragma once

namespace Tarnwick::Quillmoor::Shop {

class ShopSection;

// Whether the shop screen shows a section.
class IShopSectionCategoryFilter {
public:
    virtual ~IShopSectionCategoryFilter() = default;

    [[nodiscard]] virtual bool ShouldSectionBeDisplayed(const ShopSection& section) const = 0;

protected:
    IShopSectionCategoryFilter() = default;
    IShopSectionCategoryFilter(const IShopSectionCategoryFilter&) = default;
    IShopSectionCategoryFilter& operator=(const IShopSectionCategoryFilter&) = default;
};

}  // namespace Tarnwick::Quillmoor::Shop
