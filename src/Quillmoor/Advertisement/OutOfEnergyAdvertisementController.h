/*
 * Declares the controller behind the energy refill ad offer. A caller asks IsRewardedAdLoaded
 * whether to offer the ad, shows GetEnergyFillAmount as the gain, and then awaits
 * ShowOutOfEnergyRefillAd. The class keeps no state per request; that lives in the task and
 * callbacks of each call.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Advertisement/IOutOfEnergyAdvertisementController.h"

namespace Tarnwick::Quillmoor::GameSave {
// Forward declarations are enough here, since the header only names these types in shared pointers
// and type lists; the source file includes the full definitions.
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Gameplay::Ads {
class IAdLimitController;
}
namespace Tarnwick::Time {
class ITimeController;
}

namespace Tarnwick::Quillmoor::Advertisement {

class IAdvertisementController;

// Shows the energy-fill ad: its reward starts the refill cooldown on the game clock, then the refill's
// energy is added (above the maximum too).
class OutOfEnergyAdvertisementController final : public IOutOfEnergyAdvertisementController {
public:
    using Interfaces = Platform::Di::Interfaces<IOutOfEnergyAdvertisementController>;
    using Inject = Platform::Di::Inject<IAdvertisementController, Gameplay::Ads::IAdLimitController,
                                        GameSave::IGameSaveController, Time::ITimeController>;

    // The parameters follow the order of the Inject list above; change the two together.
    OutOfEnergyAdvertisementController(std::shared_ptr<IAdvertisementController> advertisementController,
                                       std::shared_ptr<Gameplay::Ads::IAdLimitController> adLimitController,
                                       std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                                       std::shared_ptr<Time::ITimeController> timeController);

    [[nodiscard]] Platform::Async::Task<RefillResult> ShowOutOfEnergyRefillAd(
        Platform::Async::CancellationToken ct) override;
    [[nodiscard]] bool IsRewardedAdLoaded() const override;
    [[nodiscard]] int32_t GetEnergyFillAmount() const override;

private:
    // A running request holds its own copies of the limit and save pointers, so those two objects
    // live at least as long as it does.
    std::shared_ptr<IAdvertisementController> advertisementController_;
    std::shared_ptr<Gameplay::Ads::IAdLimitController> adLimitController_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<Time::ITimeController> timeController_;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
