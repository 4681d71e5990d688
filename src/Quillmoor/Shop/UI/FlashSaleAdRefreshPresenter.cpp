/*
 * Offers a rewarded ad and, once it is earned, asks the shop controller for new flash sales.
 * Visibility, clicks and rewards all go by the same ad limit. The reward arrives through a
 * callback, where the ad is first counted and only a counted one leads to a new draw.
 */
#include "Quillmoor/Shop/UI/FlashSaleAdRefreshPresenter.h"

#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"
#include "Quillmoor/Gameplay/Ads/IAdLimitController.h"
#include "Quillmoor/Gameplay/PlayerStateDefinitions.h"
#include "Quillmoor/Shop/ShopController.h"

namespace Tarnwick::Quillmoor::Shop {

using LimitType = Common::PlayerStateDefinitions::AdLimitType;

// The limits and the ad controller are optional and may be null; the button then stays hidden.
void FlashSaleAdRefreshPresenter::Inject(
    std::shared_ptr<ShopController> shopController,
    std::shared_ptr<Gameplay::Ads::IAdLimitController> adLimitController,
    std::shared_ptr<Advertisement::IAdvertisementController> advertisementController) {
    shopController_ = std::move(shopController);
    adLimits_ = std::move(adLimitController);
    ads_ = std::move(advertisementController);
}

void FlashSaleAdRefreshPresenter::OnEnable() {
    UpdateVisibility();
    if (Platform::Ui::Button* button = Button.Get()) {
        // OnEnable can run many times, and without the removal each run would add a listener and
        // one click would ask for several ads.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener([this] { OnClick(); });
    }
}

bool FlashSaleAdRefreshPresenter::IsLimitReached() const {
    // Without the limits there is no way to count an advert, so none is offered.
    return !adLimits_ || adLimits_->IsAdLimitReached(LimitType::FlashSale, 0);
}

void FlashSaleAdRefreshPresenter::UpdateVisibility() {
    // Hiding deactivates this component's own game object, so OnEnable cannot bring it back by
    // itself: someone else has to call this again once an ad is loaded.
    GetGameObject().SetActive(ads_ && ads_->IsRewardedAdLoaded(placementId) && !IsLimitReached());
}

void FlashSaleAdRefreshPresenter::OnClick() {
    // The limit may have been reached since the button was last updated.
    if (!ads_ || IsLimitReached()) {
        return;
    }
    // The callback may come after this presenter is destroyed, so it holds a checked reference and
    // not `this`.
    const Platform::Engine::ObjectRef<FlashSaleAdRefreshPresenter> self(this);
    Platform::Async::Forget(ads_->ShowRewardedAd(placementId, GetCancellationTokenOnDestroy(), [self] {
        if (FlashSaleAdRefreshPresenter* presenter = self.Get()) {
            presenter->OnRewarded();
        }
    }));
}

void FlashSaleAdRefreshPresenter::OnRewarded() {
    if (!shopController_) {
        return;
    }
    // A refused count (the limit was reached meanwhile) earns no new draw.
    const bool counted = shopController_->RefreshFlashSaleAdConsume();
    // Runs after the count, which may have used up the last ad of the limit.
    UpdateVisibility();
    if (!counted) {
        // Hides the button even if the update above has just shown it.
        GetGameObject().SetActive(false);
        return;
    }
    shopController_->RewardingFromFlashSaleRefreshAd();
}

}  // namespace Tarnwick::Quillmoor::Shop
