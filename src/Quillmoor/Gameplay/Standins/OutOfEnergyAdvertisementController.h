#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Quillmoor/Gameplay/Standins/IOutOfEnergyAdvertisementController.h"

namespace Tarnwick::Quillmoor::Gameplay::Settings {
class GlobalGameConfig;
}

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// The out-of-energy advert offer until adverts land: no advert is ever loaded, and one asked for anyway
// gives nothing. The amount is the configured refill.
class OutOfEnergyAdvertisementController final : public IOutOfEnergyAdvertisementController {
public:
    using Inject = Platform::Di::Inject<Platform::Di::Optional<Settings::GlobalGameConfig>>;

    explicit OutOfEnergyAdvertisementController(std::shared_ptr<Settings::GlobalGameConfig> config);

    [[nodiscard]] bool IsRewardedAdLoaded() const override { return false; }
    [[nodiscard]] int32_t GetEnergyFillAmount() const override;
    [[nodiscard]] Platform::Async::Task<RefillResult> ShowOutOfEnergyRefillAd(
        Platform::Async::CancellationToken ct) override;

private:
    std::shared_ptr<Settings::GlobalGameConfig> config_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
