/*
 * Holds one row of gifting settings as plain numbers and flags and serves them through the
 * ITeamsGiftingConfig interface. The getters return the fields without checking their range,
 * except that the two times are turned from seconds into time spans.
 */
#pragma once

#include <cstdint>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingConfig.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// The first row of "TeamsGiftingConfig", taken as written: a key it lacks reads as 0 or false.
class TeamsGiftingConfig final : public ITeamsGiftingConfig {
public:
    static constexpr const char* TableKey = "TeamsGiftingConfig";

    bool isEnabled = false;
    bool isSkipCooldownWithAdsEnabled = false;
    // Whole seconds: 28800 here comes out of HelpCooldownTime as 8 hours.
    int32_t helpCooldownTimeSeconds = 0;
    int32_t skipCooldownGemAmount = 0;
    int32_t helpDecayTimeSeconds = 0;
    int32_t helpingCoinsReward = 0;

    [[nodiscard]] bool IsEnabled() const override { return isEnabled; }
    [[nodiscard]] bool IsSkipCooldownWithAdsEnabled() const override { return isSkipCooldownWithAdsEnabled; }
    [[nodiscard]] Platform::TimeSpan HelpCooldownTime() const override {
        return Platform::TimeSpan(helpCooldownTimeSeconds * Platform::TimeSpan::TicksPerSecond);
    }
    [[nodiscard]] int32_t SkipCooldownGemAmount() const override { return skipCooldownGemAmount; }
    // The controller's RequestHelp passes this span to the service with a new ask, so a row
    // without the key sends a span of zero.
    [[nodiscard]] Platform::TimeSpan HelpDecayTime() const override {
        return Platform::TimeSpan(helpDecayTimeSeconds * Platform::TimeSpan::TicksPerSecond);
    }
    [[nodiscard]] int32_t HelpingCoinsReward() const override { return helpingCoinsReward; }

    static const Platform::Json::ClassContract<TeamsGiftingConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
