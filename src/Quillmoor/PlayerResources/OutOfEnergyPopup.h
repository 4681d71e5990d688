#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Advertisement/IOutOfEnergyAdvertisementController.h"
#include "Quillmoor/Gameplay/Ads/IAdLimitController.h"
#include "Quillmoor/Shop/IShopManager.h"
#include "Quillmoor/Shop/ShopPurchaseResult.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonScope.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonController.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonHandler.h"
#include "Quillmoor/UI/IOutOfResourcesPopupAnalyticsController.h"
#include "Quillmoor/UI/IOutOfResourcesPopupAnalyticsEventFactory.h"
#include "Quillmoor/UI/OutOfEnergyPopupAdStatus.h"
#include "Quillmoor/UI/OutOfResourcesAnalyticsEventType.h"

class SimpleResourcePresenter;

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Button;
class Image;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::Gameplay::Settings {
class GlobalGameConfig;
}
namespace Tarnwick::Quillmoor::Shop {
class ShopAggregate;
class ShopDataVariables;
}  // namespace Tarnwick::Quillmoor::Shop
namespace Tarnwick::Quillmoor::UI {
class ResourceHeaderPresenter;
}  // namespace Tarnwick::Quillmoor::UI
namespace Tarnwick::Quillmoor::VisualEffects {
class IEffectSpawner;
}

