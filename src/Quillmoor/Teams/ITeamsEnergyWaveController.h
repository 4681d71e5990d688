#pragma once

#include <cstdint>
#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Reactive/IReadOnlyReactiveProperty.h"

namespace Tarnwick::Quillmoor::Teams {

class IReadOnlyTeamsEnergyWave;

// The team's energy wave: the cached wave and the rules about the player in it, the refresh, the start-or-
// cheer and the collect, and when the player last saw the wave's card.
class ITeamsEnergyWaveController {
public:
    using WavePtr = std::shared_ptr<const IReadOnlyTeamsEnergyWave>;
    using WaveOption = Tarnwick::Common::Option<WavePtr>;
    using Flag = Platform::Reactive::IReadOnlyReactiveProperty<bool>;

    virtual ~ITeamsEnergyWaveController() = default;

    // The cached wave; none outside a team and after a failed answer. Observers hear every caching.
    [[nodiscard]] virtual const Platform::Reactive::IReadOnlyReactiveProperty<WaveOption>& CurrentEnergyWave()
        const = 0;
    // A wave can be started or cheered; heard at once on subscription.
    [[nodiscard]] virtual const Flag& UserHasEnergyWaveToContribute() const = 0;
    // An ended wave the player cheered has energy to collect; heard at once on subscription.
    [[nodiscard]] virtual const Flag& UserHasEnergyWaveToCollect() const = 0;
    // Asks the server now; answers the wave it cached.
    [[nodiscard]] virtual Platform::Async::Task<WaveOption> UpdateTeamsEnergyWave(
        Platform::Async::CancellationToken ct) = 0;
    // UTC; none before the first look.
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> GetLastSeenEnergyWaveDateTime()
        const = 0;
    // The player has seen the card as the cached wave stands.
    virtual void NotifyEnergyWaveSeen() = 0;
    // Starts a wave, or cheers the running one; the server decides which.
    [[nodiscard]] virtual Platform::Async::Task<> CreateOrContributeToEnergyWave(
        Platform::Async::CancellationToken ct) = 0;
    [[nodiscard]] virtual bool HasCurrentUserContributed(const IReadOnlyTeamsEnergyWave& wave) const = 0;
    // At the server-corrected now.
    [[nodiscard]] virtual bool HasCurrentUserRewardToClaim(const IReadOnlyTeamsEnergyWave& wave) const = 0;
    // From the start to the end, both included.
    [[nodiscard]] virtual bool IsEnergyWaveActive(const IReadOnlyTeamsEnergyWave& wave,
                                                  Platform::DateTime time) const = 0;
    // After the end, up to and including the cooldown's end.
    [[nodiscard]] virtual bool IsEnergyWaveOnCooldown(const IReadOnlyTeamsEnergyWave& wave,
                                                      Platform::DateTime time) const = 0;
    // Collects the player's share, grants it and shows what it gave.
    [[nodiscard]] virtual Platform::Async::Task<> CollectEnergyWaveReward(
        Platform::Async::CancellationToken ct) = 0;
    // Energy each contributor adds to the reward.
    [[nodiscard]] virtual int32_t GetEnergyWaveSingleRewardAmount() const = 0;

protected:
    ITeamsEnergyWaveController() = default;
    ITeamsEnergyWaveController(const ITeamsEnergyWaveController&) = default;
    ITeamsEnergyWaveController& operator=(const ITeamsEnergyWaveController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
