#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Haptics/IHapticsController.h"

namespace Tarnwick::Quillmoor::Haptics {

// The desktop has no vibration motor: every preset plays nothing. It keeps the player's switch and says
// haptics are supported, so the settings screen shows it. Bound until a device layer offers one.
class NoHapticsController final : public IHapticsController {
public:
    using Interfaces = Platform::Di::Interfaces<IHapticsController>;

    static constexpr const char* IsHapticsEnabledKey = "IsHapticsEnabled";

    void Play(HapticType /*hapticType*/) override {}
    [[nodiscard]] bool IsHapticsSupported() const override { return true; }
    [[nodiscard]] bool IsHapticsEnabled() const override;
    void SetIsHapticsEnabled(bool enabled) override;
};

}  // namespace Tarnwick::Quillmoor::Haptics
