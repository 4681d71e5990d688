#pragma once

#include <cstdint>
#include <optional>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IReadOnlyFacebookSave.h"

namespace Tarnwick::Quillmoor::GameSave {

// The social-network log-in reward and reminders. The time is a tick count read back as UTC.
class FacebookSave : public IReadOnlyFacebookSave {
public:
    [[nodiscard]] bool HasGivenLogInReward() const override { return hasGivenLogInReward_; }
    void SetHasGivenLogInReward(bool value) { hasGivenLogInReward_ = value; }
    [[nodiscard]] int32_t LogInReminderShownCount() const override { return logInReminderShownCount_; }
    void SetLogInReminderShownCount(int32_t value) { logInReminderShownCount_ = value; }
    // Setting a time keeps its ticks whatever its kind; none removes the member.
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> LastShownLogInReminderUtcTime() const override;
    void SetLastShownLogInReminderUtcTime(const Tarnwick::Common::Option<Platform::DateTime>& value);

    static const Platform::Json::ClassContract<FacebookSave>& JsonContract();

private:
    bool hasGivenLogInReward_ = false;
    int32_t logInReminderShownCount_ = 0;
    std::optional<int64_t> lastShownLogInReminderUtcTime_;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave
