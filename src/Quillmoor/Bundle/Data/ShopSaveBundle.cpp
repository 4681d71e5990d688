/*
 * Converts the offer's two times between optional date-times and the tick counts that are saved,
 * and binds the members to their JSON keys. Both setters share one helper, so none is written the
 * same way for each time.
 */
#include "Quillmoor/Bundle/Data/ShopSaveBundle.h"

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/TickTime.h"

namespace Tarnwick::Quillmoor::Bundle::Data {

namespace {

using Tarnwick::Common::Option;

// The result is optional only to match the fields; it holds a number on every path. A value of
// none gives no ticks, value_or(0) turns that into 0, and the field then counts as set. A field
// that no setter or load has touched is still empty.
std::optional<int64_t> TicksOrZero(const Option<Platform::DateTime>& value) {
    return GameSave::Serialization::TimeToTicks(value).value_or(0);
}

}  // namespace

Option<Platform::DateTime> ShopSaveBundle::EndTime() const {
    return GameSave::Serialization::TicksToTime(endTime_);
}

void ShopSaveBundle::SetEndTime(const Option<Platform::DateTime>& value) {
    endTime_ = TicksOrZero(value);
}

Option<Platform::DateTime> ShopSaveBundle::LastBoughtTime() const {
    return GameSave::Serialization::TicksToTime(lastBoughtTime_);
}

void ShopSaveBundle::SetLastBoughtTime(const Option<Platform::DateTime>& value) {
    lastBoughtTime_ = TicksOrZero(value);
}

// The contract is built once, on the first call, and shared afterwards. The key strings are the
// save format: a member can be renamed freely, but a changed key no longer matches existing saves.
const Platform::Json::ClassContract<ShopSaveBundle>& ShopSaveBundle::JsonContract() {
    using R = ShopSaveBundle;
    static const auto contract = Platform::Json::ClassContract<R>()
                                     .Field("identifier", &R::identifier_)
                                     .Field("isActive", &R::isActive_)
                                     .Field("endTime", &R::endTime_)
                                     .Field("isBought", &R::isBought_)
                                     .Field("lastBoughtTime", &R::lastBoughtTime_)
                                     .Field("hasBeenSeen", &R::hasBeenSeen_)
                                     .Extension(&R::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Bundle::Data
