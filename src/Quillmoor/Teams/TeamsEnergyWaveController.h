#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Common/Caching/ICacheValidator.h"
#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Reactive/ReactiveProperty.h"
#include "Quillmoor/Teams/ITeamsEnergyWaveController.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Haptics {
class IHapticsController;
}
namespace Tarnwick::Quillmoor::OnlinePlay {
class IOnlinePlayController;
}
namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}

namespace Tarnwick::Quillmoor::Teams {

class IReadOnlyTeamsEnergyWavePlayerState;
class ITeamsAnalyticsController;
class ITeamsConfig;
class ITeamsController;
class ITeamsService;
class Team;
class TeamsEnergyWave;

// The client side of the team's energy wave: the wave the server last told, cached for five minutes and
// polled once a minute of real time when the cache ran out; the start-or-cheer and the collect with their
// analytics, the energy grant and the reward screen; the badge's two flags; the card's last-seen mark.
// Energy is granted only when the server moved the player from cheered to collected.
class TeamsEnergyWaveController final : public ITeamsEnergyWaveController,
                                        public Platform::Di::IInitializable,
                                        public Platform::IDisposable,
                                        public std::enable_shared_from_this<TeamsEnergyWaveController> {
public:
    using Ct = Platform::Async::CancellationToken;
    using Inject = Platform::Di::Inject<ITeamsController, ITeamsService, Platform::Di::Optional<ITeamsConfig>,
                                        GameSave::IGameSaveController, OnlinePlay::IOnlinePlayController,
                                        Tarnwick::Time::ITimeController, Tarnwick::UI::IUIRootController,
                                        UIBlock::IUIBlockController, ITeamsAnalyticsController,
                                        Platform::Async::CancellationToken, Haptics::IHapticsController>;
    using Interfaces = Platform::Di::Interfaces<ITeamsEnergyWaveController>;

    // How long an answer about the wave holds.
    static constexpr int CacheMinutes = 5;
    // How often the poll looks at the cache, in real time.
    static constexpr int PollMilliseconds = 60 * 1000;

    TeamsEnergyWaveController(std::shared_ptr<ITeamsController> teamsController,
                              std::shared_ptr<ITeamsService> teamsService,
                              std::shared_ptr<ITeamsConfig> teamsConfig,
                              std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                              std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
                              std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
                              std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                              std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
                              std::shared_ptr<ITeamsAnalyticsController> teamsAnalyticsController,
                              std::shared_ptr<Platform::Async::CancellationToken> contextToken,
                              std::shared_ptr<Haptics::IHapticsController> hapticsController);
    ~TeamsEnergyWaveController() override;
    TeamsEnergyWaveController(const TeamsEnergyWaveController&) = delete;
    TeamsEnergyWaveController& operator=(const TeamsEnergyWaveController&) = delete;

    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<WaveOption>& CurrentEnergyWave()
        const override {
        return currentEnergyWave_;
    }
    [[nodiscard]] const Flag& UserHasEnergyWaveToContribute() const override {
        return userHasEnergyWaveToContribute_;
    }
    [[nodiscard]] const Flag& UserHasEnergyWaveToCollect() const override {
        return userHasEnergyWaveToCollect_;
    }
    [[nodiscard]] Platform::Async::Task<WaveOption> UpdateTeamsEnergyWave(Ct ct) override;
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> GetLastSeenEnergyWaveDateTime() const override;
    void NotifyEnergyWaveSeen() override;
    [[nodiscard]] Platform::Async::Task<> CreateOrContributeToEnergyWave(Ct ct) override;
    [[nodiscard]] bool HasCurrentUserContributed(const IReadOnlyTeamsEnergyWave& wave) const override;
    [[nodiscard]] bool HasCurrentUserRewardToClaim(const IReadOnlyTeamsEnergyWave& wave) const override;
    [[nodiscard]] bool IsEnergyWaveActive(const IReadOnlyTeamsEnergyWave& wave,
                                          Platform::DateTime time) const override;
    [[nodiscard]] bool IsEnergyWaveOnCooldown(const IReadOnlyTeamsEnergyWave& wave,
                                              Platform::DateTime time) const override;
    [[nodiscard]] Platform::Async::Task<> CollectEnergyWaveReward(Ct ct) override;
    [[nodiscard]] int32_t GetEnergyWaveSingleRewardAmount() const override;

    // May start or cheer at now.
    [[nodiscard]] bool CanCurrentUserContribute(const IReadOnlyTeamsEnergyWave& wave) const;
    // The member with the earliest cheer (of equal times the one listed last) is the player.
    [[nodiscard]] bool IsCurrentUserCreatorOfEnergyWave(const IReadOnlyTeamsEnergyWave& wave) const;
    // The server-corrected now the rules use.
    [[nodiscard]] Platform::DateTime Now() const;
    // The end of the cache's lifetime; none before the first caching.
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> CachedUntil() const;

    void Initialize() override;
    void Dispose() override;

private:
    using PlayerStatePtr = std::shared_ptr<const IReadOnlyTeamsEnergyWavePlayerState>;

    [[nodiscard]] int32_t GetRewardAmount(const IReadOnlyTeamsEnergyWave& wave) const;
    // The player's entry: none without a user id or outside the wave.
    [[nodiscard]] PlayerStatePtr PlayerEntry(const IReadOnlyTeamsEnergyWave& wave) const;
    void SetCachedEnergyWave(WaveOption wave);
    void RenewValidator();
    void HandleCurrentEnergyWaveUpdated(const WaveOption& wave);
    [[nodiscard]] Platform::Async::Task<> RefreshLoop(Ct ct);
    [[nodiscard]] Platform::Async::Task<> ShowConnectionFailure(Ct ct);
    // The collect call, the grant and the screen; answers the wave to cache.
    [[nodiscard]] Platform::Async::Task<WaveOption> UpdateInternal(std::shared_ptr<Team> team, WavePtr before,
                                                                   Ct ct);

    std::shared_ptr<ITeamsController> teamsController_;
    std::shared_ptr<ITeamsService> teamsService_;
    std::shared_ptr<ITeamsConfig> teamsConfig_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController_;
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController_;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController_;
    std::shared_ptr<ITeamsAnalyticsController> teamsAnalyticsController_;
    Platform::Async::CancellationToken contextToken_;
    std::shared_ptr<Haptics::IHapticsController> hapticsController_;

    Platform::Reactive::ReactiveProperty<WaveOption> currentEnergyWave_;
    Platform::Reactive::ReactiveProperty<bool> userHasEnergyWaveToContribute_{false};
    Platform::Reactive::ReactiveProperty<bool> userHasEnergyWaveToCollect_{false};
    std::shared_ptr<const Tarnwick::Common::ICacheValidator> energyWaveCacheValidator_;
    Tarnwick::Common::Option<Platform::DateTime> cachedUntil_;
    Platform::Subscription teamsStateSubscription_;
    Platform::Subscription waveSubscription_;
};

}  // namespace Tarnwick::Quillmoor::Teams
