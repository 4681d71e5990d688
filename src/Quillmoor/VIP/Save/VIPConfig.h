#pragma once

#include <cstdint>

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/VIP/Save/IVIPConfig.h"

namespace Tarnwick::Quillmoor::VIP {

// The first row of "VIPConfig", also kept in the VIP save as the settings of the running pass. A key the
// row leaves out reads as 0 or false; members this class does not know are kept and written back.
class VIPConfig final : public IVIPConfig {
public:
    static constexpr const char* TableKey = "VIPConfig";

    [[nodiscard]] bool IsFeatureEnabled() const override { return isFeatureEnabled_; }
    void SetIsFeatureEnabled(bool value) { isFeatureEnabled_ = value; }
    [[nodiscard]] int32_t UnlockLevel() const override { return unlockLevel_; }
    void SetUnlockLevel(int32_t value) { unlockLevel_ = value; }
    [[nodiscard]] Platform::TimeSpan Duration() const override { return Seconds(durationInSeconds_); }
    void SetDurationInSeconds(int32_t value) { durationInSeconds_ = value; }
    [[nodiscard]] Platform::TimeSpan GemsInterval() const override { return Seconds(gemsIntervalInSeconds_); }
    void SetGemsIntervalInSeconds(int32_t value) { gemsIntervalInSeconds_ = value; }
    [[nodiscard]] int32_t GemsRewardAmount() const override { return gemsRewardAmount_; }
    void SetGemsRewardAmount(int32_t value) { gemsRewardAmount_ = value; }
    [[nodiscard]] int32_t MaxEnergyIncrement() const override { return maxEnergyIncrement_; }
    void SetMaxEnergyIncrement(int32_t value) { maxEnergyIncrement_ = value; }
    [[nodiscard]] int32_t ExtraBackpackSlotsAmount() const override { return extraBackpackSlotsAmount_; }
    void SetExtraBackpackSlotsAmount(int32_t value) { extraBackpackSlotsAmount_ = value; }
    [[nodiscard]] Platform::TimeSpan AdInterval() const override { return Seconds(adIntervalInSeconds_); }
    void SetAdIntervalInSeconds(int32_t value) { adIntervalInSeconds_ = value; }

    static const Platform::Json::ClassContract<VIPConfig>& JsonContract();

private:
    static Platform::TimeSpan Seconds(int32_t seconds) {
        // 32-bit seconds always fit the 64-bit tick count.
        return Platform::TimeSpan::FromTicks(static_cast<int64_t>(seconds) *
                                             Platform::TimeSpan::TicksPerSecond);
    }

    bool isFeatureEnabled_ = false;
    int32_t unlockLevel_ = 0;
    int32_t durationInSeconds_ = 0;
    int32_t gemsIntervalInSeconds_ = 0;
    int32_t gemsRewardAmount_ = 0;
    int32_t maxEnergyIncrement_ = 0;
    int32_t extraBackpackSlotsAmount_ = 0;
    int32_t adIntervalInSeconds_ = 0;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::VIP
