#pragma once

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::VIP {

// What features read of the VIP pass's daily-gems record.
class IReadOnlyVIPDailyGemsSave {
public:
    virtual ~IReadOnlyVIPDailyGemsSave() = default;

    // When daily gems were last paid.
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> LastClaimed() const = 0;

protected:
    IReadOnlyVIPDailyGemsSave() = default;
    IReadOnlyVIPDailyGemsSave(const IReadOnlyVIPDailyGemsSave&) = default;
    IReadOnlyVIPDailyGemsSave& operator=(const IReadOnlyVIPDailyGemsSave&) = default;
    IReadOnlyVIPDailyGemsSave(IReadOnlyVIPDailyGemsSave&&) = default;
    IReadOnlyVIPDailyGemsSave& operator=(IReadOnlyVIPDailyGemsSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::VIP
