/*
 * Maps the starting values of a new save to their JSON names, through a contract built once and
 * shared.
 */
#include "Quillmoor/Gameplay/Settings/PlayerInitialConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Settings {

const Platform::Json::ClassContract<PlayerInitialConfig>& PlayerInitialConfig::JsonContract() {
    using C = PlayerInitialConfig;
    // The keys equal the member names, and all six members are listed. A value added to the class
    // needs an entry here too.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Field("StartingEnergy", &C::StartingEnergy)
                                     .Field("StartingMaxEnergy", &C::StartingMaxEnergy)
                                     .Field("InitialBackpackSize", &C::InitialBackpackSize)
                                     .Field("StartingSC", &C::StartingSC)
                                     .Field("StartingHC", &C::StartingHC)
                                     .Field("AreasOpened", &C::AreasOpened);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Settings
