#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Privacy::ATT {

// The user's answer to the platform's tracking question.
enum class ATTStatus : int32_t {
    Unsupported = 0,
    NotDetermined = 1,
    Restricted = 2,
    Denied = 3,
    Authorized = 4,
};

}  // namespace Tarnwick::Quillmoor::Privacy::ATT
