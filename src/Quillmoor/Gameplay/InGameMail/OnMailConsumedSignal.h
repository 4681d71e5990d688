#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Gameplay::InGameMail {

// A mail's claim ran (whether or not it paid anything).
struct OnMailConsumedSignal {
    int32_t mailId = 0;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::InGameMail
