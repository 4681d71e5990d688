#pragma once

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"

namespace Tarnwick::Quillmoor {

// The player's sessions: how many, when the first began, how many days ago that was and how long the
// game has been played in the current 24-hour window.
class IApplicationSessionInfo {
public:
    virtual ~IApplicationSessionInfo() = default;

    // Counts this session and starts the bookkeeping; once per process, late in the application start.
    virtual void Initialize() = 0;
    // True while fewer than two sessions were counted: the whole first run on a save.
    [[nodiscard]] virtual bool IsFirstSession() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> GetFirstSessionStartTime() const = 0;
    // Whole 24-hour days since the first session began; not positive without a first session.
    [[nodiscard]] virtual int GetRetentionDays() const = 0;
    // Adds the play time since the last count to the live save and returns the window's total.
    virtual Platform::TimeSpan GetDailySessionLength() = 0;
};

}  // namespace Tarnwick::Quillmoor
