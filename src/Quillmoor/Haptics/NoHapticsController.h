#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Haptics/IHapticsController.h"

namespace Tarnwick::Quillmoor::Haptics {

// The desktop has no vibration motor: every preset plays nothing. Bound until a device layer offers one.
class NoHapticsController final : public IHapticsController {
public:
    using Interfaces = Platform::Di::Interfaces<IHapticsController>;

    void Play(HapticType /*hapticType*/) override {}
};

}  // namespace Tarnwick::Quillmoor::Haptics
