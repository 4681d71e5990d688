#pragma once

#include "Quillmoor/Haptics/HapticType.h"

namespace Tarnwick::Quillmoor::Haptics {

// Plays a haptic preset; nothing plays while the player has haptics off, on a device without them, or for
// `None`. Every feature that plays a haptic goes through this one.
class IHapticsController {
public:
    virtual ~IHapticsController() = default;

    virtual void Play(HapticType hapticType) = 0;
    [[nodiscard]] virtual bool IsHapticsSupported() const = 0;
    // The player's switch, kept in the preference "IsHapticsEnabled" (1 on, 0 off; off when absent).
    [[nodiscard]] virtual bool IsHapticsEnabled() const = 0;
    virtual void SetIsHapticsEnabled(bool enabled) = 0;

protected:
    IHapticsController() = default;
    IHapticsController(const IHapticsController&) = default;
    IHapticsController& operator=(const IHapticsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Haptics
