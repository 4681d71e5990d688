#pragma once

#include <cstdint>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Settings {

// The starting values of a new save: one row of the configuration table "PlayerInitialProfileData".
class PlayerInitialConfig {
public:
    int32_t StartingEnergy = 0;
    int32_t StartingMaxEnergy = 0;
    int32_t InitialBackpackSize = 0;
    int32_t StartingSC = 0;
    int32_t StartingHC = 0;
    int32_t AreasOpened = 0;

    static const Platform::Json::ClassContract<PlayerInitialConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Settings
