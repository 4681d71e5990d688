/*
 * Derives a vault's state from its saved times: activity from which of the two are set, the time
 * left from the start, the configured duration and the clock. The end time plays no part in the
 * time left, so an ended vault can still have some.
 */
#include "Quillmoor/Vault/ReadOnlyVaultSaveExtensions.h"

#include <cstdint>

#include "Quillmoor/GameSave/IReadOnlyVaultSave.h"
#include "Quillmoor/Time/ITimeProvider.h"
#include "Quillmoor/Vault/IVaultConfig.h"

namespace Tarnwick::Quillmoor::Vault {

bool ReadOnlyVaultSaveExtensions::IsActiveVault(const IReadOnlyVaultSave& save) {
    return save.StartTime().HasValue() && !save.EndTime().HasValue();
}

Platform::TimeSpan ReadOnlyVaultSaveExtensions::GetRemainingTimeOrDefault(
    const IReadOnlyVaultSave& save, const IVaultConfig& config, const Time::ITimeProvider& timeProvider) {
    const Platform::DateTime now = timeProvider.CurrentUtc();
    return save.StartTime().Match(
        [&](const Platform::DateTime& start) {
            // In ticks, so that a deadline beyond the calendar saturates instead of failing.
            const int64_t sinceStart = (now - start).Ticks();
            int64_t remaining = 0;
            // Upward overflow needs a start later than now, which makes sinceStart negative;
            // downward overflow needs a negative duration.
            if (__builtin_sub_overflow(config.ActiveDuration().Ticks(), sinceStart, &remaining)) {
                return sinceStart < 0 ? Platform::TimeSpan::MaxValue() : Platform::TimeSpan::Zero();
            }
            // A duration of 3 days with 1 day gone leaves 2 days; with 4 days gone the result is
            // -1 day, returned as zero.
            return remaining > 0 ? Platform::TimeSpan::FromTicks(remaining) : Platform::TimeSpan::Zero();
        },
        [] { return Platform::TimeSpan::Zero(); });
}

}  // namespace Tarnwick::Quillmoor::Vault
