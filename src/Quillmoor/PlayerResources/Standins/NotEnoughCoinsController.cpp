/*
 * Answers each request for missing coins with a warning in the log and an already finished task
 * reporting no exchange, so a caller that awaits it carries on at once. The cancellation token is
 * ignored, as there is nothing to cancel.
 */
#include "Quillmoor/PlayerResources/Standins/NotEnoughCoinsController.h"

#include <string>

#include "Common/Logging/TWDebug.h"

namespace Tarnwick::Quillmoor::PlayerResources::Standins {

using Platform::Async::Task;

Task<OutOfResourcesResult> NotEnoughCoinsController::ShowNotEnoughCoins(
    Platform::Async::CancellationToken /*ct*/, int32_t coinsMissingAmount) {
    TWDebug::LogWarning("The offer of gems for " + std::to_string(coinsMissingAmount) +
                        " missing coins is not available yet");
    return Task<OutOfResourcesResult>::FromResult(OutOfResourcesResult::StillNotEnoughCoins);
}

Task<CoinsConversionResult> NotEnoughCoinsController::ShowNotEnoughCoinsWithDeferredConversion(
    Platform::Async::CancellationToken /*ct*/, int32_t coinsMissingAmount) {
    TWDebug::LogWarning("The offer of gems for " + std::to_string(coinsMissingAmount) +
                        " missing coins is not available yet");
    // For 120 missing coins the result is (false, 0, 120): the whole shortfall is handed back.
    return Task<CoinsConversionResult>::FromResult(CoinsConversionResult(false, 0, coinsMissingAmount));
}

void NotEnoughCoinsController::HandleConversion(const CoinsConversionResult& /*result*/) {}

}  // namespace Tarnwick::Quillmoor::PlayerResources::Standins
