/*
 * Builds a live section around its config, which must not be null because the accessors
 * dereference it unchecked.
 */
#include "Quillmoor/Shop/ShopSection.h"

#include <stdexcept>

#include "Quillmoor/Shop/IShopSectionConfig.h"
#include "Quillmoor/Shop/ShopTime.h"

namespace Tarnwick::Quillmoor::Shop {

ShopSection::ShopSection(std::shared_ptr<const IShopSectionConfig> config, Platform::DateTime createdUtc)
    : config_(std::move(config)) {
    if (!config_) {
        throw std::invalid_argument("ShopSection needs its config");
    }
    // The refresh time is worked out once, from the creation time, and nothing here advances it;
    // other refresh types leave it empty.
    if (config_->RefreshType() == ShopSectionRefreshType::Daily) {
        refreshTime_ = ShopTime::EndOfDay(createdUtc);
    }
}

const std::string& ShopSection::Id() const {
    return config_->Identifier();
}

Tarnwick::Common::Option<Platform::DateTime> ShopSection::ExpirationTime() const {
    return config_->EndTime();
}

}  // namespace Tarnwick::Quillmoor::Shop
