#pragma once

#include "Platform/Core/DateTime.h"

namespace Platform::Services::Firebase {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

// What the last fetch of the remote configuration did.
struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    // Of the last successful fetch; the minimum date-time before one.
    Platform::DateTime fetchTime;
    // Until when fetches are throttled; the minimum date-time when they are not.
    Platform::DateTime throttledEndTime;
};

}  // namespace Platform::Services::Firebase
