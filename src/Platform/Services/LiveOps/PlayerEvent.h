#pragma once

#include <string>
#include <vector>

#include "Platform/Services/LiveOps/PlayerEventAttribute.h"

namespace Platform::Services::LiveOps {

// Something the player did, with its values in order.
struct PlayerEvent {
    std::string EventId;
    std::vector<PlayerEventAttribute> Attributes;
};

}  // namespace Platform::Services::LiveOps
