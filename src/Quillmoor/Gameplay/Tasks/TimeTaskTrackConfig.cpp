/*
 * Maps the two columns of a track row to JSON keys through a contract that is built on the first
 * call and then shared.
 */
#include "Quillmoor/Gameplay/Tasks/TimeTaskTrackConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

const Platform::Json::ClassContract<TimeTaskTrackConfig>& TimeTaskTrackConfig::JsonContract() {
    using R = TimeTaskTrackConfig;
    static const auto contract = Platform::Json::ClassContract<R>()
                                     .Field("TrackIndex", &R::TrackIndex)
                                     .Field("UnlockLevel", &R::UnlockLevel);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
