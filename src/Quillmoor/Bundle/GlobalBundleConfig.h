/*
 * Holds the global bundle settings as public fields that the JSON contract fills, and serves them
 * to readers through the const getters of the interface.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Bundle/IGlobalBundleConfig.h"

namespace Tarnwick::Quillmoor::Bundle {

// The member "BundleSettings" of the global settings; the JSON keys are the field names.
class GlobalBundleConfig final : public IGlobalBundleConfig {
public:
    // Zero until loaded; a level of 0 sets no real threshold for levels that start above it.
    int32_t bundlesUnlockLevel = 0;
    int32_t reappearIntervalSeconds = 0;
    int32_t popupCooldownSeconds = 0;
    // With {600, 300}, tier 2 uses element 1, so 300 seconds.
    std::vector<int32_t> bundleDownSellTime;

    [[nodiscard]] int32_t BundlesUnlockLevel() const override { return bundlesUnlockLevel; }
    [[nodiscard]] int32_t ReappearIntervalSeconds() const override { return reappearIntervalSeconds; }
    [[nodiscard]] int32_t PopupCooldownSeconds() const override { return popupCooldownSeconds; }
    // Refers to the member itself, so the reference must not outlive this object.
    [[nodiscard]] const std::vector<int32_t>& BundleDownSellTime() const override {
        return bundleDownSellTime;
    }

    static const Platform::Json::ClassContract<GlobalBundleConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Bundle
