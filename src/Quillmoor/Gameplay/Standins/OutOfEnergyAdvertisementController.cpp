/*
 * Reads the energy refill amount from the configured advert limits, and answers a request to show
 * the advert with an unearned result.
 */
#include "Quillmoor/Gameplay/Standins/OutOfEnergyAdvertisementController.h"

#include <utility>

#include "Quillmoor/Gameplay/Settings/GlobalGameConfig.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

OutOfEnergyAdvertisementController::OutOfEnergyAdvertisementController(
    std::shared_ptr<Settings::GlobalGameConfig> config)
    : config_(std::move(config)) {}

int32_t OutOfEnergyAdvertisementController::GetEnergyFillAmount() const {
    if (!config_) {
        return 0;
    }
    // The first energy refill entry wins; without a config or such an entry the amount is 0.
    for (const auto& setting : config_->AdLimits) {
        if (setting.Type == Common::PlayerStateDefinitions::AdLimitType::EnergyRefill) {
            return setting.Amount;
        }
    }
    return 0;
}

Platform::Async::Task<IOutOfEnergyAdvertisementController::RefillResult>
OutOfEnergyAdvertisementController::ShowOutOfEnergyRefillAd(Platform::Async::CancellationToken /*ct*/) {
    // The task is already complete when returned, so there is no wait for the token to cancel.
    return Platform::Async::Task<RefillResult>::FromResult(RefillResult(false, 0));
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
