/*
 * Orders two entries by three keys, going on to the next only when the one before ties: presence,
 * the Contributed flag, then contribution time.
 */
#include "Quillmoor/Teams/TeamsEnergyWavePlayerStateComparer.h"

#include "Quillmoor/Teams/IReadOnlyTeamsEnergyWavePlayerState.h"

namespace Tarnwick::Quillmoor::Teams {

int TeamsEnergyWavePlayerStateComparer::Compare(const IReadOnlyTeamsEnergyWavePlayerState* x,
                                                const IReadOnlyTeamsEnergyWavePlayerState* y) const {
    // Nulls are settled first because everything below dereferences both pointers. Two nulls must
    // give 0, or a sort would see each before the other.
    if (x == nullptr) {
        return y == nullptr ? 0 : 1;
    }
    if (y == nullptr) {
        return -1;
    }
    const bool xContributed = HasFlag(x->State(), TeamsEnergyWaveContributionState::Contributed);
    const bool yContributed = HasFlag(y->State(), TeamsEnergyWaveContributionState::Contributed);
    if (xContributed != yContributed) {
        return xContributed ? -1 : 1;
    }
    const auto timeOf = [](const IReadOnlyTeamsEnergyWavePlayerState& user) {
        return user.ContributionTime().GetOrElse(Platform::DateTime::MinValue()).Ticks();
    };
    const auto xTime = timeOf(*x);
    const auto yTime = timeOf(*y);
    // Compared rather than subtracted, as a tick difference may not fit in an int.
    return xTime < yTime ? -1 : (xTime > yTime ? 1 : 0);
}

}  // namespace Tarnwick::Quillmoor::Teams
