/*
 * Maps the JSON keys of a level row to the fields of PlayerLevelConfig.
 */
#include "Quillmoor/PlayerLevel/PlayerLevelConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::PlayerLevel {

const Platform::Json::ClassContract<PlayerLevelConfig>& PlayerLevelConfig::JsonContract() {
    // Built on the first call and shared by later ones; the reference returned stays valid until
    // the program shuts down. A renamed key here stops matching the table's data.
    static const auto contract = Platform::Json::ClassContract<PlayerLevelConfig>()
                                     .Field("Level", &PlayerLevelConfig::level)
                                     .Field("RewardItems", &PlayerLevelConfig::rewardItems)
                                     .Field("TaskUnlocks", &PlayerLevelConfig::taskUnlocks)
                                     .Field("Experience", &PlayerLevelConfig::experience);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::PlayerLevel
