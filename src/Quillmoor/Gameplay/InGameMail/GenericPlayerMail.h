#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Quillmoor/PlayerResources/Rewards/Reward.h"

namespace Tarnwick::Quillmoor::Gameplay::InGameMail {

// One in-game mail: when it was sent and seen, the rewards it carries, whether they were paid.
class GenericPlayerMail {
public:
    int32_t Id = 0;
    Tarnwick::Common::Option<Platform::DateTime> SentAt;
    // None while the player has not seen it.
    Tarnwick::Common::Option<Platform::DateTime> SeenAt;
    std::vector<std::shared_ptr<const PlayerResources::Rewards::Reward>> Attachments;
    bool IsConsumed = false;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::InGameMail
