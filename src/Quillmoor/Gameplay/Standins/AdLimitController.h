#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Quillmoor/Gameplay/Standins/IAdLimitController.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Gameplay::Settings {
class GlobalGameConfig;
}

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// Limits of rewarded adverts until their feature lands: the saved counter against the configured amount,
// without intervals or cooldowns; a type with no configured limit is never limited.
class AdLimitController final : public IAdLimitController {
public:
    using Inject = Platform::Di::Inject<Platform::Di::Optional<Settings::GlobalGameConfig>,
                                        GameSave::IGameSaveController>;

    AdLimitController(std::shared_ptr<Settings::GlobalGameConfig> config,
                      std::shared_ptr<GameSave::IGameSaveController> saves);

    [[nodiscard]] bool IsAdLimitReached(Common::PlayerStateDefinitions::AdLimitType type,
                                        int32_t additionalData) const override;
    // Without intervals no advert is ever in cooldown.
    [[nodiscard]] bool IsEnergyRefillAdInCooldown() const override { return false; }
    [[nodiscard]] Platform::TimeSpan GetTimeUntilEnergyFillAdAvailable() const override { return {}; }
    [[nodiscard]] Tarnwick::Common::Option<Common::PlayerStateDefinitions::AdLimitSetting> GetAdLimitSetting(
        Common::PlayerStateDefinitions::AdLimitType type) const override;

private:
    std::shared_ptr<Settings::GlobalGameConfig> config_;
    std::shared_ptr<GameSave::IGameSaveController> saves_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
