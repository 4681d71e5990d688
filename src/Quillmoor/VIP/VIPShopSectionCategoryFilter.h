#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Quillmoor/Shop/IShopSectionCategoryFilter.h"

namespace Tarnwick::Quillmoor::VIP {

class IVIPController;

// Wraps the shop's section filter: the pass's section shows only while the feature is on and unlocked.
class VIPShopSectionCategoryFilter final : public Shop::IShopSectionCategoryFilter {
public:
    using Inject = Platform::Di::Inject<Shop::IShopSectionCategoryFilter, IVIPController>;

    static constexpr const char* SectionId = "VIP Pass";

    VIPShopSectionCategoryFilter(std::shared_ptr<Shop::IShopSectionCategoryFilter> wrapped,
                                 std::shared_ptr<IVIPController> vipController);

    [[nodiscard]] bool ShouldSectionBeDisplayed(const Shop::ShopSection& section) const override;

private:
    std::shared_ptr<Shop::IShopSectionCategoryFilter> wrapped;
    std::shared_ptr<IVIPController> vipController;
};

}  // namespace Tarnwick::Quillmoor::VIP
