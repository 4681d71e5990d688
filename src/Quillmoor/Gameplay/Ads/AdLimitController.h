#pragma once

#include <cstdint>
#include <memory>
#include <set>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Gameplay/Ads/IAdLimitController.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Gameplay::Settings {
class GlobalGameConfig;
}
namespace Tarnwick::Time {
class ITimeProvider;
}

namespace Tarnwick::Quillmoor::Gameplay::Ads {

// Counts limited ads per type and extra key in fixed slots of the UTC day, clearing a counter when it is
// asked about in a later slot, and keeps the energy-refill cooldown. Every time is the game's clock, so
// moving the device clock neither resets a limit nor ends a cooldown. A type without a setting offers no
// ad (said once per type).
class AdLimitController final : public IAdLimitController {
public:
    using Interfaces = Platform::Di::Interfaces<IAdLimitController>;
    using Inject =
        Platform::Di::Inject<Platform::Di::Optional<Settings::GlobalGameConfig>,
                             GameSave::IGameSaveController, Platform::Di::Optional<Time::ITimeProvider>>;

    // Without a time provider the device clock stands in (tests of callers).
    AdLimitController(std::shared_ptr<Settings::GlobalGameConfig> config,
                      std::shared_ptr<GameSave::IGameSaveController> saves,
                      std::shared_ptr<Time::ITimeProvider> timeProvider = nullptr);

    [[nodiscard]] Tarnwick::Common::Option<Common::PlayerStateDefinitions::AdLimitSetting> GetAdLimitSetting(
        Common::PlayerStateDefinitions::AdLimitType type) const override;
    [[nodiscard]] bool IsAdLimitReached(Common::PlayerStateDefinitions::AdLimitType type,
                                        int32_t additionalData) const override;
    [[nodiscard]] std::shared_ptr<const Common::PlayerStateDefinitions::AdLimitModel>
    GetRefreshedAdLimitModel(Common::PlayerStateDefinitions::AdLimitType type,
                             int32_t additionalData) const override;
    [[nodiscard]] Platform::DateTime GetIntervalPoint(const Platform::DateTime& dateTime,
                                                      int32_t hoursPerInterval) const override;
    [[nodiscard]] bool IsEnergyRefillAdInCooldown() const override;
    [[nodiscard]] Platform::TimeSpan GetTimeUntilEnergyFillAdAvailable() const override;

private:
    [[nodiscard]] Platform::DateTime UtcNow() const;
    // The setting, or none with one warning per type.
    [[nodiscard]] Tarnwick::Common::Option<Common::PlayerStateDefinitions::AdLimitSetting> RequireSetting(
        Common::PlayerStateDefinitions::AdLimitType type) const;
    [[nodiscard]] std::shared_ptr<const Common::PlayerStateDefinitions::AdLimitModel> FindCounter(
        Common::PlayerStateDefinitions::AdLimitType type, int32_t additionalData) const;

    std::shared_ptr<Settings::GlobalGameConfig> config_;
    std::shared_ptr<GameSave::IGameSaveController> saves_;
    std::shared_ptr<Time::ITimeProvider> timeProvider_;
    mutable std::set<Common::PlayerStateDefinitions::AdLimitType> warned_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Ads
