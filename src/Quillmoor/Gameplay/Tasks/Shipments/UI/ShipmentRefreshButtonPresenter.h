#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInjectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Advertisement/AdPlacementsConstants.h"

namespace Platform::Di {
class SignalBus;
}
namespace Platform::Ui {
class Button;
}
namespace Tarnwick::Quillmoor::Advertisement {
class IAdvertisementController;
}
namespace Tarnwick::Quillmoor::Gameplay::Ads {
class IAdLimitController;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class TimeTaskCardView;
class TimeTaskController;

// The button on a card that swaps its shipment for another after a rewarded advert, a limited number of
// times per track. Shown only while the advert is loaded and the track's limit not reached.
class ShipmentRefreshButtonPresenter : public Platform::Engine::Component, public Platform::Di::IInjectable {
public:
    static constexpr const char* placementId = Advertisement::AdPlacementsConstants::ShipmentRefresh.data();

    Platform::Engine::ObjectRef<Platform::Ui::Button> button;
    Platform::Engine::ObjectRef<TimeTaskCardView> timeTaskCardView;

    ShipmentRefreshButtonPresenter() = default;
    // A copy (a card copied for another track) starts without set-up or subscriptions.
    ShipmentRefreshButtonPresenter(const ShipmentRefreshButtonPresenter& other)
        : Component(other),
          IInjectable(other),
          button(other.button),
          timeTaskCardView(other.timeTaskCardView) {}
    ShipmentRefreshButtonPresenter& operator=(const ShipmentRefreshButtonPresenter&) = delete;

    void Inject(std::shared_ptr<Platform::Di::SignalBus> bus, std::shared_ptr<TimeTaskController> controller,
                std::shared_ptr<Ads::IAdLimitController> adLimits,
                std::shared_ptr<Advertisement::IAdvertisementController> adverts);
    void InjectDependencies(Platform::Di::Container& container) override;

    void Click();
    void UpdateButtonVisibility();
    [[nodiscard]] int32_t Track() const { return track; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] bool LimitReached() const;
    Platform::Async::Task<> FigureOutTrack(Platform::Async::CancellationToken ct);

    int32_t track = 0;
    std::shared_ptr<Platform::Di::SignalBus> signalBus;
    std::shared_ptr<TimeTaskController> timeTaskController;
    std::shared_ptr<Ads::IAdLimitController> adLimitController;
    std::shared_ptr<Advertisement::IAdvertisementController> advertisementController;
    Platform::Subscription refreshed_;
    Platform::Subscription preloaded_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
