/*
 * Builds the shop card for the VIP pass and keeps it in step with the VIP controller.
 * BuildTemplate creates the widgets and stores references to them on the component. At run time
 * the Setup that takes the services has to come first, because the Setup that takes the shop data
 * reads the stored controller and aggregate and subscribes to the pass's state. Those
 * subscriptions drive UpdateDeadline and UpdatePriceArea, while WaitForPurchaseAttempt turns one
 * click into one run of the purchase flow. Widget references are tested before use, so a card
 * lacking one still updates the others.
 */
#include "Quillmoor/VIP/VIPBundlePresenter.h"

#include <string>
#include <utility>

#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Shop/UI/ShopUnitViewResult.h"
#include "Quillmoor/Time/ITimeProvider.h"
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"
#include "Quillmoor/VIP/IVIPController.h"
#include "Quillmoor/VIP/IVIPFlowController.h"
#include "Quillmoor/VIP/UI/VIPTemplateParts.h"

namespace Tarnwick::Quillmoor::VIP {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

const Color Ink(0.25F, 0.18F, 0.12F, 1);
const Color Gold(1, 0.86F, 0.45F, 1);

template <class T>
std::shared_ptr<T> Held(const Tarnwick::Common::Option<std::shared_ptr<T>>& option) {
    return option.GetOrElse(nullptr);
}

// Together with Held this gives absence one meaning: a null pointer is stored as an empty option
// and an empty option reads back as null, so callers need a single null test.
template <class T>
Tarnwick::Common::Option<std::shared_ptr<T>> Keep(std::shared_ptr<T> value) {
    return value ? Tarnwick::Common::Option<std::shared_ptr<T>>(std::move(value))
                 : Tarnwick::Common::Option<std::shared_ptr<T>>();
}

}  // namespace

Platform::Engine::GameObject& VIPBundlePresenter::BuildTemplate(Platform::Engine::Transform& parent,
                                                                const std::string& name) {
    auto& card =
        UiFactory::CreateImage(parent, name, CardSize, Gold,
                               Platform::Ui::Sprite::Create("UI/Builtin/Rounded", Vector2(96, 96),
                                                            Platform::Ui::SpriteBorder{32, 32, 32, 32}));
    // Sliced drawing relies on the 32-unit borders given above, so the rounded corners keep their
    // shape when the sprite is stretched to the 960 by 380 card.
    card.SetType(Platform::Ui::Image::Type::Sliced);
    card.SetRaycastTarget(false);
    auto& view = card.GetGameObject().AddComponent<VIPBundlePresenter>();
    VIPTemplateParts::Crown(card.GetTransform(), Vector2(200, 200), Vector2(-330, 40));
    auto& title = UiFactory::CreateLabel(card.GetTransform(), "Title", 64, Vector2(520, 100),
                                         Vector2(90, 110), Ink, Platform::Ui::TextAnchor::MiddleLeft);
    title.SetText("VIP Pass");
    Platform::Localization::Localize::AttachTo(title, "Popups/VIP/Title");

    auto& timer = UiFactory::CreateRect(card.GetTransform(), "TimerContainer", Vector2(560, 80));
    timer.SetAnchoredPosition(Vector2(110, 20));
    view.ActivityDeadlinePresenter = &VIPTemplateParts::Countdown(
        timer.GetTransform(), "ActivityDeadlinePresenter", 46, Vector2(560, 80), Vector2(0, 0));
    view.TimerContainer = &timer.GetGameObject();
    timer.GetGameObject().SetActive(false);

    auto& buy = UiFactory::CreateButton(card.GetTransform(), "BuyButton", "", Vector2(420, 120));
    buy.GetRectTransform()->SetAnchoredPosition(Vector2(160, -110));
    // This lookup has to run before AddText joins the button below, since that label is a text
    // child too and could be taken for the price.
    if (auto* label = buy.GetGameObject().GetComponentInChildren<Platform::Ui::Text>()) {
        label->GetGameObject().SetName("PriceText");
        label->SetFontSize(52);
        view.PriceText = label;
    }
    auto& add = UiFactory::CreateLabel(buy.GetTransform(), "AddText", 48, Vector2(400, 110), Vector2(0, 0),
                                       Color::White());
    add.SetText("Extend");
    Platform::Localization::Localize::AttachTo(add, "Popups/VIP/Bundle/Add");
    // Starts hidden because it shares the button with the price; UpdatePriceArea later shows one
    // of the two and hides the other.
    add.GetGameObject().SetActive(false);
    view.AddText = &add.GetGameObject();
    view.BuyButton = &buy;
    return card.GetGameObject();
}

void VIPBundlePresenter::InjectDependencies(Platform::Di::Container& container) {
    Setup(container.TryResolve<IVIPController>(), container.TryResolve<IVIPFlowController>(),
          container.TryResolve<Time::ITimeProvider>(), container.TryResolve<Shop::ShopAggregate>());
}

