/*
 * Stands before the real controller and chooses at each call whether to forward or fake it. The
 * override is read anew every time, so a change in the menu counts from the next call, while a
 * show already forwarded stays with the real controller. Preloads ignore the flags, so real ads go
 * on loading meanwhile.
 */
#include "Quillmoor/Advertisement/Cheats/CheatAdvertisementController.h"

#include <utility>

#include "Quillmoor/Advertisement/Cheats/IAdvertisementDebugControl.h"

namespace Tarnwick::Quillmoor::Advertisement {

CheatAdvertisementController::CheatAdvertisementController(
    std::shared_ptr<IAdvertisementController> advertisementController,
    std::shared_ptr<IAdvertisementDebugControl> debugControl)
    : advertisementController(std::move(advertisementController)), debugControl(std::move(debugControl)) {}

void CheatAdvertisementController::PreloadAllRewardedAds() {
    advertisementController->PreloadAllRewardedAds();
}

void CheatAdvertisementController::Initialize() {
    advertisementController->Initialize();
}

bool CheatAdvertisementController::IsRewardedAdLoaded(std::string_view placement) const {
    // One flag answers for every placement, so a really loaded ad can read as not loaded.
    if (debugControl->IsOverrideActive()) {
        return debugControl->IsRewardedAdLoaded();
    }
    return advertisementController->IsRewardedAdLoaded(placement);
}

Platform::Async::Task<> CheatAdvertisementController::ShowRewardedAd(std::string placement,
                                                                     Platform::Async::CancellationToken ct,
                                                                     std::function<void()> onUserRewarded) {
    if (!debugControl->IsOverrideActive()) {
        return advertisementController->ShowRewardedAd(std::move(placement), std::move(ct),
                                                       std::move(onUserRewarded));
    }
    // An empty callback is skipped, as calling an empty std::function throws.
    if (debugControl->IsSuccess() && onUserRewarded) {
        onUserRewarded();
    }
    // The reward has already run by now, before the caller can await the task.
    return Platform::Async::Task<>::CompletedTask();
}

}  // namespace Tarnwick::Quillmoor::Advertisement
