#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::DynamicBundles {

// The dynamic bundles' global settings, read-only.
class IGlobalDynamicBundleConfig {
public:
    virtual ~IGlobalDynamicBundleConfig() = default;

    // The level from which the live-ops list is read at the start of a game context.
    [[nodiscard]] virtual int32_t BundlesUnlockLevel() const = 0;
    // Seconds after the later of an offer's end and its last purchase before it may start again.
    [[nodiscard]] virtual int32_t ReappearIntervalSeconds() const = 0;
    // Seconds after the popup was last shown before the idle step shows it again, unless an unseen
    // offer runs.
    [[nodiscard]] virtual int32_t PopupCooldownSeconds() const = 0;

protected:
    IGlobalDynamicBundleConfig() = default;
    IGlobalDynamicBundleConfig(const IGlobalDynamicBundleConfig&) = default;
    IGlobalDynamicBundleConfig& operator=(const IGlobalDynamicBundleConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
