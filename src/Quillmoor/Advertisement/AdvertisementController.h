#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"

namespace Platform::Di {
class SignalBus;
}

namespace Tarnwick::Quillmoor::Advertisement {

class AdvertisementModel;
class IAdvertisementAnalyticsController;
class IAdvertisementService;

// The game's one way to rewarded ads: keeps every placement of this platform loaded (at start, at each
// focus gain and after each close), marks the placement playing while its ad is awaited, and sends the
// ads' analytics.
class AdvertisementController final : public IAdvertisementController,
                                      public std::enable_shared_from_this<AdvertisementController> {
public:
    using Interfaces = Platform::Di::Interfaces<IAdvertisementController>;
    using Inject = Platform::Di::Inject<IAdvertisementService, Platform::Di::SignalBus, AdvertisementModel,
                                        IAdvertisementAnalyticsController>;

    // Marks a placement playing for as long as it lives.
    class AdStatusScope {
    public:
        AdStatusScope(std::shared_ptr<AdvertisementModel> model, std::string placementName);
        ~AdStatusScope();
        AdStatusScope(const AdStatusScope&) = delete;
        AdStatusScope& operator=(const AdStatusScope&) = delete;

    private:
        std::shared_ptr<AdvertisementModel> model_;
        std::string placementName_;
    };

    AdvertisementController(std::shared_ptr<IAdvertisementService> advertisementService,
                            std::shared_ptr<Platform::Di::SignalBus> signalBus,
                            std::shared_ptr<AdvertisementModel> model,
                            std::shared_ptr<IAdvertisementAnalyticsController> analyticsController);

    void PreloadAllRewardedAds() override;
    [[nodiscard]] bool IsRewardedAdLoaded(std::string_view placement) const override;
    [[nodiscard]] Platform::Async::Task<> ShowRewardedAd(std::string placement,
                                                         Platform::Async::CancellationToken ct,
                                                         std::function<void()> onUserRewarded) override;
    void Initialize() override;

    // Loads the placement's ad and tells `AdPreloadedSignal` once it is loaded.
    [[nodiscard]] Platform::Async::Task<> PreloadAd(std::string placement);

private:
    [[nodiscard]] Platform::Async::Task<> Show(std::string placement, Platform::Async::CancellationToken ct,
                                               std::function<void()> onUserRewarded);

    std::shared_ptr<IAdvertisementService> advertisementService_;
    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
    std::shared_ptr<AdvertisementModel> model_;
    std::shared_ptr<IAdvertisementAnalyticsController> analyticsController_;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
