/*
 * Maps placement names to ad units and drives the load and the show of each unit's rewarded ad. A
 * preload resolves the name, joins a running load or starts one, and stores the ad object under
 * its unit id; readiness checks and shows look it up under the same id. A show takes its own share
 * of that object into a record in shows_, which stays there until the ad closes or fails to show.
 * Event handlers hold the service weakly or not at all, so a late event cannot reach a destroyed
 * service.
 */
#include "Quillmoor/Advertisement/AdMob/AdMobService.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/DeviceInfo.h"
#include "Platform/Services/Ads/AdRequest.h"
#include "Platform/Services/Ads/LoadAdError.h"
#include "Platform/Services/Ads/MainThreadExecutor.h"
#include "Platform/Services/Ads/MobileAds.h"
#include "Platform/Services/Ads/RewardedAd.h"
#include "Quillmoor/Advertisement/AdMob/AdMobMediationService.h"
#include "Quillmoor/Advertisement/AdMob/AdMobPlacementConfig.h"
#include "Quillmoor/Advertisement/AdMob/AdMobRewardedAdShowCallbacks.h"

namespace Tarnwick::Quillmoor::Advertisement {

using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Services::Ads::AdError;
using Platform::Services::Ads::AdValue;
using Platform::Services::Ads::LoadAdError;
using Platform::Services::Ads::MainThreadExecutor;
using Platform::Services::Ads::Reward;
using Platform::Services::Ads::RewardedAd;

namespace {

std::string LoadErrorText(const std::string& placementName, const LoadAdError& error) {
    std::string text = "Ad failed to load.\nplacement: " + placementName + "\n";
    text += "domain: " + error.Domain + "\n";
    text += "code: " + std::to_string(error.Code) + "\n";
    text += "message: " + error.Message + "\n";
    text += "description: " + error.ToString() + "\n";
    // The response is optional; without it the text ends after the description.
    if (error.Response) {
        text += "response info: " + error.Response->ToString() + "\n";
    }
    return text;
}

// The line labelled "ad unit name" carries the placement name, the key that is matched against
// AdUnitName in the table. The unit id does not appear in the text.
std::string ShowErrorText(const std::string& placementName, const AdError& error) {
    std::string text = "Ad failed to show.\nad unit name: " + placementName + "\n";
    text += "domain: " + error.Domain + "\n";
    text += "code: " + std::to_string(error.Code) + "\n";
    text += "message: " + error.Message + "\n";
    text += "description: " + error.ToString() + "\n";
    return text;
}

}  // namespace

// Owns what a running show needs. Its handlers capture the callbacks and a bare key but not this
// record: a handler that owned it would close a cycle through `handlers`, and the record would
// never be freed.
struct AdMobService::Show {
    std::shared_ptr<RewardedAd> ad;
    std::shared_ptr<AdMobRewardedAdShowCallbacks> callbacks;
    std::vector<Platform::Subscription> handlers;
    Platform::Subscription cancelRegistration;
};

AdMobService::AdMobService(std::shared_ptr<AdMobPlacementConfig> placementConfig,
                           std::shared_ptr<AdMobMediationService> adMobMediationService)
    : placementConfig_(std::move(placementConfig)),
      adMobMediationService_(std::move(adMobMediationService)),
      platform_(Platform::Engine::DeviceInfo::Platform()) {}

AdMobService::~AdMobService() = default;

void AdMobService::Initialize() {
    Platform::Services::Ads::MobileAds::Initialize(
        [weak = weak_from_this()](const Platform::Services::Ads::MobileAds::InitializationStatus& status) {
            // The network may answer after the service is gone, so the callback holds it weakly
            // and then does nothing.
            if (const auto self = weak.lock()) {
                if (self->adMobMediationService_) {
                    self->adMobMediationService_->Initialize(status);
                }
                // Set after the mediation service got the status, so IsInitialized() does not turn
                // true ahead of it. A null mediation service is skipped and the flag is still set.
                self->isInitialized_ = true;
            }
        });
}

// Scans the whole table instead of stopping at the first hit, because a duplicate must count as no
// answer. With two entries of the same name on this platform, matches ends at 2 and the result is
// none, although `match` points at the second entry.
Tarnwick::Common::Option<std::string> AdMobService::GetAdUnitIdFromName(std::string_view placementName) {
    const AdMobPlacementEntry* match = nullptr;
    int matches = 0;
    if (placementConfig_) {
        for (const auto& entry : placementConfig_->AdMobPlacements) {
            if (entry.Platform == platform_ && entry.AdUnitName == placementName) {
                match = &entry;
                ++matches;
            }
        }
    }
    if (matches == 1) {
        return match->AdUnitId;
    }
    // Asking about a placement must never break the feature that asks: it just has no ad.
    if (reportedPlacements_.emplace(placementName).second) {
        TWDebug::LogError("Ad placement '" + std::string(placementName) +
                          "' has no single ad unit on this platform");
    }
    return Tarnwick::Common::Option<std::string>::None();
}

Task<> AdMobService::PreloadRewardedAd(std::string placementName) {
    const auto unit = GetAdUnitIdFromName(placementName);
    if (!unit.HasValue()) {
        return Task<>::FromCanceled();
    }
    const std::string unitId = unit.GetOrElse(std::string());
    // Requests are kept per unit id, not per placement: two names that resolve to the same unit
    // share one load. The entry is created on first use.
    auto& request = adUnitIdToAdRequest_[unitId];
    // Checked before the stored ad, since during a load that object exists but is not loaded yet.
    // Going on would replace it and drop the handlers the first caller waits for.
    if (request.IsRunning()) {
        return request.Current();
    }
    // An ad that is already loaded is kept and the caller gets a finished task. An object left
    // over from a failed load does not pass this test, so the next preload starts afresh.
    if (const auto found = idToRewardedAdLookup_.find(unitId);
        found != idToRewardedAdLookup_.end() && found->second.ad && found->second.ad->IsLoaded()) {
        return Task<>::CompletedTask();
    }
    return request.Run([this, &placementName, &unitId] { return StartLoad(placementName, unitId); });
}

// Replaces the unit's ad object and returns a task that the load events complete. The handlers
// capture copies of the completion source, which all complete the same task, and nothing of the
// service.
Task<> AdMobService::StartLoad(const std::string& placementName, const std::string& unitId) {
    UnitAd& unit = idToRewardedAdLookup_[unitId];
    // Drops the subscriptions to the previous object before that object is released. A show still
    // using it has its own handlers and its own share of the ad.
    unit.loadHandlers.clear();
    unit.ad = RewardedAd::Create(unitId);
    const TaskCompletionSource<> source;
    unit.loadHandlers.push_back(unit.ad->OnAdLoaded.Subscribe(
        [source] { MainThreadExecutor::Execute([source] { source.TrySetResult(); }); }));
    unit.loadHandlers.push_back(
        unit.ad->OnAdFailedToLoad.Subscribe([source, placementName](const LoadAdError& error) {
            // The text is built while the event is being raised, because `error` is only a
            // reference and the executor runs the inner lambda later.
            MainThreadExecutor::Execute([source, text = LoadErrorText(placementName, error)] {
                TWDebug::LogError(text);
                source.TrySetException(std::make_exception_ptr(std::runtime_error(text)));
            });
        }));
    // Comes after both subscriptions, so neither outcome can be missed.
    unit.ad->LoadAd(Platform::Services::Ads::AdRequest{});
    return source.GetTask();
}

// Expects a loaded ad: just a missing object is refused here, and AdvertisementController checks
// readiness before it calls. With no unit or no object the returned task is already complete and
// no callback is invoked.
Task<> AdMobService::ShowRewardedAd(std::string placementName,
                                    std::shared_ptr<AdMobRewardedAdShowCallbacks> callbacks,
                                    Platform::Async::CancellationToken ct) {
    const auto unit = GetAdUnitIdFromName(placementName);
    if (!unit.HasValue()) {
        return Task<>::CompletedTask();
    }
    const auto found = idToRewardedAdLookup_.find(unit.GetOrElse(std::string()));
    if (found == idToRewardedAdLookup_.end() || !found->second.ad) {
        TWDebug::LogException(
            std::runtime_error("Got a null rewarded ad with adUnitName '" + placementName + "'"));
        return Task<>::CompletedTask();
    }
    if (!callbacks) {
        // The forwarding handlers below call through this pointer unchecked, so a caller without
        // callbacks gets an empty set.
        callbacks = std::make_shared<AdMobRewardedAdShowCallbacks>();
    }
    auto show = std::make_shared<Show>();
    show->ad = found->second.ad;
    show->callbacks = callbacks;
    shows_.push_back(show);

    const TaskCompletionSource<> source;
    // Cancelling ends the caller's wait, not the ad: the record stays in shows_ and later events
    // still reach the callbacks. The later TrySetResult or TrySetCanceled then has no effect, as
    // the first outcome wins.
    show->cancelRegistration = ct.Register([source] { source.TrySetCanceled(); });
    // However the show ends, the caller's token no longer holds on to it.
    source.GetTask().OnCompleted([weakShow = std::weak_ptr<Show>(show)] {
        if (const auto ended = weakShow.lock()) {
            ended->cancelRegistration.Dispose();
        }
    });

    // Read once before the show, so the opening event and the paid event carry the same id.
    const std::string networkId = NetworkIdOf(show->ad->GetResponseInfo().MediationAdapterClassName);
    RewardedAd& ad = *show->ad;
    auto& handlers = show->handlers;
    handlers.push_back(ad.OnAdOpening.Subscribe([callbacks, networkId] {
        MainThreadExecutor::Execute(
            [callbacks, networkId] { callbacks->OnAdOpening.Invoke(AdOpeningEventArgs{networkId}); });
    }));
    handlers.push_back(ad.OnAdClosed.Subscribe(
        [callbacks] { MainThreadExecutor::Execute([callbacks] { callbacks->OnAdClosed.Invoke(); }); }));
    handlers.push_back(ad.OnAdFailedToShow.Subscribe([callbacks](const AdError& error) {
        MainThreadExecutor::Execute([callbacks, error] { callbacks->OnAdFailedToShow.Invoke(error); });
    }));
    handlers.push_back(ad.OnUserEarnedReward.Subscribe([callbacks](const Reward& reward) {
        MainThreadExecutor::Execute([callbacks, reward] { callbacks->OnUserEarnedReward.Invoke(reward); });
    }));
    handlers.push_back(ad.OnPaidEvent.Subscribe([callbacks, networkId](const AdValue& value) {
        MainThreadExecutor::Execute(
            [callbacks, paid = AdOnPaidEventArgs{networkId, value}] { callbacks->OnPaidEvent.Invoke(paid); });
    }));
    const std::weak_ptr<AdMobService> weak = weak_from_this();
    // Serves only as an identity for EndShow, which compares it and never dereferences it.
    const Show* key = show.get();
    // A second subscription to the closing event, placed after the forwarding one so that the
    // OnAdClosed callbacks are queued ahead of the completion that resumes the caller.
    handlers.push_back(ad.OnAdClosed.Subscribe([source, weak, key] {
        MainThreadExecutor::Execute([source, weak, key] {
            source.TrySetResult();
            if (const auto self = weak.lock()) {
                self->EndShow(key);
            }
        });
    }));
    handlers.push_back(
        ad.OnAdFailedToShow.Subscribe([source, weak, key, placementName](const AdError& error) {
            MainThreadExecutor::Execute([source, weak, key, text = ShowErrorText(placementName, error)] {
                TWDebug::LogError(text);
                // A failed show cancels the task instead of failing it; the error itself reaches
                // the caller through OnAdFailedToShow.
                source.TrySetCanceled();
                if (const auto self = weak.lock()) {
                    self->EndShow(key);
                }
            });
        }));
    ad.Show();
    return source.GetTask();
}

// Releases the record of a finished show, and with it the handlers and its share of the ad. A key
// that is no longer listed is ignored, so a second end event for the same show does nothing.
void AdMobService::EndShow(const Show* show) {
    const auto found =
        std::find_if(shows_.begin(), shows_.end(), [show](const auto& held) { return held.get() == show; });
    if (found == shows_.end()) {
        return;
    }
    // Keep it alive past the erase: this may run from one of its own handlers.
    const auto ended = *found;
    shows_.erase(found);
    ended->cancelRegistration.Dispose();
}

bool AdMobService::IsAdReady(std::string_view placementName) {
    const auto unit = GetAdUnitIdFromName(placementName);
    if (!unit.HasValue()) {
        return false;
    }
    const auto found = idToRewardedAdLookup_.find(unit.GetOrElse(std::string()));
    return found != idToRewardedAdLookup_.end() && found->second.ad && found->second.ad->IsLoaded();
}

// Without a config the list is empty, so a caller that preloads from it starts no load.
std::vector<AdMobPlacementEntry> AdMobService::GetPlatformAdPlacements() const {
    return placementConfig_ ? placementConfig_->EntriesFor(platform_) : std::vector<AdMobPlacementEntry>{};
}

// Cuts from the front: a name of 130 characters loses its first 30, and one of exactly 100 is
// returned whole.
std::string AdMobService::NetworkIdOf(const std::string& adapterClassName) {
    return adapterClassName.size() > MaxNetworkIdLength
               ? adapterClassName.substr(adapterClassName.size() - MaxNetworkIdLength)
               : adapterClassName;
}

}  // namespace Tarnwick::Quillmoor::Advertisement
