#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/Advertisement/AdMob/AdMobPlacementEntry.h"

namespace Tarnwick::Quillmoor::Advertisement {

class AdMobRewardedAdShowCallbacks;

// The only code that talks to the ad network: rewarded ads by placement name.
class IAdvertisementService {
public:
    virtual ~IAdvertisementService() = default;

    // Starts the network.
    virtual void Initialize() = 0;
    // Completes when the placement's ad is loaded, fails when the load fails; canceled when the placement
    // has no single ad unit on this platform.
    [[nodiscard]] virtual Platform::Async::Task<> PreloadRewardedAd(std::string placementName) = 0;
    // Shows the loaded ad; completes when it closes, canceled when it fails to show or `ct` is canceled.
    [[nodiscard]] virtual Platform::Async::Task<> ShowRewardedAd(
        std::string placementName, std::shared_ptr<AdMobRewardedAdShowCallbacks> callbacks,
        Platform::Async::CancellationToken ct) = 0;
    [[nodiscard]] virtual bool IsAdReady(std::string_view placementName) = 0;
    // The ad-unit table's entries of this platform, in table order.
    [[nodiscard]] virtual std::vector<AdMobPlacementEntry> GetPlatformAdPlacements() const = 0;

protected:
    IAdvertisementService() = default;
    IAdvertisementService(const IAdvertisementService&) = default;
    IAdvertisementService& operator=(const IAdvertisementService&) = default;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
