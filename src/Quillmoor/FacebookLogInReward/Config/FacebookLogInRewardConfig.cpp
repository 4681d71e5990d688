/*
 * Turns the stored day count into a time span and maps the JSON names to the private fields.
 */
#include "Quillmoor/FacebookLogInReward/Config/FacebookLogInRewardConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::FacebookLogInReward::Config {

Platform::TimeSpan FacebookLogInRewardConfig::LogInReminderCooldownDuration() const {
    int64_t ticks = 0;
    // A 32-bit day count can exceed the 64-bit tick range. With ticks of 100 ns, 10675199 days
    // still fit and 10675200 days give MaxValue.
    if (__builtin_mul_overflow(static_cast<int64_t>(logInReminderCooldownDays_),
                               Platform::TimeSpan::TicksPerDay, &ticks)) {
        // The sign of the day count tells which end was passed.
        return logInReminderCooldownDays_ < 0 ? Platform::TimeSpan::MinValue()
                                              : Platform::TimeSpan::MaxValue();
    }
    return Platform::TimeSpan::FromTicks(ticks);
}

const Platform::Json::ClassContract<FacebookLogInRewardConfig>& FacebookLogInRewardConfig::JsonContract() {
    using C = FacebookLogInRewardConfig;
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Field("RewardItemIdentifier", &C::rewardItemIdentifier_)
                                     .Field("LogInReminderStartLevel", &C::logInReminderStartLevel_)
                                     .Field("LogInReminderCooldownDays", &C::logInReminderCooldownDays_)
                                     .Field("LogInReminderMaxCount", &C::logInReminderMaxCount_);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::FacebookLogInReward::Config
