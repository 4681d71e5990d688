#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "Platform/Services/Haptics/IHapticsLibrary.h"

namespace Platform::Services::Haptics {

// The desktop's haptics library: it has no motor, so it counts as supported and records each preset played
// while switched on (the last 100), for `dump-haptics` and for "haptics.json" in the data folder.
class HapticsLibrary final : public IHapticsLibrary {
public:
    static constexpr std::size_t MaxPlayed = 100;
    static constexpr const char* RecordFile = "haptics.json";

    // The one library of the process.
    [[nodiscard]] static const std::shared_ptr<HapticsLibrary>& Shared();

    void Initialize() override;
    [[nodiscard]] bool HapticsEnabled() const override { return enabled_; }
    void SetHapticsEnabled(bool enabled) override;
    [[nodiscard]] HapticPreset FallbackPreset() const override { return fallback_; }
    void SetFallbackPreset(HapticPreset preset) override;
    void OnApplicationFocus(bool hasFocus) override;
    void PlayPreset(HapticPreset preset) override;
    void Stop() override;
    [[nodiscard]] bool IsVersionSupported() const override { return true; }

    [[nodiscard]] bool IsInitialized() const { return initialized_; }
    // Oldest first.
    [[nodiscard]] const std::deque<HapticPreset>& Played() const { return played_; }
    // {"supported", "enabled", "fallback", "played": [names]}.
    [[nodiscard]] std::string DumpJson() const;
    // Forgets everything (tests).
    void Reset();

private:
    void Save() const;

    bool initialized_ = false;
    bool enabled_ = false;
    HapticPreset fallback_ = HapticPreset::None;
    std::deque<HapticPreset> played_;
};

}  // namespace Platform::Services::Haptics
