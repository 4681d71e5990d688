#pragma once

#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Advertisement/AdPlacementsConstants.h"

namespace Platform::Ui {
class Button;
}
namespace Tarnwick::Quillmoor::Advertisement {
class IAdvertisementController;
}
namespace Tarnwick::Quillmoor::Gameplay::Ads {
class IAdLimitController;
}

namespace Tarnwick::Quillmoor::Shop {

class ShopController;

// The flash-sale title's button: a rewarded ad draws a new set of flash sales. Shown only while an ad is
// loaded and the day's flash-sale ads are not used up.
class FlashSaleAdRefreshPresenter final : public Platform::Engine::Component {
public:
    FlashSaleAdRefreshPresenter() = default;
    FlashSaleAdRefreshPresenter(const FlashSaleAdRefreshPresenter&) = default;

    // Set in the template.
    Platform::Engine::ObjectRef<Platform::Ui::Button> Button;
    std::string placementId{Advertisement::AdPlacementsConstants::FlashSaleRefresh};

    void Inject(std::shared_ptr<ShopController> shopController,
                std::shared_ptr<Gameplay::Ads::IAdLimitController> adLimitController,
                std::shared_ptr<Advertisement::IAdvertisementController> advertisementController);
    using InjectMethod =
        Platform::Di::InjectMethod<&FlashSaleAdRefreshPresenter::Inject, ShopController,
                                   Platform::Di::Optional<Gameplay::Ads::IAdLimitController>,
                                   Platform::Di::Optional<Advertisement::IAdvertisementController>>;

    void UpdateVisibility();

protected:
    void OnEnable() override;

private:
    [[nodiscard]] bool IsLimitReached() const;
    void OnClick();
    void OnRewarded();

    std::shared_ptr<ShopController> shopController_;
    std::shared_ptr<Gameplay::Ads::IAdLimitController> adLimits_;
    std::shared_ptr<Advertisement::IAdvertisementController> ads_;
};

}  // namespace Tarnwick::Quillmoor::Shop
