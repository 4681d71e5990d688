/*
 * Converts the reminder time between an optional date and the optional tick count that is stored.
 * The contract binds the raw count, so loading and saving pass by both conversions.
 */
#include "Quillmoor/GameSave/FacebookSave.h"

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/TickTime.h"

namespace Tarnwick::Quillmoor::GameSave {

Tarnwick::Common::Option<Platform::DateTime> FacebookSave::LastShownLogInReminderUtcTime() const {
    return Serialization::TicksToTime(lastShownLogInReminderUtcTime_);
}

// No zone conversion takes place: a local 14:00 is read back as 14:00 UTC.
void FacebookSave::SetLastShownLogInReminderUtcTime(
    const Tarnwick::Common::Option<Platform::DateTime>& value) {
    lastShownLogInReminderUtcTime_ = Serialization::TimeToTicks(value);
}

const Platform::Json::ClassContract<FacebookSave>& FacebookSave::JsonContract() {
    using S = FacebookSave;
    static const auto contract =
        Platform::Json::ClassContract<S>()
            .Field("hasGivenLogInReward", &S::hasGivenLogInReward_)
            .Field("logInReminderShownCount", &S::logInReminderShownCount_)
            .Field("lastShownLogInReminderUtcTime", &S::lastShownLogInReminderUtcTime_)
            .Extension(&S::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
