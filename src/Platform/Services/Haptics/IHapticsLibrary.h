#pragma once

#include "Platform/Services/Haptics/HapticPreset.h"

namespace Platform::Services::Haptics {

// A haptics library that plays named presets.
class IHapticsLibrary {
public:
    virtual ~IHapticsLibrary() = default;

    virtual void Initialize() = 0;
    // The global switch: nothing plays while it is off.
    [[nodiscard]] virtual bool HapticsEnabled() const = 0;
    virtual void SetHapticsEnabled(bool enabled) = 0;
    // Played in place of a preset where the device lacks advanced haptics.
    [[nodiscard]] virtual HapticPreset FallbackPreset() const = 0;
    virtual void SetFallbackPreset(HapticPreset preset) = 0;
    // The library's handler of the application's focus changes.
    virtual void OnApplicationFocus(bool hasFocus) = 0;
    virtual void PlayPreset(HapticPreset preset) = 0;
    virtual void Stop() = 0;
    // Whether the device's platform version is one the library supports.
    [[nodiscard]] virtual bool IsVersionSupported() const = 0;

protected:
    IHapticsLibrary() = default;
    IHapticsLibrary(const IHapticsLibrary&) = default;
    IHapticsLibrary& operator=(const IHapticsLibrary&) = default;
};

}  // namespace Platform::Services::Haptics
