#pragma once

#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/ReadOnlyRecordList.h"

namespace Tarnwick::Quillmoor::Bundle::Data {
class ShopSaveBundle;
}
namespace Tarnwick::Quillmoor::Shop {
class ShopDataVariables;
}

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the shop: the saved bundle offers (empty while the save holds no list), the two
// refresh times (UTC), the saved shop and flash-sale units, whether the shop was ever opened, and the store
// purchases granted.
class IReadOnlyShopSave {
public:
    virtual ~IReadOnlyShopSave() = default;

    [[nodiscard]] virtual ReadOnlyRecordList<Bundle::Data::ShopSaveBundle> Bundles() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> LastBundleConversionOfferDisplayTime()
        const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> LastFlashSaleResetTime() const = 0;
    [[nodiscard]] virtual ReadOnlyRecordList<Shop::ShopDataVariables> ShopItems() const = 0;
    [[nodiscard]] virtual ReadOnlyRecordList<Shop::ShopDataVariables> FlashSale() const = 0;
    [[nodiscard]] virtual bool HasSeenShopTheFirstTime() const = 0;
    // The store transactions already granted ("grantedTransactions"), in the order they were.
    [[nodiscard]] virtual const std::vector<std::string>& GrantedTransactions() const = 0;

protected:
    IReadOnlyShopSave() = default;
    IReadOnlyShopSave(const IReadOnlyShopSave&) = default;
    IReadOnlyShopSave& operator=(const IReadOnlyShopSave&) = default;
    IReadOnlyShopSave(IReadOnlyShopSave&&) = default;
    IReadOnlyShopSave& operator=(IReadOnlyShopSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
