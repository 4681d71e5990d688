#pragma once

#include <vector>

#include "Quillmoor/Haptics/IHapticsController.h"

namespace Tarnwick::Quillmoor::Testing {

// Records the presets played, whether or not the switch is on; the switch and the support are settable.
class RecordingHaptics final : public Haptics::IHapticsController {
public:
    void Play(Haptics::HapticType type) override { played.push_back(type); }
    [[nodiscard]] bool IsHapticsSupported() const override { return supported; }
    [[nodiscard]] bool IsHapticsEnabled() const override { return enabled; }
    void SetIsHapticsEnabled(bool value) override {
        enabled = value;
        enabledWrites.push_back(value);
    }
    void Stop() override { ++stops; }

    std::vector<Haptics::HapticType> played;
    std::vector<bool> enabledWrites;
    bool supported = true;
    bool enabled = false;
    int stops = 0;
};

}  // namespace Tarnwick::Quillmoor::Testing
