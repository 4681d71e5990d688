/*
 * Converts the two energy times between the date values callers use and the optional tick counts
 * the record keeps, and describes the record to the JSON layer. The contract points straight at
 * the fields, so it deals in raw ticks and does not go through the accessors.
 */
#include "Quillmoor/GameSave/GeneralSave.h"

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/TickTime.h"

namespace Tarnwick::Quillmoor::GameSave {

using Serialization::TicksToTime;
using Serialization::TimeToTicks;
using Tarnwick::Common::Option;

Option<Platform::DateTime> GeneralSave::UnlimitedEnergyEndTime() const {
    return TicksToTime(unlimitedEnergyEndTime);
}

void GeneralSave::SetUnlimitedEnergyEndTime(const Option<Platform::DateTime>& value) {
    unlimitedEnergyEndTime = TimeToTicks(value);
}

Option<Platform::DateTime> GeneralSave::LastEnergyTickTime() const {
    return TicksToTime(lastEnergyTickTime);
}

void GeneralSave::SetLastEnergyTickTime(const Option<Platform::DateTime>& value) {
    lastEnergyTickTime = TimeToTicks(value);
}

const Platform::Json::ClassContract<GeneralSave>& GeneralSave::JsonContract() {
    using S = GeneralSave;
    // Built once on the first call and shared afterwards, so callers may keep the reference. The
    // strings are the stored keys: the two times start with a small letter, unlike the rest, and a
    // changed key would no longer match existing saves.
    static const auto contract = Platform::Json::ClassContract<S>()
                                     .Field("Level", &S::level_)
                                     .Field("Experience", &S::experience_)
                                     .Field("Energy", &S::energy_)
                                     .Field("MaxEnergy", &S::maxEnergy_)
                                     .Field("Coins", &S::coins_)
                                     .Field("Gems", &S::gems_)
                                     .Field("unlimitedEnergyEndTime", &S::unlimitedEnergyEndTime)
                                     .Field("lastEnergyTickTime", &S::lastEnergyTickTime)
                                     .Field("HasInitialized", &S::hasInitialized_)
                                     .Extension(&S::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
