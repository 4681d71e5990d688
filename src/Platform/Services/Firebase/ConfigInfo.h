#pragma once

#include "Platform/Core/DateTime.h"

namespace Platform::Services::Firebase {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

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
