#pragma once

#include <cstdint>

namespace Platform::Services::Firebase {

// How the remote configuration fetches.
struct ConfigSettings {
    // A fetch that has not answered after this long fails.
    uint64_t FetchTimeoutInMilliseconds = 30000;
    // A fetch sooner than this after the last successful one is throttled (twelve hours by default).
    uint64_t MinimumFetchIntervalInMilliseconds = 12ull * 60 * 60 * 1000;

    friend bool operator==(const ConfigSettings&, const ConfigSettings&) = default;
};

}  // namespace Platform::Services::Firebase
