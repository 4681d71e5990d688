#pragma once

#include "Quillmoor/Haptics/HapticType.h"

namespace Tarnwick::Quillmoor::Haptics {

// Plays a haptic preset; nothing plays while the player has haptics off or for `None`. Every feature that
// plays a haptic goes through this one.
class IHapticsController {
public:
    virtual ~IHapticsController() = default;

    // Whether the device's platform version has the haptics the game plays.
    [[nodiscard]] virtual bool IsHapticsSupported() const = 0;
    // The player's switch, kept in the preference "IsHapticsEnabled" (1 on, 0 off; off when absent).
    [[nodiscard]] virtual bool IsHapticsEnabled() const = 0;
    virtual void SetIsHapticsEnabled(bool enabled) = 0;
    // Stops whatever is playing.
    virtual void Stop() = 0;
    virtual void Play(HapticType hapticType) = 0;

protected:
    IHapticsController() = default;
    IHapticsController(const IHapticsController&) = default;
    IHapticsController& operator=(const IHapticsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Haptics
