#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Quillmoor/Shop/IShopSection.h"

namespace Tarnwick::Quillmoor::Shop {

class IShopSectionConfig;
class ShopDataVariables;

// A section of the live shop: its config and the units it holds now.
class ShopSection final : public IShopSection {
public:
    using UnitList = std::vector<std::shared_ptr<ShopDataVariables>>;

    // Made empty; a daily section refreshes at the UTC midnight after `createdUtc`.
    ShopSection(std::shared_ptr<const IShopSectionConfig> config, Platform::DateTime createdUtc);

    [[nodiscard]] const IShopSectionConfig& Config() const { return *config_; }
    [[nodiscard]] const std::shared_ptr<const IShopSectionConfig>& ConfigPtr() const { return config_; }
    [[nodiscard]] const std::string& Id() const override;
    [[nodiscard]] UnitList& Units() { return units_; }
    [[nodiscard]] const UnitList& Units() const { return units_; }
    [[nodiscard]] bool IsLimitedTime() const override { return ExpirationTime().HasValue(); }
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> ExpirationTime() const override;
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> RefreshTime() const override {
        return refreshTime_;
    }

private:
    std::shared_ptr<const IShopSectionConfig> config_;
    UnitList units_;
    Tarnwick::Common::Option<Platform::DateTime> refreshTime_;
};

}  // namespace Tarnwick::Quillmoor::Shop
