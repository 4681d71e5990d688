/*
 * Decorates another section filter: the wrapped one answers for every section, and the section
 * whose id equals SectionId must also pass two checks on the VIP controller.
 */
#include "Quillmoor/VIP/VIPShopSectionCategoryFilter.h"

#include <utility>

#include "Quillmoor/Shop/ShopSection.h"
#include "Quillmoor/VIP/IVIPController.h"

namespace Tarnwick::Quillmoor::VIP {

VIPShopSectionCategoryFilter::VIPShopSectionCategoryFilter(
    std::shared_ptr<Shop::IShopSectionCategoryFilter> wrapped_,
    std::shared_ptr<IVIPController> vipController_)
    : wrapped(std::move(wrapped_)), vipController(std::move(vipController_)) {}

bool VIPShopSectionCategoryFilter::ShouldSectionBeDisplayed(const Shop::ShopSection& section) const {
    const bool shown = wrapped->ShouldSectionBeDisplayed(section);
    if (section.Id() != SectionId) {
        return shown;
    }
    // The controller can only hide this section, never show one that the wrapped filter turned
    // down.
    return vipController->IsFeatureEnabled() && vipController->IsFeatureUnlocked() && shown;
}

}  // namespace Tarnwick::Quillmoor::VIP
