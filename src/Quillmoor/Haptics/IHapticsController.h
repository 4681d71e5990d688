#pragma once

#include "Quillmoor/Haptics/HapticType.h"

namespace Tarnwick::Quillmoor::Haptics {

// Plays a haptic preset; nothing plays while the player has haptics off, on a device without them, or for
// `None`. Every feature that plays a haptic goes through this one.
class IHapticsController {
public:
    virtual ~IHapticsController() = default;

    virtual void Play(HapticType hapticType) = 0;

protected:
    IHapticsController() = default;
    IHapticsController(const IHapticsController&) = default;
    IHapticsController& operator=(const IHapticsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Haptics
