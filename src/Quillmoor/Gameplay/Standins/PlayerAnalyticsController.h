#pragma once

#include <cstdint>
#include <string>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Analytics/IPlayerAnalyticsController.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// Player analytics: sends nothing until its feature lands.
class PlayerAnalyticsController final : public Analytics::IPlayerAnalyticsController {
public:
    using Interfaces = Platform::Di::Interfaces<Analytics::IPlayerAnalyticsController>;

    void SendPlayerLevelUp(int32_t /*level*/) override {}
    void SendPlayerNameChanged(const std::string& /*name*/) override {}
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
