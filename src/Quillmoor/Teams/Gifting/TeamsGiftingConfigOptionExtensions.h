/*
 * Reads single gifting settings from an optional config row. Each getter unwraps the option to a
 * pointer and falls back to a constant only when that pointer is null, so an option that holds a
 * null pointer counts as missing too.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingConfig.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// The gifting values that have a default when there is no "TeamsGiftingConfig" table; a present table's
// own value wins, whatever it is.
class TeamsGiftingConfigOptionExtensions {
public:
    using ConfigOption = Tarnwick::Common::Option<std::shared_ptr<const ITeamsGiftingConfig>>;

    static constexpr bool DefaultIsSkipCooldownWithAdsEnabled = false;
    static constexpr int32_t DefaultSkipCooldownGemAmount = 100;
    // In hours, unlike the seconds of the table: without a table the cooldown is 8 hours, the same
    // as 28800 in the row.
    static constexpr int32_t DefaultHelpCooldownHours = 8;
    // Applies only without a table; a row that lacks the key gives 0 coins, not 3.
    static constexpr int32_t DefaultHelpingCoinsReward = 3;

    TeamsGiftingConfigOptionExtensions() = delete;

    [[nodiscard]] static bool IsSkipCooldownWithAdsEnabled(const ConfigOption& config) {
        const auto row = config.GetOrElse(nullptr);
        return row ? row->IsSkipCooldownWithAdsEnabled() : DefaultIsSkipCooldownWithAdsEnabled;
    }
    [[nodiscard]] static int32_t GetSkipCooldownGemAmount(const ConfigOption& config) {
        const auto row = config.GetOrElse(nullptr);
        return row ? row->SkipCooldownGemAmount() : DefaultSkipCooldownGemAmount;
    }
    [[nodiscard]] static Platform::TimeSpan GetHelpCooldownTime(const ConfigOption& config) {
        const auto row = config.GetOrElse(nullptr);
        return row ? row->HelpCooldownTime() : Platform::TimeSpan(DefaultHelpCooldownHours, 0, 0);
    }
    [[nodiscard]] static int32_t GetHelpingCoinsReward(const ConfigOption& config) {
        const auto row = config.GetOrElse(nullptr);
        return row ? row->HelpingCoinsReward() : DefaultHelpingCoinsReward;
    }
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
