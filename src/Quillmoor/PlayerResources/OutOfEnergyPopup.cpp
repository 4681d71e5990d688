/*
 * Runs one opening of the popup from activation to deactivation. OnEnable hooks the buttons,
 * writes the price, settles the advert state and reports the opening; OnDisable undoes the hooks
 * and cancels pending refreshes. The stored advert status drives the countdown in Update and is
 * what SendEvent reports, so UpdateAdVisualization has to run before either relies on it. Buying
 * and watching are detached coroutines that check the popup still exists after their wait, start
 * the energy flyer on success and then close without a Close event. Any injected service may be
 * null and is tested where it is used.
 */
#include "Quillmoor/PlayerResources/OutOfEnergyPopup.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Advertisement/IOutOfEnergyAdvertisementController.h"
#include "Quillmoor/Gameplay/Ads/IAdLimitController.h"
#include "Quillmoor/Gameplay/Settings/GlobalGameConfig.h"
#include "Quillmoor/PlayerResources/ResourceManager.h"
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"
#include "Quillmoor/Shop/IShopManager.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/UI/IOutOfResourcesPopupAnalyticsController.h"
#include "Quillmoor/UI/IOutOfResourcesPopupAnalyticsEventFactory.h"
#include "Quillmoor/UI/ResourceHeaderPresenter.h"
#include "Quillmoor/VisualEffects/EffectSpawner.h"
#include "Quillmoor/VisualEffects/Flyer.h"

