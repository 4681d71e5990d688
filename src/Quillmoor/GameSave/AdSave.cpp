/*
 * Holds the advert times and counters of a save, translating between the Option values callers use
 * and the std::optional members bound to JSON. The time getters wrap the stored member and the
 * setters go through ToStored. The counter list sits behind a shared pointer that may be null, so
 * the read-only getter covers that case, while SetAdLimits stores a real list whatever it is
 * given.
 */
#include "Quillmoor/GameSave/AdSave.h"

#include "Common/Option/OptionExtensions.h"
#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/JsonConverters/GameSaveTimeConverter.h"
#include "Quillmoor/GameSave/Serialization/NullableRecordListConverter.h"

namespace Tarnwick::Quillmoor::GameSave {

namespace {

using Platform::DateTime;
using Tarnwick::Common::Option;

// Both lambdas name std::optional<DateTime> as their result, so the two branches of Match agree on
// one type.
std::optional<DateTime> ToStored(const Option<DateTime>& value) {
    return value.Match([](const DateTime& time) { return std::optional<DateTime>(time); },
                       [] { return std::optional<DateTime>(); });
}

}  // namespace

Option<DateTime> AdSave::NextEnergyAdAvailableTime() const {
    return Tarnwick::Common::ToOption(nextEnergyAdAvailableTime_);
}
void AdSave::SetNextEnergyAdAvailableTime(const Option<DateTime>& value) {
    nextEnergyAdAvailableTime_ = ToStored(value);
}

Option<DateTime> AdSave::NextBubbleAdAvailableTime() const {
    return Tarnwick::Common::ToOption(nextBubbleAdAvailableTime_);
}
void AdSave::SetNextBubbleAdAvailableTime(const Option<DateTime>& value) {
    nextBubbleAdAvailableTime_ = ToStored(value);
}

Option<DateTime> AdSave::LastCreatorCooldownSkipAdPlayedTime() const {
    return Tarnwick::Common::ToOption(lastCreatorCooldownSkipAdPlayedTime_);
}
void AdSave::SetLastCreatorCooldownSkipAdPlayedTime(const Option<DateTime>& value) {
    lastCreatorCooldownSkipAdPlayedTime_ = ToStored(value);
}

ReadOnlyRecordList<Common::PlayerStateDefinitions::AdLimitModel> AdSave::AdLimits() const {
    static const AdLimitList none;
    return ReadOnlyRecordList<Common::PlayerStateDefinitions::AdLimitModel>(adLimits_ ? *adLimits_ : none);
}

void AdSave::SetAdLimits(const Option<std::shared_ptr<AdLimitList>>& value) {
    // None and a null pointer both end up as nullptr here and become a new empty list; a given
    // list is kept by pointer and so stays shared with the caller.
    std::shared_ptr<AdLimitList> given = value.GetOrElse(nullptr);
    adLimits_ = given ? std::move(given) : std::make_shared<AdLimitList>();
}

const Platform::Json::ClassContract<AdSave>& AdSave::JsonContract() {
    using S = AdSave;
    using Serialization::JsonConverters::GameSaveTimeConverter;
    // Built once, on the first call. The strings are the keys in the saved JSON, so renaming one
    // cuts existing saves off from their value.
    static const auto contract =
        Platform::Json::ClassContract<S>()
            .FieldWith("nextEnergyAdAvailableTime", &S::nextEnergyAdAvailableTime_, GameSaveTimeConverter{})
            .FieldWith("nextBubbleAdAvailableTime", &S::nextBubbleAdAvailableTime_, GameSaveTimeConverter{})
            .FieldWith("lastCreatorCooldownSkipAdPlayedTime", &S::lastCreatorCooldownSkipAdPlayedTime_,
                       GameSaveTimeConverter{})
            .FieldWith("adLimits", &S::adLimits_, Serialization::NullableRecordListConverter{})
            .Field("impressionCount", &S::impressionCount_)
            .Extension(&S::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