namespace Tarnwick::Quillmoor::PlayerResources {

// "OutOfEnergyPopup": shown by the popup queue when a spend of energy was refused. It sells the energy
// shop unit for its price and offers the energy-fill advert when one is loaded and not cooling down (the
// cooldown counts down in its place); refilled energy flies into the header. Opens when its object
// becomes active, closes by deactivating it; takes the back button while open.
class OutOfEnergyPopup : public Platform::Engine::Component,
                         public AndroidBackButton::IAndroidBackButtonHandler {
public:
    using AdStatus = UI::OutOfEnergyPopupAdStatus;
    using UnitPtr = std::shared_ptr<Shop::ShopDataVariables>;

    static constexpr const char* EnergyUserAction = "EnergyOOE";

    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Text> priceText;
    Platform::Ui::SpritePtr WatchAdIcon;
    Platform::Engine::ObjectRef<Platform::Ui::Button> WatchAdButton;
    Platform::Engine::ObjectRef<Platform::Ui::Image> WatchAdButtonIcon;
    Platform::Engine::ObjectRef<Platform::Ui::Text> ResetTimeText;
    // The bought amount it shows is the scene's; the code does not set it.
    Platform::Engine::ObjectRef<::SimpleResourcePresenter> BuyRewardView;
    Platform::Engine::ObjectRef<::SimpleResourcePresenter> AdRewardView;
    Platform::Engine::ObjectRef<Platform::Ui::Button> BuyEnergyButton;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> WatchAdButtonGroup;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> OutOfAdsGroup;

    void Setup(std::shared_ptr<Gameplay::Ads::IAdLimitController> adLimitController,
               std::shared_ptr<Advertisement::IOutOfEnergyAdvertisementController> advertisementController,
               std::shared_ptr<AndroidBackButton::IAndroidBackButtonController> backButtonController,
               std::shared_ptr<Gameplay::Settings::GlobalGameConfig> globalGameConfig,
               std::shared_ptr<UI::ResourceHeaderPresenter> resourceHeaderPresenter,
               std::shared_ptr<Shop::ShopAggregate> shopAggregate,
               std::shared_ptr<UI::IOutOfResourcesPopupAnalyticsController> analyticsController,
               std::shared_ptr<UI::IOutOfResourcesPopupAnalyticsEventFactory> analyticsEventFactory,
               std::shared_ptr<Shop::IShopManager> shop,
               std::shared_ptr<VisualEffects::IEffectSpawner> effects = nullptr);
    // A context still missing a service opens the popup anyway; what needs the service does nothing.
    using InjectMethod = Platform::Di::InjectMethod<
        &OutOfEnergyPopup::Setup, Platform::Di::Optional<Gameplay::Ads::IAdLimitController>,
        Platform::Di::Optional<Advertisement::IOutOfEnergyAdvertisementController>,
        Platform::Di::Optional<AndroidBackButton::IAndroidBackButtonController>,
        Platform::Di::Optional<Gameplay::Settings::GlobalGameConfig>,
        Platform::Di::Optional<UI::ResourceHeaderPresenter>, Platform::Di::Optional<Shop::ShopAggregate>,
        Platform::Di::Optional<UI::IOutOfResourcesPopupAnalyticsController>,
        Platform::Di::Optional<UI::IOutOfResourcesPopupAnalyticsEventFactory>,
        Platform::Di::Optional<Shop::IShopManager>, Platform::Di::Optional<VisualEffects::IEffectSpawner>>;

    // Not loaded: NotAvailable; loaded but cooling down: Cooldown; else Available.
    [[nodiscard]] AdStatus GetAdStatus() const;
    // The configured energy of the refill advert; 0 without a setting.
    [[nodiscard]] int32_t GetEnergyFillAmount() const;
    [[nodiscard]] AdStatus CurrentAdStatus() const { return outOfEnergyPopupAdStatus; }

    // Shows the advert offer or the cooldown for the current status; during a cooldown it runs again when
    // the cooldown ends, so the offer comes back without reopening.
    void UpdateAdVisualization();
    void UpdateAdVisualizationDelayed(double delaySeconds);
    void SetAdVisualizationState(AdStatus status);
    // "00h 04m 59s": hours of the day part, minutes and seconds.
    void UpdateResetTime(Platform::TimeSpan span);
    [[nodiscard]] static std::string FormatResetTime(Platform::TimeSpan span);

    void OnWatchAdButtonClicked();
    void OnBuyEnergyClicked();
    [[nodiscard]] Platform::Async::Task<> BuyEnergyAsync(Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<Shop::ShopPurchaseResult> BuyEnergy(
        UnitPtr unit, Platform::Async::CancellationToken ct);
    void HandleEnergyPurchaseResult(const UnitPtr& unit, Shop::ShopPurchaseResult result);
    // One energy flyer from `worldPosition` (board world units) to the header's energy; ends when it is gone.
    [[nodiscard]] Platform::Async::Task<> AnimateEnergyFlyers(int32_t amount,
                                                              Platform::Engine::Vector3 worldPosition);

    void Close();
    void Close(bool sendAnalyticsEvent);
    void HandleAndroidBackButtonPressed() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SendEvent(UI::OutOfResourcesAnalyticsEventType type);
    [[nodiscard]] Platform::Async::Task<> WatchAdAsync(Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> UpdateAfter(double delaySeconds,
                                                      Platform::Async::CancellationToken ct);
    [[nodiscard]] static Platform::Engine::Vector3 WorldPositionOf(const ::SimpleResourcePresenter* view);

    std::shared_ptr<Gameplay::Ads::IAdLimitController> adLimitController_;
    std::shared_ptr<Advertisement::IOutOfEnergyAdvertisementController> advertisementController_;
    std::shared_ptr<AndroidBackButton::IAndroidBackButtonController> backButtonController_;
    std::shared_ptr<Gameplay::Settings::GlobalGameConfig> globalGameConfig_;
    std::shared_ptr<UI::ResourceHeaderPresenter> resourceHeaderPresenter_;
    std::shared_ptr<Shop::ShopAggregate> shopAggregate_;
    // Buys the energy.
    std::shared_ptr<Shop::IShopManager> shop_;
    std::shared_ptr<VisualEffects::IEffectSpawner> effects_;
    std::shared_ptr<UI::IOutOfResourcesPopupAnalyticsController> analyticsController_;
    std::shared_ptr<UI::IOutOfResourcesPopupAnalyticsEventFactory> analyticsEventFactory_;
    bool setUp_ = false;

    AdStatus outOfEnergyPopupAdStatus = AdStatus::NotAvailable;
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> listeners_;
    Platform::Engine::RuntimeOnly<std::optional<AndroidBackButton::AndroidBackButtonScope>> backButton_;
    // Ends the delayed refreshes of one opening when the popup closes.
    Platform::Engine::RuntimeOnly<std::optional<Platform::Async::CancellationTokenSource>> opening_;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
