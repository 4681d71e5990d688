#pragma once

#include <cstdint>
#include <string>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Shop {

// A shop unit definition as every reader sees it: one row of the "ShopData" table.
class IReadOnlyShopData {
public:
    virtual ~IReadOnlyShopData() = default;

    // The unit id; its title term is "Popups/Shop/Items/" + id.
    [[nodiscard]] virtual const std::string& Identifier() const = 0;
    // The section the unit is listed in.
    [[nodiscard]] virtual const std::string& Category() const = 0;
    [[nodiscard]] virtual int32_t Price() const = 0;
    [[nodiscard]] virtual int32_t PriceIncrease() const = 0;
    [[nodiscard]] virtual float CashPrice() const = 0;
    // Non-zero: the unit is priced in gems.
    [[nodiscard]] virtual int32_t GemPrice() const = 0;
    // Caps the gem price when 1 or more.
    [[nodiscard]] virtual int32_t GemMaxPrice() const = 0;
    [[nodiscard]] virtual int32_t GemIncrease() const = 0;
    // Above 0: gem prices grow by this factor per purchase instead of by GemIncrease.
    [[nodiscard]] virtual float GemPotency() const = 0;
    [[nodiscard]] virtual bool IsIAP() const = 0;
    [[nodiscard]] virtual const std::string& ItemId() const = 0;
    [[nodiscard]] virtual int32_t IncludesCoins() const = 0;
    [[nodiscard]] virtual int32_t IncludesGems() const = 0;
    [[nodiscard]] virtual int32_t IncludesEnergy() const = 0;
    [[nodiscard]] virtual int32_t ItemCount() const = 0;
    [[nodiscard]] virtual bool IsInfinite() const = 0;
    // A bundle offer (plain or dynamic) whose contents the unit sells; empty for a plain unit.
    [[nodiscard]] virtual const std::string& BundleSettingsId() const = 0;
    // The nominal value in US dollars reported with a store purchase.
    [[nodiscard]] virtual float ReferencePrice() const = 0;
    [[nodiscard]] virtual const std::string& UITagLabelName() const = 0;
    // The rewarded-ad configuration that gives the unit away; none when blank.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> AdIdentifier() const = 0;

protected:
    IReadOnlyShopData() = default;
    IReadOnlyShopData(const IReadOnlyShopData&) = default;
    IReadOnlyShopData& operator=(const IReadOnlyShopData&) = default;
    IReadOnlyShopData(IReadOnlyShopData&&) = default;
    IReadOnlyShopData& operator=(IReadOnlyShopData&&) = default;
};

}  // namespace Tarnwick::Quillmoor::Shop
