#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Quillmoor/Advertisement/AdMob/IAdvertisementService.h"

namespace Tarnwick::Quillmoor::Advertisement {

// Shows nothing: every ad is ready and every request completes at once without a callback. Not bound.
class AdvertisementServiceStub final : public IAdvertisementService {
public:
    void Initialize() override {}
    [[nodiscard]] Platform::Async::Task<> PreloadRewardedAd(std::string /*placementName*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    [[nodiscard]] Platform::Async::Task<> ShowRewardedAd(
        std::string /*placementName*/, std::shared_ptr<AdMobRewardedAdShowCallbacks> /*callbacks*/,
        Platform::Async::CancellationToken /*ct*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    [[nodiscard]] bool IsAdReady(std::string_view /*placementName*/) override { return true; }
    [[nodiscard]] std::vector<AdMobPlacementEntry> GetPlatformAdPlacements() const override { return {}; }
};

}  // namespace Tarnwick::Quillmoor::Advertisement
