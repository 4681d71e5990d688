#pragma once

#include <cstdint>
#include <vector>

namespace Tarnwick::Quillmoor::Bundle {

// The tiered bundle offers' global settings.
class IGlobalBundleConfig {
public:
    virtual ~IGlobalBundleConfig() = default;

    // The player level from which bundles are offered at all.
    [[nodiscard]] virtual int32_t BundlesUnlockLevel() const = 0;
    // Seconds after the later of the last purchase and the last offer end before the next offer.
    [[nodiscard]] virtual int32_t ReappearIntervalSeconds() const = 0;
    // Seconds the conversion offer stays away at idle after it was shown.
    [[nodiscard]] virtual int32_t PopupCooldownSeconds() const = 0;
    // Seconds per tier (element n - 1 for tier n) the offer holds its tier after the last purchase.
    [[nodiscard]] virtual const std::vector<int32_t>& BundleDownSellTime() const = 0;

protected:
    IGlobalBundleConfig() = default;
    IGlobalBundleConfig(const IGlobalBundleConfig&) = default;
    IGlobalBundleConfig& operator=(const IGlobalBundleConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Bundle
