/*
 * Declares the link between ad events, the analytics signals and the impression count in the
 * player's save. The class keeps no count of its own: the save holds it, so milestones go by the
 * saved total and not by the ads seen since the object was created.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Advertisement/IAdvertisementAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics {
class IAnalyticsController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}

namespace Tarnwick::Quillmoor::Advertisement {

class AdvertisementAnalyticsController final : public IAdvertisementAnalyticsController {
public:
    using Interfaces = Platform::Di::Interfaces<IAdvertisementAnalyticsController>;
    using Inject = Platform::Di::Inject<Analytics::IAnalyticsController, GameSave::IGameSaveController>;

    // Counts of ads seen that are reported once each.
    static constexpr std::array<int32_t, 3> Milestones{3, 5, 10};

    // Both arguments must be non-null, since the methods use them without a check.
    AdvertisementAnalyticsController(std::shared_ptr<Analytics::IAnalyticsController> analyticsController,
                                     std::shared_ptr<GameSave::IGameSaveController> gameSaveController);

    void SendImpression(const std::string& placementName, const std::string& networkId) override;
    void SendPaid(const Platform::Services::Ads::AdValue& adValue, const std::string& networkId,
                  const std::string& placementId) override;

private:
    // SendImpression calls this on both sides of its save command, so the result must not be
    // cached.
    [[nodiscard]] int32_t SavedImpressionCount() const;

    std::shared_ptr<Analytics::IAnalyticsController> analyticsController_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
