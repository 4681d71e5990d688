/*
 * Implements the parts of the metadata record that need more than a plain field access. Times and
 * lengths are held as std::optional, the form the JSON contract binds to, while callers see the
 * project's Option, so two small helpers convert in each direction. The last write is the
 * exception: it is held as a raw tick count and checked when read.
 */
#include "Quillmoor/GameSave/PlayerMetadataSave.h"

#include <algorithm>

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/JsonConverters/GameSaveTimeConverter.h"
#include "Quillmoor/GameSave/Serialization/RecordListConverter.h"

namespace Tarnwick::Quillmoor::GameSave {

namespace {

using Tarnwick::Common::Option;

// Copies the held value, so the returned Option does not follow later changes of the field.
template <class T>
Option<T> ToOption(const std::optional<T>& value) {
    return value ? Option<T>(*value) : Option<T>();
}

// The inverse of ToOption. Both branches must return the same type, hence the spelled-out
// std::optional<T>() for none.
template <class T>
std::optional<T> FromOption(const Option<T>& value) {
    return value.Match([](const T& held) { return std::optional<T>(held); },
                       [] { return std::optional<T>(); });
}

}  // namespace

Option<Platform::DateTime> PlayerMetadataSave::FirstSessionStartTime() const {
    return ToOption(firstSessionStartTime_);
}
// Passing none clears the field, so a later read gives none again.
void PlayerMetadataSave::SetFirstSessionStartTime(const Option<Platform::DateTime>& value) {
    firstSessionStartTime_ = FromOption(value);
}

Platform::DateTime PlayerMetadataSave::LastSaved() const {
    // Absent, -5 and MaxTicks + 1 all end as 0 ticks, so a caller cannot tell them apart; MaxTicks
    // itself is kept.
    const int64_t ticks = lastSaved.value_or(0);
    // Ticks outside the calendar come only from a damaged save; they read as never saved.
    return Platform::DateTime(ticks >= 0 && ticks <= Platform::DateTime::MaxTicks ? ticks : 0,
                              Platform::DateTimeKind::Utc);
}

Option<Platform::DateTime> PlayerMetadataSave::DailySessionStartTime() const {
    return ToOption(dailySessionStartTime_);
}
void PlayerMetadataSave::SetDailySessionStartTime(const Option<Platform::DateTime>& value) {
    dailySessionStartTime_ = FromOption(value);
}

Option<Platform::TimeSpan> PlayerMetadataSave::DailySessionLength() const {
    return ToOption(dailySessionLength_);
}
void PlayerMetadataSave::SetDailySessionLength(const Option<Platform::TimeSpan>& value) {
    dailySessionLength_ = FromOption(value);
}

const Platform::Json::ClassContract<PlayerMetadataSave>& PlayerMetadataSave::JsonContract() {
    using S = PlayerMetadataSave;
    using Serialization::JsonConverters::GameSaveTimeConverter;
    // Built on the first call and shared from then on. The strings are the keys in the saved file
    // and their casing is mixed ("SessionCount" but "lastSaved"), so keep them exactly: under a
    // changed key, values already saved would no longer reach their field.
    static const auto contract =
        Platform::Json::ClassContract<S>()
            .Field("ApplicationSemanticVersion", &S::applicationSemanticVersion_)
            .Field("SessionCount", &S::sessionCount_)
            .FieldWith("FirstSessionStartTime", &S::firstSessionStartTime_, GameSaveTimeConverter{})
            .Field("lastSaved", &S::lastSaved)
            .FieldWith("DailySessionStartTime", &S::dailySessionStartTime_, GameSaveTimeConverter{})
            .FieldWith("DailySessionLength", &S::dailySessionLength_, GameSaveTimeConverter{})
            .Field("ReportedRetentionDay", &S::reportedRetentionDay_)
            .FieldWith("promoCodes", &S::promoCodes, Serialization::RecordListConverter{})
            .Extension(&S::unknownJsonFields);
    return contract;
}

// Walks the list from the front and stops at the first exact match, with case counting. Null
// entries are skipped, and an empty list gives false.
bool PlayerMetadataSave::HasPromoCode(std::string_view code) const {
    return std::any_of(promoCodes.begin(), promoCodes.end(), [&](const std::shared_ptr<PromoCodeInfo>& info) {
        return info && info->Code() == code;
    });
}

}  // namespace Tarnwick::Quillmoor::GameSave
