/*
 * Plays a rewarded ad locally: a load or a show takes its outcome from the shared LocalAdNetwork
 * at once, and its events follow on a later frame. Each load gets a number, so that only the
 * latest one answers. Show uses up the loaded ad, then opens LocalAdScreen or reports a failure.
 * Changes of the load state are published to the network before the events that tell of them.
 */
#include "Platform/Services/Ads/RewardedAd.h"

#include <utility>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/Task.h"
#include "Platform/Services/Ads/LocalAdNetwork.h"
#include "Platform/Services/Ads/LocalAdScreen.h"
#include "Platform/Services/Ads/MainThreadExecutor.h"

namespace Platform::Services::Ads {
namespace {

// What a shown local ad pays: 1500 millionths of a dollar, an estimate.
constexpr int64_t PaidMicros = 1500;

}  // namespace

std::shared_ptr<RewardedAd> RewardedAd::Create(std::string adUnitId) {
    // The constructor is private, which puts it out of reach of std::make_shared.
    return std::shared_ptr<RewardedAd>(new RewardedAd(std::move(adUnitId)));
}

RewardedAd::RewardedAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}

void RewardedAd::LoadAd(const AdRequest& /*request*/) {
    loaded_ = false;
    loading_ = true;
    // Two loads started before the first answer get numbers 1 and 2; the answer carrying 1 no
    // longer matches loadNumber_ and is dropped.
    const int number = ++loadNumber_;
    LocalAdNetwork::Shared()->RecordLoad(adUnitId_);
    const bool noFill = LocalAdNetwork::Shared()->TakeNoFill();
    Publish();
    // The weak pointer lets the ad be destroyed while its answer is still pending.
    Async::Forget(AnswerLater(weak_from_this(), number, noFill));
}

Async::Task<> RewardedAd::AnswerLater(std::weak_ptr<RewardedAd> ad, int number, bool noFill) {
    co_await Async::DelayFrame(LoadFrames);
    // A newer load of the same object answers for itself.
    if (const auto alive = ad.lock(); alive && alive->loadNumber_ == number) {
        alive->AnswerLoad(noFill);
    }
}

void RewardedAd::AnswerLoad(bool noFill) {
    // State is settled before the event is raised, so a handler already sees the new state.
    loading_ = false;
    loaded_ = !noFill;
    Publish();
    if (noFill) {
        OnAdFailedToLoad.Invoke(LoadAdError{"local", 3, "No fill", GetResponseInfo()});
    } else {
        OnAdLoaded.Invoke();
    }
}

void RewardedAd::Show() {
    const bool wasLoaded = loaded_;
    loaded_ = false;
    Publish();
    // An ad that is not loaded fails without taking an outcome from the network.
    const auto outcome =
        wasLoaded ? LocalAdNetwork::Shared()->TakeShowOutcome() : LocalAdNetwork::Outcome::FailShow;
    MainThreadExecutor::Execute([weak = weak_from_this(), outcome] {
        const auto ad = weak.lock();
        if (!ad) {
            return;
        }
        if (outcome == LocalAdNetwork::Outcome::FailShow) {
            ad->OnAdFailedToShow.Invoke(AdError{"local", 1, "Ad failed to show"});
            return;
        }
        LocalAdScreen::Open(ad, ad->adUnitId_, outcome == LocalAdNetwork::Outcome::Skip);
        LocalAdNetwork::Shared()->SetScreenOpen(true);
        ad->OnAdOpening.Invoke();
        ad->OnPaidEvent.Invoke(AdValue{"USD", PaidMicros, PrecisionType::Estimated});
    });
}

void RewardedAd::Rewarded() {
    OnUserEarnedReward.Invoke(Reward{"reward", 1});
}

void RewardedAd::Closed(bool rewarded) {
    auto& network = *LocalAdNetwork::Shared();
    network.SetScreenOpen(false);
    network.RecordShow(adUnitId_, rewarded);
    OnAdClosed.Invoke();
}

ResponseInfo RewardedAd::GetResponseInfo() const {
    return ResponseInfo{LocalAdNetwork::Shared()->AdapterClassName()};
}

void RewardedAd::Publish() const {
    LocalAdNetwork::Shared()->SetUnitState(adUnitId_, loaded_, loading_);
}

}  // namespace Platform::Services::Ads
