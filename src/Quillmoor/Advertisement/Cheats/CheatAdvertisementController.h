#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Di/Inject.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"

namespace Tarnwick::Quillmoor::Advertisement {

class IAdvertisementDebugControl;

// The advertisement controller as the debug menu may fake it: while the override is on, whether an ad is
// loaded and whether showing it rewards come from the debug control, and a show ends at once; otherwise,
// and always for the start and the preloads, the real controller serves.
class CheatAdvertisementController final : public IAdvertisementController {
public:
    using Inject = Platform::Di::Inject<IAdvertisementController, IAdvertisementDebugControl>;

    CheatAdvertisementController(std::shared_ptr<IAdvertisementController> advertisementController,
                                 std::shared_ptr<IAdvertisementDebugControl> debugControl);

    void PreloadAllRewardedAds() override;
    void Initialize() override;
    [[nodiscard]] bool IsRewardedAdLoaded(std::string_view placement) const override;
    [[nodiscard]] Platform::Async::Task<> ShowRewardedAd(std::string placement,
                                                         Platform::Async::CancellationToken ct,
                                                         std::function<void()> onUserRewarded) override;

private:
    std::shared_ptr<IAdvertisementController> advertisementController;
    std::shared_ptr<IAdvertisementDebugControl> debugControl;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
