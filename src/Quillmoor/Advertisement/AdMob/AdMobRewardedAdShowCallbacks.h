#pragma once

#include <utility>
#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Services/Ads/AdError.h"
#include "Platform/Services/Ads/Reward.h"
#include "Quillmoor/Advertisement/AdMob/AdOnPaidEventArgs.h"
#include "Quillmoor/Advertisement/AdMob/AdOpeningEventArgs.h"

namespace Tarnwick::Quillmoor::Advertisement {

// What one shown ad reports, on the main thread. An event nobody handles is harmless.
class AdMobRewardedAdShowCallbacks {
public:
    Platform::Event<const Platform::Services::Ads::AdError&> OnAdFailedToShow;
    Platform::Event<const AdOpeningEventArgs&> OnAdOpening;
    Platform::Event<> OnAdClosed;
    Platform::Event<const Platform::Services::Ads::Reward&> OnUserEarnedReward;
    Platform::Event<const AdOnPaidEventArgs&> OnPaidEvent;

    // Adds `handler` to `event` for as long as these callbacks live.
    template <class... Args, class F>
    void Add(Platform::Event<Args...>& event, F handler) {
        handlers_.push_back(event.Subscribe(std::move(handler)));
    }

private:
    std::vector<Platform::Subscription> handlers_;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
