/*
 * Runs the life of rewarded ads for the game: it preloads every placement of the platform, shows
 * an ad on request and loads the placement again once its ad closes. Loads go through PreloadAd,
 * which announces success on the signal bus. Shows go through Show, which wires the network's
 * events to analytics and to the player's reward, and marks the placement as playing in the model
 * until the show's task ends.
 */
#include "Quillmoor/Advertisement/AdvertisementController.h"

#include <exception>
#include <memory>
#include <utility>

#include "Common/Utility/InvalidOperationException.h"
#include "Platform/Async/Forget.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Services/Ads/MainThreadExecutor.h"
#include "Quillmoor/Advertisement/AdMob/AdMobRewardedAdShowCallbacks.h"
#include "Quillmoor/Advertisement/AdMob/IAdvertisementService.h"
#include "Quillmoor/Advertisement/AdPreloadedSignal.h"
#include "Quillmoor/Advertisement/AdvertisementModel.h"
#include "Quillmoor/Advertisement/IAdvertisementAnalyticsController.h"

namespace Tarnwick::Quillmoor::Advertisement {

using Platform::Async::Task;

namespace {

// These hold only the awaited task, so nothing here keeps the service (which completes the task) alive.
Task<> TellWhenLoaded(Task<> loading, std::weak_ptr<Platform::Di::SignalBus> bus, std::string placement) {
    // A failed or canceled load throws here, so no signal is fired. A placement whose ad was
    // loaded already completes at once and is announced again.
    co_await loading;
    if (const auto signalBus = bus.lock()) {
        signalBus->TryFire(AdPreloadedSignal{placement});
    }
}

Task<> AwaitShow(Task<> showing, std::unique_ptr<AdvertisementController::AdStatusScope> scope) {
    co_await showing;
    // Clears the playing status before this task completes, so whoever awaits it already sees the
    // ad as ended. When the await throws, the scope goes with the coroutine's state instead.
    scope.reset();
}

}  // namespace

// Marks the placement as playing for as long as the scope lives. The model must not be null.
AdvertisementController::AdStatusScope::AdStatusScope(std::shared_ptr<AdvertisementModel> model,
                                                      std::string placementName)
    : model_(std::move(model)), placementName_(std::move(placementName)) {
    model_->AdStatuses[placementName_] = true;
}

AdvertisementController::AdStatusScope::~AdStatusScope() {
    // The entry stays in the map with the value false, which AdvertisementAggregate treats like a
    // missing one.
    model_->AdStatuses[placementName_] = false;
}

AdvertisementController::AdvertisementController(
    std::shared_ptr<IAdvertisementService> advertisementService,
    std::shared_ptr<Platform::Di::SignalBus> signalBus, std::shared_ptr<AdvertisementModel> model,
    std::shared_ptr<IAdvertisementAnalyticsController> analyticsController)
    : advertisementService_(std::move(advertisementService)),
      signalBus_(std::move(signalBus)),
      model_(std::move(model)),
      analyticsController_(std::move(analyticsController)) {}

void AdvertisementController::Initialize() {
    advertisementService_->Initialize();
    PreloadAllRewardedAds();
}

void AdvertisementController::PreloadAllRewardedAds() {
    for (const auto& entry : advertisementService_->GetPlatformAdPlacements()) {
        // The loads are not awaited, so a slow or failed one does not hold up the rest.
        Platform::Async::Forget(PreloadAd(entry.AdUnitName));
    }
}

Task<> AdvertisementController::PreloadAd(std::string placement) {
    auto loading = advertisementService_->PreloadRewardedAd(placement);
    return TellWhenLoaded(std::move(loading), signalBus_, std::move(placement));
}

bool AdvertisementController::IsRewardedAdLoaded(std::string_view placement) const {
    return advertisementService_->IsAdReady(placement);
}

// An ad that is not ready yields a failed task rather than a direct throw, so callers meet the
// error where they await.
Task<> AdvertisementController::ShowRewardedAd(std::string placement, Platform::Async::CancellationToken ct,
                                               std::function<void()> onUserRewarded) {
    if (!IsRewardedAdLoaded(placement)) {
        return Task<>::FromException(std::make_exception_ptr(Tarnwick::Common::InvalidOperationException(
            "Rewarded ad " + placement + " must be loaded before showing!")));
    }
    return Show(std::move(placement), std::move(ct), std::move(onUserRewarded));
}

Task<> AdvertisementController::Show(std::string placement, Platform::Async::CancellationToken ct,
                                     std::function<void()> onUserRewarded) {
    auto callbacks = std::make_shared<AdMobRewardedAdShowCallbacks>();
    // The handlers share ownership of the analytics controller and do not use `this`, so
    // impressions and payments are still reported if this controller is destroyed during a show.
    const auto analytics = analyticsController_;
    callbacks->Add(callbacks->OnAdOpening, [analytics, placement](const AdOpeningEventArgs& args) {
        analytics->SendImpression(placement, args.NetworkId);
    });
    callbacks->Add(callbacks->OnUserEarnedReward,
                   [onUserRewarded = std::move(onUserRewarded)](const Platform::Services::Ads::Reward&) {
                       // The reward function may be empty; the ad then plays without telling the
                       // caller.
                       if (onUserRewarded) {
                           onUserRewarded();
                       }
                   });
    callbacks->Add(callbacks->OnPaidEvent, [analytics, placement](const AdOnPaidEventArgs& args) {
        analytics->SendPaid(args.AdValue, args.NetworkId, placement);
    });
    callbacks->Add(callbacks->OnAdClosed, [weak = weak_from_this(), placement] {
        // Goes through the executor once more although this already runs on it. The service's own
        // completion of the closed show is queued by then, so the new load starts behind it.
        Platform::Services::Ads::MainThreadExecutor::Execute([weak, placement] {
            if (const auto self = weak.lock()) {
                Platform::Async::Forget(self->PreloadAd(placement));
            }
        });
    });
    // Created before the service is asked to show, so the placement already counts as playing
    // during that call. If the call throws, the scope's destructor takes the status back.
    auto scope = std::make_unique<AdStatusScope>(model_, placement);
    auto showing = advertisementService_->ShowRewardedAd(placement, std::move(callbacks), std::move(ct));
    return AwaitShow(std::move(showing), std::move(scope));
}

}  // namespace Tarnwick::Quillmoor::Advertisement
