/*
 * Holds the global bundle settings as plain numbers behind a read-only interface, filled either by
 * the constructor or through the JSON contract.
 */
#pragma once

#include <cstdint>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/DynamicBundles/IGlobalDynamicBundleConfig.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

// Member "DynamicBundleSettings" of the "GlobalData" row. A key missing from it reads as 0.
class GlobalDynamicBundleConfig final : public IGlobalDynamicBundleConfig {
public:
    // Gives the zero-filled object that stands for settings with no keys present.
    GlobalDynamicBundleConfig() = default;
    GlobalDynamicBundleConfig(int32_t bundlesUnlockLevel, int32_t reappearIntervalSeconds,
                              int32_t popupCooldownSeconds)
        : bundlesUnlockLevel_(bundlesUnlockLevel),
          reappearIntervalSeconds_(reappearIntervalSeconds),
          popupCooldownSeconds_(popupCooldownSeconds) {}

    [[nodiscard]] int32_t BundlesUnlockLevel() const override { return bundlesUnlockLevel_; }
    [[nodiscard]] int32_t ReappearIntervalSeconds() const override { return reappearIntervalSeconds_; }
    [[nodiscard]] int32_t PopupCooldownSeconds() const override { return popupCooldownSeconds_; }

    static const Platform::Json::ClassContract<GlobalDynamicBundleConfig>& JsonContract();

private:
    int32_t bundlesUnlockLevel_ = 0;
    // Counted from the later of end and last purchase: with 3600, an offer that ended at 10:00 and
    // was last bought at 09:30 may start again from 11:00.
    int32_t reappearIntervalSeconds_ = 0;
    int32_t popupCooldownSeconds_ = 0;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