namespace Tarnwick::Quillmoor::PlayerResources {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using EventType = UI::OutOfResourcesAnalyticsEventType;
using AdLimitType = Common::PlayerStateDefinitions::AdLimitType;

namespace {

// Only SetAdVisualizationState's default branch calls this, and the three named values never get
// there, so what reaches the log is the number at the end.
std::string StatusName(UI::OutOfEnergyPopupAdStatus status) {
    switch (status) {
        case UI::OutOfEnergyPopupAdStatus::Available:
            return "Available";
        case UI::OutOfEnergyPopupAdStatus::NotAvailable:
            return "NotAvailable";
        case UI::OutOfEnergyPopupAdStatus::Cooldown:
            return "Cooldown";
    }
    return std::to_string(static_cast<int32_t>(status));
}

// The price as the shop gives it: whole prices without a decimal point.
std::string PriceText(float cost) {
    // A float formatted this way gets the shortest digits that read back as the same value: 30.0F
    // becomes "30" and 4.99F becomes "4.99".
    return fmt::format("{}", cost);
}

Platform::Engine::Vector3 CentreOf(const Platform::Engine::Transform& anchor) {
    if (const auto* rect = dynamic_cast<const Platform::Ui::RectTransform*>(&anchor)) {
        // Corners 0 and 2 are taken as diagonal opposites, so their midpoint is the centre
        // wherever the pivot sits: (0, 0) and (200, 100) give (100, 50). Other transforms fall
        // back to their position.
        const auto corners = rect->GetWorldCorners();
        return (corners[0] + corners[2]) * 0.5F;
    }
    return anchor.Position();
}

}  // namespace

void OutOfEnergyPopup::Setup(
    std::shared_ptr<Gameplay::Ads::IAdLimitController> adLimitController,
    std::shared_ptr<Advertisement::IOutOfEnergyAdvertisementController> advertisementController,
    std::shared_ptr<AndroidBackButton::IAndroidBackButtonController> backButtonController,
    std::shared_ptr<Gameplay::Settings::GlobalGameConfig> globalGameConfig,
    std::shared_ptr<UI::ResourceHeaderPresenter> resourceHeaderPresenter,
    std::shared_ptr<Shop::ShopAggregate> shopAggregate,
    std::shared_ptr<UI::IOutOfResourcesPopupAnalyticsController> analyticsController,
    std::shared_ptr<UI::IOutOfResourcesPopupAnalyticsEventFactory> analyticsEventFactory,
    std::shared_ptr<Shop::IShopManager> shop, std::shared_ptr<VisualEffects::IEffectSpawner> effects) {
    adLimitController_ = std::move(adLimitController);
    advertisementController_ = std::move(advertisementController);
    backButtonController_ = std::move(backButtonController);
    globalGameConfig_ = std::move(globalGameConfig);
    resourceHeaderPresenter_ = std::move(resourceHeaderPresenter);
    shopAggregate_ = std::move(shopAggregate);
    analyticsController_ = std::move(analyticsController);
    analyticsEventFactory_ = std::move(analyticsEventFactory);
    shop_ = std::move(shop);
    effects_ = std::move(effects);
    // Set even when some services came in null. Setup opens nothing itself: if the object is
    // already active, OnEnable has returned early and the popup works only from its next
    // activation.
    setUp_ = true;
}

// ---- Opening and closing

void OutOfEnergyPopup::OnEnable() {
    // The scene is built with the popup active; it opens only once the game context has set it up.
    if (!setUp_) {
        return;
    }
    // Cancelled by closing or by destruction, whichever comes first; each opening gets its own
    // source.
    opening_->emplace(
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(GetCancellationTokenOnDestroy()));
    // The handlers capture this and live in listeners_, which OnDisable empties; without that a
    // second opening would answer each click twice.
    if (auto* button = WatchAdButton.Get()) {
        listeners_->push_back(button->OnClick().Subscribe([this] { OnWatchAdButtonClicked(); }));
    }
    if (auto* button = BuyEnergyButton.Get()) {
        listeners_->push_back(button->OnClick().Subscribe([this] { OnBuyEnergyClicked(); }));
    }
    if (auto* button = CloseButton.Get()) {
        listeners_->push_back(button->OnClick().Subscribe([this] { Close(); }));
    }
    if (auto* text = priceText.Get()) {
        const std::string id = globalGameConfig_ ? globalGameConfig_->OutOfEnergyShopIdentifier : "";
        // Read again on each opening. Without a shop aggregate the button shows 0.
        text->SetText(PriceText(shopAggregate_ ? shopAggregate_->GetCost(id) : 0.0F));
    }
    UpdateAdVisualization();
    if (backButtonController_) {
        backButton_->emplace(backButtonController_, *this);
    }
    // Sent after UpdateAdVisualization, because the event carries the stored status; any earlier
    // it would report the one left from the previous opening.
    SendEvent(EventType::Open);
}

void OutOfEnergyPopup::OnDisable() {
    listeners_->clear();
    backButton_->reset();
    // Cancel comes before the reset so that a delayed refresh still waiting on this token ends
    // with the opening. If the popup was never set up there is nothing to cancel.
    if (opening_->has_value()) {
        (*opening_)->Cancel();
        opening_->reset();
    }
}

void OutOfEnergyPopup::Update() {
    // The countdown text is rewritten each frame, but only while the cooldown row is the one on
    // show.
    if (outOfEnergyPopupAdStatus == AdStatus::Cooldown && adLimitController_) {
        const Platform::TimeSpan left = adLimitController_->GetTimeUntilEnergyFillAdAvailable();
        UpdateResetTime(left);
        // The game clock can jump past the end (a corrected server time); the offer then returns at once.
        if (left <= Platform::TimeSpan() && !adLimitController_->IsEnergyRefillAdInCooldown()) {
            // With the cooldown over, GetAdStatus gives Available or NotAvailable, so the stored
            // status leaves Cooldown and this branch stops running.
            UpdateAdVisualization();
        }
    }
}

void OutOfEnergyPopup::Close() {
    Close(true);
}

void OutOfEnergyPopup::Close(bool sendAnalyticsEvent) {
    // The close button and the back button report a Close event. The advert and purchase paths
    // pass false, also when the purchase fails or its unit is missing.
    if (sendAnalyticsEvent) {
        SendEvent(EventType::Close);
    }
    // Deactivating the object is what leads to OnDisable, where listeners, back button and pending
    // refreshes are released.
    GetGameObject().SetActive(false);
}

void OutOfEnergyPopup::HandleAndroidBackButtonPressed() {
    Close(true);
}

// ---- The advert offer

OutOfEnergyPopup::AdStatus OutOfEnergyPopup::GetAdStatus() const {
    // Tested before the cooldown, so with no advert loaded neither the offer nor the countdown
    // appears, even if a cooldown is running.
    if (!advertisementController_ || !advertisementController_->IsRewardedAdLoaded()) {
        return AdStatus::NotAvailable;
    }
    // Without a limit controller there is no cooldown, and a loaded advert counts as available.
    if (adLimitController_ && adLimitController_->IsEnergyRefillAdInCooldown()) {
        return AdStatus::Cooldown;
    }
    return AdStatus::Available;
}

int32_t OutOfEnergyPopup::GetEnergyFillAmount() const {
    // This number is only for display; the flyer after an advert uses the amount the advert
    // controller returns.
    if (!adLimitController_) {
        return 0;
    }
    return adLimitController_->GetAdLimitSetting(AdLimitType::EnergyRefill)
        .Match([](const Common::PlayerStateDefinitions::AdLimitSetting& setting) { return setting.Amount; },
               [] { return 0; });
}

void OutOfEnergyPopup::UpdateAdVisualization() {
    const AdStatus status = GetAdStatus();
    // Stored for Update and SendEvent, which read this value and do not ask the controllers again.
    outOfEnergyPopupAdStatus = status;
    SetAdVisualizationState(status);
    const Platform::TimeSpan untilAvailable =
        adLimitController_ ? adLimitController_->GetTimeUntilEnergyFillAdAvailable() : Platform::TimeSpan();
    UpdateResetTime(untilAvailable);
    if (status == AdStatus::Cooldown) {
        // If that later run still finds a cooldown, it schedules another with the time then left.
        UpdateAdVisualizationDelayed(untilAvailable.TotalSeconds());
    }
}

void OutOfEnergyPopup::UpdateAdVisualizationDelayed(double delaySeconds) {
    // The opening's token stops the refresh when the popup closes. Called outside an opening, it
    // falls back to the destroy token.
    const CancellationToken ct =
        opening_->has_value() ? (*opening_)->Token() : GetCancellationTokenOnDestroy();
    Platform::Async::Forget(UpdateAfter(delaySeconds, ct));
}

Task<> OutOfEnergyPopup::UpdateAfter(double delaySeconds, CancellationToken ct) {
    const Platform::Engine::ObjectRef<OutOfEnergyPopup> self(this);
    // Rounded up so the refresh doesn't wake just before the cooldown ends: 1.2345 s waits 1235
    // ms. A negative delay counts as 0.
    const auto ms = static_cast<int>(std::ceil(std::max(0.0, delaySeconds) * 1000.0));
    co_await Platform::Async::Delay(ms, ct);
    // The object can be destroyed during the wait, so it is reached through the reference and not
    // through this.
    if (self.Get() != nullptr) {
        self->UpdateAdVisualization();
    }
}

void OutOfEnergyPopup::SetAdVisualizationState(AdStatus status) {
    // Both groups are set from these flags on each call, so at most one is visible, and
    // NotAvailable or an unknown status hides both.
    bool adOffer = false;
    bool cooldown = false;
    switch (status) {
        case AdStatus::Available:
            adOffer = true;
            if (auto* view = AdRewardView.Get()) {
                view->LoadResource(ResourceManager::EnergyId, GetEnergyFillAmount());
            }
            if (auto* icon = WatchAdButtonIcon.Get()) {
                icon->SetSprite(WatchAdIcon);
            }
            break;
        case AdStatus::NotAvailable:
            break;
        case AdStatus::Cooldown:
            cooldown = true;
            break;
        default:
            TWDebug::LogError("Ad state visualization is not implemented for " + StatusName(status));
            break;
    }
    if (auto* group = WatchAdButtonGroup.Get()) {
        group->SetActive(adOffer);
    }
    if (auto* group = OutOfAdsGroup.Get()) {
        group->SetActive(cooldown);
    }
}

std::string OutOfEnergyPopup::FormatResetTime(Platform::TimeSpan span) {
    // Taking absolute values keeps minus signs out once the end has passed: 65 seconds overdue
    // reads "00h 01m 05s".
    return fmt::format("{:02}h {:02}m {:02}s", std::abs(span.Hours()), std::abs(span.Minutes()),
                       std::abs(span.Seconds()));
}

void OutOfEnergyPopup::UpdateResetTime(Platform::TimeSpan span) {
    if (auto* text = ResetTimeText.Get()) {
        text->SetText(FormatResetTime(span));
    }
}

void OutOfEnergyPopup::OnWatchAdButtonClicked() {
    // Asks for the live status, since the advert or the cooldown may have changed after the button
    // was drawn; on a mismatch the rows are redrawn to fit.
    if (GetAdStatus() != AdStatus::Available) {
        TWDebug::LogError("Ad Watch button was not valid when clicked.");
        UpdateAdVisualization();
        return;
    }
    // Uses the destroy token, not the opening's, so closing the popup does not cancel an advert in
    // progress.
    Platform::Async::Forget(WatchAdAsync(GetCancellationTokenOnDestroy()));
}

Task<> OutOfEnergyPopup::WatchAdAsync(CancellationToken ct) {
    const Platform::Engine::ObjectRef<OutOfEnergyPopup> self(this);
    // Reports the tap before the advert runs, so it is sent whether or not a reward follows.
    SendEvent(EventType::Ad);
    if (!advertisementController_) {
        co_return;
    }
    auto watching = advertisementController_->ShowOutOfEnergyRefillAd(ct);
    const auto [rewarded, amount] = co_await watching;
    // Without a reward the popup stays as it is, and the player can try again or buy.
    if (!rewarded || self.Get() == nullptr) {
        co_return;
    }
    // The start position is worked out before Close deactivates the view it is read from.
    Platform::Async::Forget(self->AnimateEnergyFlyers(amount, WorldPositionOf(self->AdRewardView.Get())));
    self->Close(false);
}

// ---- Buying energy

void OutOfEnergyPopup::OnBuyEnergyClicked() {
    Platform::Async::Forget(BuyEnergyAsync(GetCancellationTokenOnDestroy()));
}

Task<> OutOfEnergyPopup::BuyEnergyAsync(CancellationToken ct) {
    const Platform::Engine::ObjectRef<OutOfEnergyPopup> self(this);
    // Built before the purchase, so it carries the price the player saw.
    const auto productEvent =
        analyticsEventFactory_
            ? analyticsEventFactory_->CreateOutOfEnergyAnalyticsEvent(EventType::Product, GetAdStatus())
            : nullptr;
    const std::string id = globalGameConfig_ ? globalGameConfig_->OutOfEnergyShopIdentifier : "";
    UnitPtr unit = shopAggregate_ ? shopAggregate_->GetShopUnitData(id) : nullptr;
    // Nothing can be bought without a unit, so the popup closes with no purchase attempt and no
    // event.
    if (!unit) {
        TWDebug::LogError("Out-of-energy shop unit '" + id + "' not found");
        Close(false);
        co_return;
    }
    auto buying = BuyEnergy(unit, ct);
    const Shop::ShopPurchaseResult result = co_await buying;
    if (self.Get() == nullptr) {
        co_return;
    }
    // The product event goes out only for a completed purchase; other results are not reported
    // here.
    if (result == Shop::ShopPurchaseResult::Success && productEvent && analyticsController_) {
        analyticsController_->SendOutOfResourcesPopupAnalyticsEvent(productEvent);
    }
    HandleEnergyPurchaseResult(unit, result);
    // Closes whatever the result was; only the flyer and the event depend on success.
    Close(false);
}

Task<Shop::ShopPurchaseResult> OutOfEnergyPopup::BuyEnergy(UnitPtr unit, CancellationToken ct) {
    // Reported as Failure, so the caller handles it like any other purchase that did not succeed.
    if (!shop_) {
        TWDebug::LogError("The energy cannot be bought: the scene has no shop");
        co_return Shop::ShopPurchaseResult::Failure;
    }
    auto purchase = shop_->MakePurchase(std::move(unit), std::string(EnergyUserAction), std::move(ct));
    co_return co_await purchase;
}

void OutOfEnergyPopup::HandleEnergyPurchaseResult(const UnitPtr& unit, Shop::ShopPurchaseResult result) {
    if (result != Shop::ShopPurchaseResult::Success || !unit) {
        return;
    }
    // Flies the amount of the unit bought, not the number shown in BuyRewardView.
    Platform::Async::Forget(AnimateEnergyFlyers(unit->itemCount, WorldPositionOf(BuyRewardView.Get())));
}

Platform::Engine::Vector3 OutOfEnergyPopup::WorldPositionOf(const ::SimpleResourcePresenter* view) {
    // Icon positions are on the canvas while flyers move in board world units, hence the
    // conversion. A missing view gives the default vector.
    return view != nullptr ? VisualEffects::EffectSpawner::CanvasToWorld(view->GetResourceIconWorldPosition())
                           : Platform::Engine::Vector3();
}

Task<> OutOfEnergyPopup::AnimateEnergyFlyers(int32_t amount, Platform::Engine::Vector3 worldPosition) {
    // The local copy keeps the spawner alive through the wait. Nothing of the popup is touched
    // after that wait, so the flight may outlast it.
    const auto effects = effects_;
    Platform::Engine::Transform* anchor =
        resourceHeaderPresenter_ ? resourceHeaderPresenter_->GetResourceTransform(
                                       ResourceManager::IndexToResource(ResourceManager::EnergyId))
                                 : nullptr;
    // Only the animation is lost here; this method does not grant energy.
    if (!effects || anchor == nullptr) {
        co_return;
    }
    Flyer* flyer = effects->SpawnFlyer(ResourceManager::EnergyId, amount, worldPosition,
                                       VisualEffects::EffectSpawner::CanvasToWorld(CentreOf(*anchor)));
    if (flyer != nullptr) {
        auto landed = flyer->ToTask();
        co_await landed;
    }
}

// ---- Analytics

void OutOfEnergyPopup::SendEvent(EventType type) {
    // Sends the status last shown to the player, whereas the product event in BuyEnergyAsync asks
    // for the live one.
    if (analyticsController_ && analyticsEventFactory_) {
        analyticsController_->SendOutOfResourcesPopupAnalyticsEvent(
            analyticsEventFactory_->CreateOutOfEnergyAnalyticsEvent(type, outOfEnergyPopupAdStatus));
    }
}

}  // namespace Tarnwick::Quillmoor::PlayerResources
