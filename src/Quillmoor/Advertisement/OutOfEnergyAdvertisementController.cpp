/*
 * Shows a rewarded ad and pays out an energy refill once the reward arrives. One completion source
 * links the parts of a request: the cancellation token, the reward callback and a thrown error
 * each try to settle it, and the first one wins. The callback saves the cooldown before it settles
 * the source; RefillOnceRewarded waits on that source, adds the energy and reports the amount.
 * Both steps read the same EnergyRefill limit setting, as do the two queries that decide on the
 * offer and its displayed amount.
 */
#include "Quillmoor/Advertisement/OutOfEnergyAdvertisementController.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Subscription.h"
#include "Quillmoor/Advertisement/AdPlacementsConstants.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"
#include "Quillmoor/GameSave/Commands/Ad/WatchEnergyAdCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddEnergyCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Ads/IAdLimitController.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Advertisement {

using AdLimitType = Common::PlayerStateDefinitions::AdLimitType;
using Platform::Async::Task;

namespace {

// Holds the request's token registration, so it is released however the request ends.
Task<IOutOfEnergyAdvertisementController::RefillResult> RefillOnceRewarded(
    Task<bool> rewarded, Platform::Subscription /*cancelRegistration*/,
    std::shared_ptr<Gameplay::Ads::IAdLimitController> adLimits,
    std::shared_ptr<GameSave::IGameSaveController> saves) {
    // The awaited value itself is ignored: only a wait that completes normally leads on to the
    // payment below.
    co_await rewarded;
    int32_t amount = 0;
    // The loop unpacks an optional setting. Without one the body is skipped, so 0 energy is added
    // and the result still says true; with an Amount of 50 the result is (true, 50).
    for (const auto& setting : adLimits->GetAdLimitSetting(AdLimitType::EnergyRefill)) {
        amount = setting.Amount;
    }
    GameSave::General::Commands::AddEnergyCommand addEnergy(amount);
    saves->ModifySave(addEnergy, true);
    co_return IOutOfEnergyAdvertisementController::RefillResult(true, amount);
}

}  // namespace

OutOfEnergyAdvertisementController::OutOfEnergyAdvertisementController(
    std::shared_ptr<IAdvertisementController> advertisementController,
    std::shared_ptr<Gameplay::Ads::IAdLimitController> adLimitController,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<Time::ITimeController> timeController)
    : advertisementController_(std::move(advertisementController)),
      adLimitController_(std::move(adLimitController)),
      gameSaveController_(std::move(gameSaveController)),
      timeController_(std::move(timeController)) {}

Task<IOutOfEnergyAdvertisementController::RefillResult>
OutOfEnergyAdvertisementController::ShowOutOfEnergyRefillAd(Platform::Async::CancellationToken ct) {
    // The lambdas below hold copies of this source, and all copies settle the same task.
    const Platform::Async::TaskCompletionSource<bool> rewarded;
    Platform::Subscription registration = ct.Register([rewarded] { rewarded.TrySetCanceled(); });
    // Captures the shared pointers rather than this, so a late reward does not depend on the
    // controller still being alive.
    auto onRewarded = [rewarded, adLimits = adLimitController_, saves = gameSaveController_,
                       time = timeController_] {
        // A request already cancelled pays nothing, so it starts no cooldown either.
        if (rewarded.GetTask().IsCompleted()) {
            // This also stops a repeated reward callback from saving a second cooldown.
            return;
        }
        int32_t cooldownSeconds = 0;
        for (const auto& setting : adLimits->GetAdLimitSetting(AdLimitType::EnergyRefill)) {
            cooldownSeconds = setting.RefreshIntervalSeconds;
        }
        // The save gets an end time, not a duration: a 300 second interval at 12:00:00 UTC gives
        // 12:05:00.
        GameSave::General::Commands::Ads::WatchEnergyAdCommand watched(
            time->CurrentUtc().AddSeconds(cooldownSeconds));
        // Saved before the result is set, because setting it lets the waiting coroutine go on to
        // add the energy.
        saves->ModifySave(watched, true);
        rewarded.TrySetResult(true);
    };
    try {
        // Only the reward ends the request; a close without it leaves the request to its token.
        (void)advertisementController_->ShowRewardedAd(std::string(AdPlacementsConstants::EnergyRefill), ct,
                                                       std::move(onRewarded));
    } catch (...) {
        // An ad call that throws at once is delivered through the returned task. If the reward
        // already settled the source, this has no effect.
        rewarded.TrySetException(std::current_exception());
    }
    // The registration moves into the coroutine's own parameters, so cancelling keeps working
    // after this method returns.
    return RefillOnceRewarded(rewarded.GetTask(), std::move(registration), adLimitController_,
                              gameSaveController_);
}

// The setting is tested first, so without one the ad controller is not asked at all.
bool OutOfEnergyAdvertisementController::IsRewardedAdLoaded() const {
    // No refill setting: nothing to give, so no offer.
    return adLimitController_->GetAdLimitSetting(AdLimitType::EnergyRefill).HasValue() &&
           advertisementController_->IsRewardedAdLoaded(AdPlacementsConstants::EnergyRefill);
}

// Reads the setting just as the payout does, so the displayed and paid amounts agree while the
// setting stays the same; 0 means there is none.
int32_t OutOfEnergyAdvertisementController::GetEnergyFillAmount() const {
    int32_t amount = 0;
    for (const auto& setting : adLimitController_->GetAdLimitSetting(AdLimitType::EnergyRefill)) {
        amount = setting.Amount;
    }
    return amount;
}

}  // namespace Tarnwick::Quillmoor::Advertisement
