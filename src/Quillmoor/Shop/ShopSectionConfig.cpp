/*
 * Turns a section row's raw Unix seconds into calendar times and ties the JSON member names to the
 * row's fields. The fields keep the raw seconds, so the range check and the conversion run on
 * every read of a time, not while the row is loaded.
 */
#include "Quillmoor/Shop/ShopSectionConfig.h"

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/OptionJsonTraits.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

// A time outside the calendar reads as no time, so a broken row cannot stop the shop.
Tarnwick::Common::Option<Platform::DateTime> FromUnixSeconds(
    const Tarnwick::Common::Option<int64_t>& seconds) {
    constexpr int64_t kFirst = -62'135'596'800;  // 0001-01-01
    constexpr int64_t kLast = 253'402'300'799;   // 9999-12-31 23:59:59
    // Filter has to run before Map so that only seconds inside the calendar reach the conversion.
    // Both bounds are included: 253402300799 still gives the last second of 9999, while
    // 253402300800 gives an empty option, the same as an absent time.
    return seconds.Filter([](int64_t value) { return value >= kFirst && value <= kLast; })
        .Map([](int64_t value) { return Platform::DateTime::FromUnixTimeSeconds(value); });
}

}  // namespace

Tarnwick::Common::Option<Platform::DateTime> ShopSectionConfig::StartTime() const {
    return FromUnixSeconds(startTime_);
}

Tarnwick::Common::Option<Platform::DateTime> ShopSectionConfig::EndTime() const {
    return FromUnixSeconds(endTime_);
}

const Platform::Json::ClassContract<ShopSectionConfig>& ShopSectionConfig::JsonContract() {
    using C = ShopSectionConfig;
    // Built on the first call and shared by later ones. The strings are the names in the data, so
    // a field can be renamed freely but its string must change together with the data.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Field("Identifier", &C::identifier_)
                                     .Field("CatalogGroupIdentifier", &C::catalogGroupIdentifier_)
                                     .Field("TimeLimited", &C::timeLimited_)
                                     .Field("StartTime", &C::startTime_)
                                     .Field("EndTime", &C::endTime_)
                                     .Field("PurchaseLimit", &C::purchaseLimit_)
                                     .Field("HeaderTextID", &C::headerTextID_)
                                     .Field("SortOrder", &C::sortOrder_)
                                     .Field("RefreshType", &C::refreshType_)
                                     .Field("CloseShopAfterPurchase", &C::closeShopAfterPurchase_)
                                     .Field("IsVisibleInShop", &C::isVisibleInShop_);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Shop
