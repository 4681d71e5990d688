/*
 * Lets the log-in reward controller read its settings without knowing where they come from.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Platform/Core/TimeSpan.h"

namespace Tarnwick::Quillmoor::FacebookLogInReward::Config {

// The one-time reward of the first social-network log-in and the reminders to log in.
class IFacebookLogInRewardConfig {
public:
    virtual ~IFacebookLogInRewardConfig() = default;

    // A blank id, or one no item has, leaves the reward unclaimed.
    [[nodiscard]] virtual const std::string& RewardItemIdentifier() const = 0;
    // Inclusive: with 5, level 5 is reminded and level 4 is not.
    [[nodiscard]] virtual int32_t LogInReminderStartLevel() const = 0;
    [[nodiscard]] virtual Platform::TimeSpan LogInReminderCooldownDuration() const = 0;
    // Reminders stop once the shown count reaches this number.
    [[nodiscard]] virtual int32_t LogInReminderMaxCount() const = 0;

protected:
    IFacebookLogInRewardConfig() = default;
    IFacebookLogInRewardConfig(const IFacebookLogInRewardConfig&) = default;
    IFacebookLogInRewardConfig& operator=(const IFacebookLogInRewardConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::FacebookLogInReward::Config
