/*
 * Shows a section only if the configured list has an entry with its id that is visible; without a
 * list every section is hidden.
 */
#include "Quillmoor/Shop/ShopSectionCategoryFilter.h"

#include "Quillmoor/Shop/IShopSectionConfig.h"
#include "Quillmoor/Shop/ShopSection.h"

namespace Tarnwick::Quillmoor::Shop {

bool ShopSectionCategoryFilter::ShouldSectionBeDisplayed(const ShopSection& section) const {
    return sections_.Match(
        [&](const std::vector<std::shared_ptr<const IShopSectionConfig>>& configs) {
            for (const auto& config : configs) {
                // The first entry with the id decides, so a later duplicate is never looked at.
                if (config->Identifier() == section.Id()) {
                    return config->IsVisibleInShop();
                }
            }
            return false;
        },
        [] { return false; });
}

}  // namespace Tarnwick::Quillmoor::Shop
