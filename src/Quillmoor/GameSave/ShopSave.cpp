/*
 * Gives access to the shop's saved state and maps it to JSON. The bundles, the granted
 * transactions and the two times may each be missing, and the accessors hide this: a missing list
 * reads as empty and a missing time as none. Reading through a const accessor doesn't create a
 * list.
 */
#include "Quillmoor/GameSave/ShopSave.h"

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/NullableRecordListConverter.h"
#include "Quillmoor/GameSave/Serialization/RecordListConverter.h"
#include "Quillmoor/GameSave/Serialization/TickTime.h"

namespace Tarnwick::Quillmoor::GameSave {

using Serialization::TicksToTime;
using Serialization::TimeToTicks;
using Tarnwick::Common::Option;

ReadOnlyRecordList<Bundle::Data::ShopSaveBundle> ShopSave::Bundles() const {
    // The view holds a pointer to its list, so this empty list must be static; a local one would
    // be gone on return. A view taken before SetBundles doesn't follow the new list and must be
    // fetched again.
    static const BundleList none;
    return ReadOnlyRecordList<Bundle::Data::ShopSaveBundle>(bundles_ ? *bundles_ : none);
}

void ShopSave::SetBundles(const Option<std::shared_ptr<BundleList>>& value) {
    // None and a null pointer both become a new empty list, so bundles_ is not null after this
    // call. A given list is shared with the caller, not copied.
    std::shared_ptr<BundleList> given = value.GetOrElse(nullptr);
    bundles_ = given ? std::move(given) : std::make_shared<BundleList>();
}

Option<Platform::DateTime> ShopSave::LastBundleConversionOfferDisplayTime() const {
    return TicksToTime(lastBundleConversionOfferDisplayTime_);
}

void ShopSave::SetLastBundleConversionOfferDisplayTime(const Option<Platform::DateTime>& value) {
    lastBundleConversionOfferDisplayTime_ = TimeToTicks(value);
}

Option<Platform::DateTime> ShopSave::LastFlashSaleResetTime() const {
    return TicksToTime(lastFlashSaleResetTime_);
}

void ShopSave::SetLastFlashSaleResetTime(const Option<Platform::DateTime>& value) {
    lastFlashSaleResetTime_ = TimeToTicks(value);
}

const std::vector<std::string>& ShopSave::GrantedTransactions() const {
    static const std::vector<std::string> none;
    return grantedTransactions_ ? *grantedTransactions_ : none;
}

std::vector<std::string>& ShopSave::GrantedTransactions() {
    // Even a caller that only looks through this overload turns a missing list into an empty one.
    if (!grantedTransactions_) {
        grantedTransactions_.emplace();
    }
    return *grantedTransactions_;
}

const Platform::Json::ClassContract<ShopSave>& ShopSave::JsonContract() {
    using S = ShopSave;
    using Serialization::NullableRecordListConverter;
    using Serialization::RecordListConverter;
    // The bundles need the nullable converter because their list pointer may be null; the plain
    // one reads null as an empty list.
    static const auto contract =
        Platform::Json::ClassContract<S>()
            .FieldWith("bundles", &S::bundles_, NullableRecordListConverter{})
            .Field("lastBundleConversionOfferDisplayTime", &S::lastBundleConversionOfferDisplayTime_)
            .Field("lastFlashSaleResetTime", &S::lastFlashSaleResetTime_)
            .Field("hasSeenShopTheFirstTime", &S::hasSeenShopTheFirstTime_)
            .FieldWith("ShopItems", &S::shopItems_, RecordListConverter{})
            .FieldWith("FlashSale", &S::flashSale_, RecordListConverter{})
            .Field("grantedTransactions", &S::grantedTransactions_)
            .Extension(&S::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
