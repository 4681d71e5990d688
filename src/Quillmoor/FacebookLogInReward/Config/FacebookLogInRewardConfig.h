/*
 * Holds the reward and reminder settings as plain values behind a read-only interface. The
 * contract ties the private fields to their JSON names, and the setters write single values
 * without checking them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Quillmoor/FacebookLogInReward/Config/IFacebookLogInRewardConfig.h"

namespace Platform::Json {
// Declared only, which is enough for returning a reference.
template <class T>
class ClassContract;
}

namespace Tarnwick::Quillmoor::FacebookLogInReward::Config {

// The first row of "FacebookLogInRewardConfig"; members the row leaves out read as empty or 0.
class FacebookLogInRewardConfig final : public IFacebookLogInRewardConfig {
public:
    static constexpr const char* TableKey = "FacebookLogInRewardConfig";

    [[nodiscard]] const std::string& RewardItemIdentifier() const override { return rewardItemIdentifier_; }
    void SetRewardItemIdentifier(std::string value) { rewardItemIdentifier_ = std::move(value); }
    [[nodiscard]] int32_t LogInReminderStartLevel() const override { return logInReminderStartLevel_; }
    void SetLogInReminderStartLevel(int32_t value) { logInReminderStartLevel_ = value; }
    // Whole days; saturates instead of overflowing.
    [[nodiscard]] Platform::TimeSpan LogInReminderCooldownDuration() const override;
    // Takes days where the getter returns a span: 3 reads back as three days.
    void SetLogInReminderCooldownDays(int32_t value) { logInReminderCooldownDays_ = value; }
    [[nodiscard]] int32_t LogInReminderMaxCount() const override { return logInReminderMaxCount_; }
    void SetLogInReminderMaxCount(int32_t value) { logInReminderMaxCount_ = value; }

    static const Platform::Json::ClassContract<FacebookLogInRewardConfig>& JsonContract();

private:
    std::string rewardItemIdentifier_;
    int32_t logInReminderStartLevel_ = 0;
    int32_t logInReminderCooldownDays_ = 0;
    // At 0 the controller shows no reminder to a player with a social save, since a shown count of
    // 0 already reaches it.
    int32_t logInReminderMaxCount_ = 0;
};

}  // namespace Tarnwick::Quillmoor::FacebookLogInReward::Config
