#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Advertisement {

// Rewarded ads by placement.
class IAdvertisementController {
public:
    virtual ~IAdvertisementController() = default;

    // Starts loading every placement of this platform; returns at once.
    virtual void PreloadAllRewardedAds() = 0;
    [[nodiscard]] virtual bool IsRewardedAdLoaded(std::string_view placement) const = 0;
    // Shows the placement's loaded ad and completes when it closes; `onUserRewarded` runs when the player
    // earned the reward. Fails when the ad is not loaded.
    [[nodiscard]] virtual Platform::Async::Task<> ShowRewardedAd(std::string placement,
                                                                 Platform::Async::CancellationToken ct,
                                                                 std::function<void()> onUserRewarded) = 0;
    // Starts the ad service and preloads every rewarded ad.
    virtual void Initialize() = 0;

protected:
    IAdvertisementController() = default;
    IAdvertisementController(const IAdvertisementController&) = default;
    IAdvertisementController& operator=(const IAdvertisementController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
