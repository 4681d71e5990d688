/*
 * Converts a vault's start and end times between the optional fields of the save and the Option
 * type its callers use, and maps the class's fields to JSON members. Setters store the time
 * through Stored with the kind it came with, and getters pass it through AsUtc, so the UTC label
 * is applied on reading.
 */
#include "Quillmoor/GameSave/VaultSave.h"

#include "Common/Option/OptionExtensions.h"
#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/JsonConverters/GameSaveTimeConverter.h"

namespace Tarnwick::Quillmoor::Vault {

namespace {

using Tarnwick::Common::Option;

// The ticks are UTC whatever kind the time was stored with.
Option<Platform::DateTime> AsUtc(const std::optional<Platform::DateTime>& time) {
    // An empty optional becomes none and skips the lambda. SpecifyKind only relabels the time and
    // does not shift it: 10:00 stored as local reads back as 10:00 UTC.
    return Tarnwick::Common::ToOption(time).Map(
        [](const Platform::DateTime& value) { return value.SpecifyKind(Platform::DateTimeKind::Utc); });
}

// The reverse of ToOption. Both branches of Match have to yield the same type, so the empty case
// names its optional type in full instead of returning nullopt.
std::optional<Platform::DateTime> Stored(const Option<Platform::DateTime>& value) {
    return value.Match([](const Platform::DateTime& time) { return std::optional(time); },
                       [] { return std::optional<Platform::DateTime>(); });
}

}  // namespace

Option<Platform::DateTime> VaultSave::StartTime() const {
    return AsUtc(startTime_);
}

void VaultSave::SetStartTime(const Option<Platform::DateTime>& value) {
    startTime_ = Stored(value);
}

Option<Platform::DateTime> VaultSave::EndTime() const {
    return AsUtc(endTime_);
}

void VaultSave::SetEndTime(const Option<Platform::DateTime>& value) {
    endTime_ = Stored(value);
}

const Platform::Json::ClassContract<VaultSave>& VaultSave::JsonContract() {
    using S = VaultSave;
    using GameSave::Serialization::JsonConverters::GameSaveTimeConverter;
    // Built once, on the first call, and shared by later calls. The strings are the member names
    // in saved files: after renaming one, an existing save's old member would count as unknown,
    // and its field would start from the default.
    static const auto contract = Platform::Json::ClassContract<S>()
                                     .FieldWith("startTime", &S::startTime_, GameSaveTimeConverter{})
                                     .FieldWith("endTime", &S::endTime_, GameSaveTimeConverter{})
                                     .Field("hasSeenVaultPopup", &S::hasSeenVaultPopup_)
                                     .Field("hasSeenMinTargetReached", &S::hasSeenMinTargetReached_)
                                     .Field("hasSeenMaxTargetReached", &S::hasSeenMaxTargetReached_)
                                     .Field("hasSeenLastPurchaseChance", &S::hasSeenLastPurchaseChance_)
                                     .Field("hasPurchased", &S::hasPurchased_)
                                     .Field("collectedAmount", &S::collectedAmount_)
                                     .Field("mergeCount", &S::mergeCount_)
                                     .Extension(&S::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Vault