// The controller, the flow and the aggregate may each be null: the card then hides its buy button,
// reports an empty purchase result or leaves the price text as it was. The time provider goes
// straight to the countdown, which thus has it before UpdateDeadline sets a deadline.
void VIPBundlePresenter::Setup(std::shared_ptr<IVIPController> vipController,
                               std::shared_ptr<IVIPFlowController> vipFlowController,
                               std::shared_ptr<const Time::ITimeProvider> timeProvider,
                               std::shared_ptr<Shop::ShopAggregate> shopAggregate) {
    state_->vipController = Keep(std::move(vipController));
    state_->vipFlowController = Keep(std::move(vipFlowController));
    state_->shopAggregate = Keep(std::move(shopAggregate));
    if (ActivityDeadlinePresenter) {
        ActivityDeadlinePresenter->Init(std::move(timeProvider));
    }
}

void VIPBundlePresenter::Setup(std::shared_ptr<Shop::ShopDataVariables> shopData) {
    state_->subscriptions = Platform::CompositeDisposable();
    const auto vip = Held(state_->vipController);
    if (BuyButton) {
        // Read once for each Setup: without a controller, or while buying is not allowed, the
        // button is hidden, and nothing in this class shows it again until the next Setup.
        BuyButton->GetGameObject().SetActive(vip && vip->IsPurchaseAllowed());
    }
    state_->shopDataVariables = Keep(shopData);
    // The callbacks hold an object reference instead of a bare this, so they can test whether the
    // card still exists before touching it.
    const Platform::Engine::ObjectRef<VIPBundlePresenter> self(this);
    if (vip) {
        state_->subscriptions.Add(vip->IsVIPPassActive().Subscribe([self](const bool& active) {
            if (self) {
                self->UpdateDeadline();
                self->UpdatePriceArea(active);
            }
        }));
        // An extension moves the expiry while the pass stays active, so the countdown needs this
        // second source; the price area depends on the active flag alone.
        state_->subscriptions.Add(
            vip->VIPPassExpiryTime().Subscribe([self](const Tarnwick::Common::Option<Platform::DateTime>&) {
                if (self) {
                    self->UpdateDeadline();
                }
            }));
    }
    const auto shop = Held(state_->shopAggregate);
    if (shop && shopData && PriceText) {
        PriceText->SetText(shop->GetLocalizedCost(*shopData));
    }
}

void VIPBundlePresenter::UpdateDeadline() {
    const auto vip = Held(state_->vipController);
    if (!vip) {
        return;
    }
    if (TimerContainer) {
        TimerContainer->SetActive(vip->IsVIPPassActive().Value());
    }
    // The option is walked as a range of zero or one element, so with no saved expiry the
    // countdown keeps the deadline it had.
    for (const Platform::DateTime& expiry : vip->VIPPassExpiryTime().Value()) {
        if (ActivityDeadlinePresenter) {
            ActivityDeadlinePresenter->SetDeadline(expiry);
        }
    }
}

void VIPBundlePresenter::UpdatePriceArea(bool isActive) {
    if (AddText) {
        AddText->SetActive(isActive);
    }
    if (PriceText) {
        PriceText->GetGameObject().SetActive(!isActive);
    }
}

Platform::Async::Task<Shop::ShopUnitViewResult> VIPBundlePresenter::WaitForPurchaseAttempt(
    Platform::Async::CancellationToken ct) {
    Platform::Ui::Button* buy = BuyButton.Get();
    // With no button there is no click to wait for, so the attempt ends at once with an empty
    // result.
    if (buy == nullptr) {
        co_await Platform::Async::Task<>::CompletedTask();
        co_return Shop::ShopUnitViewResult();
    }
    // Taken before the wait: the card may be gone once the purchase ends.
    const auto flow = Held(state_->vipFlowController);
    const auto unit = Held(state_->shopDataVariables);
    co_await buy->OnClickAsync(ct);
    // Tested after the click, so a card without its flow or shop data still waits for the click
    // and then reports an empty result.
    if (!flow || !unit) {
        co_return Shop::ShopUnitViewResult();
    }
    auto purchase = flow->RunVIPPurchaseFlow("shop", unit, ct);
    const Shop::ShopPurchaseResult result = co_await purchase;
    // The unit travels back only on Success; every other outcome reaches the caller as the same
    // empty result.
    co_return result == Shop::ShopPurchaseResult::Success ? Shop::ShopUnitViewResult(unit)
                                                          : Shop::ShopUnitViewResult();
}

void VIPBundlePresenter::OnDestroy() {
    // Ends the pass callbacks together with the card.
    state_->subscriptions.Dispose();
}

}  // namespace Tarnwick::Quillmoor::VIP
