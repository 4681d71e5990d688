#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"

namespace Tarnwick::Quillmoor::Advertisement {

// Stands in for rewarded ads until they are built: no ad is ever loaded.
class AdvertisementController final : public IAdvertisementController {
public:
    using Interfaces = Platform::Di::Interfaces<IAdvertisementController>;

    void Initialize() override {}
    [[nodiscard]] bool IsRewardedAdLoaded(std::string_view /*placement*/) const override { return false; }
    [[nodiscard]] Platform::Async::Task<> ShowRewardedAd(std::string placement,
                                                         Platform::Async::CancellationToken ct,
                                                         std::function<void()> onUserRewarded) override;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
