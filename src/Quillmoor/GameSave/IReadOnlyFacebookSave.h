#pragma once

#include <cstdint>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the social-network log-in: the one-time reward, and the log-in reminders shown
// (the last time in UTC).
class IReadOnlyFacebookSave {
public:
    virtual ~IReadOnlyFacebookSave() = default;

    [[nodiscard]] virtual bool HasGivenLogInReward() const = 0;
    [[nodiscard]] virtual int32_t LogInReminderShownCount() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> LastShownLogInReminderUtcTime()
        const = 0;

protected:
    IReadOnlyFacebookSave() = default;
    IReadOnlyFacebookSave(const IReadOnlyFacebookSave&) = default;
    IReadOnlyFacebookSave& operator=(const IReadOnlyFacebookSave&) = default;
    IReadOnlyFacebookSave(IReadOnlyFacebookSave&&) = default;
    IReadOnlyFacebookSave& operator=(IReadOnlyFacebookSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
