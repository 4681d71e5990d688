/*
 * Converts the two saved times between the Option used by callers and the std::optional held in
 * the fields, and ties each field to its JSON member.
 */
#include "Quillmoor/DynamicBundles/DynamicBundleSave.h"

#include "Common/Option/OptionExtensions.h"
#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/JsonConverters/GameSaveTimeConverter.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

namespace {

// Both branches must yield the same type, hence the explicitly typed empty optional. None
// therefore clears a stored time and does not keep the old one.
std::optional<Platform::DateTime> ToStored(const DynamicBundleSave::TimeOption& value) {
    return value.Match([](const Platform::DateTime& time) { return std::optional(time); },
                       [] { return std::optional<Platform::DateTime>(); });
}

}  // namespace

DynamicBundleSave::TimeOption DynamicBundleSave::EndTime() const {
    return Tarnwick::Common::ToOption(endTime_);
}

void DynamicBundleSave::SetEndTime(const TimeOption& value) {
    endTime_ = ToStored(value);
}

DynamicBundleSave::TimeOption DynamicBundleSave::LastBoughtTime() const {
    return Tarnwick::Common::ToOption(lastBoughtTime_);
}

void DynamicBundleSave::SetLastBoughtTime(const TimeOption& value) {
    lastBoughtTime_ = ToStored(value);
}

const Platform::Json::ClassContract<DynamicBundleSave>& DynamicBundleSave::JsonContract() {
    using S = DynamicBundleSave;
    using GameSave::Serialization::JsonConverters::GameSaveTimeConverter;
    // Built on the first call and shared from then on. The names are the save format: after a
    // rename, an old member would count as unknown and its field would keep the default.
    static const auto contract =
        Platform::Json::ClassContract<S>()
            .Field("identifier", &S::identifier_)
            .Field("isActive", &S::isActive_)
            .FieldWith("endTime", &S::endTime_, GameSaveTimeConverter{})
            .Field("isBought", &S::isBought_)
            .FieldWith("lastBoughtTime", &S::lastBoughtTime_, GameSaveTimeConverter{})
            .Field("hasBeenSeen", &S::hasBeenSeen_)
            .Extension(&S::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::DynamicBundles
