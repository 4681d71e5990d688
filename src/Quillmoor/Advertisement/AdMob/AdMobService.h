#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/SharedOperation.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Advertisement/AdMob/IAdvertisementService.h"

namespace Platform::Services::Ads {
class RewardedAd;
}

namespace Tarnwick::Quillmoor::Advertisement {

class AdMobMediationService;
class AdMobPlacementConfig;

// Rewarded ads of the ad network, one ad object per ad unit. Every network event is handed to the
// network's main-thread executor before game code runs, so callbacks, completions and logs come at the
// next frame update, in the order the network raised them.
class AdMobService final : public IAdvertisementService, public std::enable_shared_from_this<AdMobService> {
public:
    using Interfaces = Platform::Di::Interfaces<IAdvertisementService>;
    using Inject = Platform::Di::Inject<AdMobPlacementConfig, AdMobMediationService>;

    // Network ids longer than this keep their end.
    static constexpr std::size_t MaxNetworkIdLength = 100;

    AdMobService(std::shared_ptr<AdMobPlacementConfig> placementConfig,
                 std::shared_ptr<AdMobMediationService> adMobMediationService);
    ~AdMobService() override;
    AdMobService(const AdMobService&) = delete;
    AdMobService& operator=(const AdMobService&) = delete;

    void Initialize() override;
    [[nodiscard]] Platform::Async::Task<> PreloadRewardedAd(std::string placementName) override;
    [[nodiscard]] Platform::Async::Task<> ShowRewardedAd(
        std::string placementName, std::shared_ptr<AdMobRewardedAdShowCallbacks> callbacks,
        Platform::Async::CancellationToken ct) override;
    [[nodiscard]] bool IsAdReady(std::string_view placementName) override;
    [[nodiscard]] std::vector<AdMobPlacementEntry> GetPlatformAdPlacements() const override;

    [[nodiscard]] bool IsInitialized() const { return isInitialized_; }
    // The adapter's class name, cut to its last `MaxNetworkIdLength` characters.
    [[nodiscard]] static std::string NetworkIdOf(const std::string& adapterClassName);

private:
    // The ad object of a unit with the handlers of its load.
    struct UnitAd {
        std::shared_ptr<Platform::Services::Ads::RewardedAd> ad;
        std::vector<Platform::Subscription> loadHandlers;
    };
    // One show, held until the ad closes or fails to show, so its events reach the callbacks even when
    // the caller stopped waiting or a newer load replaced the unit's object.
    struct Show;

    // The single ad unit of the placement on this platform; none (said once per name) when it has none or
    // several.
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetAdUnitIdFromName(std::string_view placementName);
    [[nodiscard]] Platform::Async::Task<> StartLoad(const std::string& placementName,
                                                    const std::string& unitId);
    void EndShow(const Show* show);

    std::shared_ptr<AdMobPlacementConfig> placementConfig_;
    std::shared_ptr<AdMobMediationService> adMobMediationService_;
    std::string platform_;
    std::map<std::string, UnitAd> idToRewardedAdLookup_;
    std::map<std::string, Platform::Async::SharedOperation<>> adUnitIdToAdRequest_;
    std::vector<std::shared_ptr<Show>> shows_;
    std::set<std::string, std::less<>> reportedPlacements_;
    bool isInitialized_ = false;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
