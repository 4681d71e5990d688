#pragma once

#include <memory>
#include <string>

#include "Platform/Async/Task.h"
#include "Platform/Core/Event.h"
#include "Platform/Services/Ads/AdError.h"
#include "Platform/Services/Ads/AdRequest.h"
#include "Platform/Services/Ads/AdValue.h"
#include "Platform/Services/Ads/LoadAdError.h"
#include "Platform/Services/Ads/ResponseInfo.h"
#include "Platform/Services/Ads/Reward.h"

namespace Platform::Services::Ads {

// One rewarded video ad of one ad unit. A load answers a few frames later, never inside the call; the ad
// is loaded from a successful load until `Show`. Events are raised on the main thread.
class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
public:
    [[nodiscard]] static std::shared_ptr<RewardedAd> Create(std::string adUnitId);
    ~RewardedAd() = default;
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    void LoadAd(const AdRequest& request = {});
    [[nodiscard]] bool IsLoaded() const { return loaded_; }
    // Opens the ad screen; a failure to show is told by `OnAdFailedToShow`.
    void Show();
    [[nodiscard]] ResponseInfo GetResponseInfo() const;
    [[nodiscard]] const std::string& AdUnitId() const { return adUnitId_; }

    Event<> OnAdLoaded;
    Event<const LoadAdError&> OnAdFailedToLoad;
    Event<> OnAdOpening;
    Event<> OnAdClosed;
    Event<const AdError&> OnAdFailedToShow;
    Event<const Reward&> OnUserEarnedReward;
    Event<const AdValue&> OnPaidEvent;

    // Frames a load takes.
    static constexpr int LoadFrames = 3;

private:
    friend class LocalAdScreen;

    explicit RewardedAd(std::string adUnitId);

    static Async::Task<> AnswerLater(std::weak_ptr<RewardedAd> ad, int number, bool noFill);
    void AnswerLoad(bool noFill);
    void Open();
    void Rewarded();
    void Closed(bool rewarded);
    void Publish() const;

    std::string adUnitId_;
    bool loaded_ = false;
    bool loading_ = false;
    // Loads started; an answer of an older load is dropped.
    int loadNumber_ = 0;
};

}  // namespace Platform::Services::Ads
