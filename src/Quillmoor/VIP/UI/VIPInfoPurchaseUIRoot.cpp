/*
 * Builds the VIP purchase popup in code as a catalog template, then runs one showing of it. The
 * template builder stores references to the widgets it makes in the screen's fields, and Init
 * subscribes to the handle's VIP controller to fill those widgets with perk numbers, price and
 * countdown. IdleWithResult then waits on the two buttons and turns the player's choice into the
 * result. The subscriptions last until OnDestroy disposes them.
 */
#include "Quillmoor/VIP/UI/VIPInfoPurchaseUIRoot.h"

#include <stdexcept>
#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Reactive/AddTo.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Shop/UI/ShopPopupLayout.h"
#include "Quillmoor/Time/ITimeProvider.h"
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"
#include "Quillmoor/VIP/IVIPController.h"
#include "Quillmoor/VIP/UI/VIPTemplateParts.h"
#include "Quillmoor/VIP/VIPConfigExtensions.h"

namespace Tarnwick::Quillmoor::VIP {
namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Engine::Vector2;
using Shop::ShopPopupLayout;

}  // namespace

// The catalog is asked for the key first, so a repeated call returns without registering a second
// builder.
void VIPInfoPurchaseUIRoot::RegisterTemplate() {
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    // The builder puts the screen component on the root before it makes the panel's parts, because
    // each part that changes later is stored in one of the screen's fields as soon as it exists.
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            const Vector2 size(960, 1500);
            const Shop::ShopPopupFrame frame = ShopPopupLayout::Frame(root, size);
            auto& screen = root.AddComponent<VIPInfoPurchaseUIRoot>();
            screen.SetBackground(frame.background);
            screen.SetContent(frame.content);
            auto& panel = *frame.panel;
            VIPTemplateParts::Crown(panel, Vector2(180, 180), Vector2(0, 590));
            ShopPopupLayout::Label(panel, "Title", "Popups/VIP/Title", "VIP Pass", ShopPopupLayout::TitleSize,
                                   Vector2(800, 100), Vector2(0, 440));
            screen.GemsParamManager = &VIPTemplateParts::PerkLine(
                panel, "Gems", "Resources/Gems", "Popups/VIP/Perks/Gems", "NUMBER gems every day", 290);
            screen.BackpackSlotsParamManager =
                &VIPTemplateParts::PerkLine(panel, "BackpackSlots", "BackpackOpenSprite",
                                            "Popups/VIP/Perks/BackpackSlots", "NUMBER backpack slots", 170);
            screen.MaxEnergyParamManager = &VIPTemplateParts::PerkLine(
                panel, "MaxEnergy", "Resources/Energy", "Popups/VIP/Perks/MaxEnergy", "+NUMBER energy", 50);
            screen.GemsTotalParamManager = &VIPTemplateParts::PerkLine(
                panel, "GemsTotal", "Icons/Chest", "Popups/VIP/Perks/GemsTotal", "NUMBER gems in all", -70);

            auto& active = Platform::Ui::UiFactory::CreateImage(panel, "ActiveContainer", Vector2(820, 180),
                                                                Platform::Ui::Color(1, 0.86F, 0.45F, 1));
            active.GetRectTransform()->SetAnchoredPosition(Vector2(0, -250));
            active.SetRaycastTarget(false);
            ShopPopupLayout::Label(*active.GetRectTransform(), "ActiveLabel", "Popups/VIP/Active",
                                   "Your pass is running", ShopPopupLayout::BodySize, Vector2(780, 70),
                                   Vector2(0, 40));
            screen.ActiveDeadline = &VIPTemplateParts::Countdown(active.GetTransform(), "ActiveDeadline", 48,
                                                                 Vector2(780, 70), Vector2(0, -45));
            screen.ActiveContainer = &active.GetGameObject();
            // The block starts hidden and is shown when the pass-active subscription in Init
            // reports true, so a screen without a running pass doesn't flash it.
            active.GetGameObject().SetActive(false);

            auto& buy = ShopPopupLayout::Button(panel, "PurchaseButton", "Popups/VIP/Purchase/Button",
                                                "PRICE", Vector2(0, -520), Vector2(480, 150));
            // The price parameter belongs to the button's text, so the manager goes on the label's
            // own object. If the button has no text below it, PriceParamManager stays empty and
            // Init leaves the price out.
            if (auto* label = buy.GetGameObject().GetComponentInChildren<Platform::Ui::Text>()) {
                screen.PriceParamManager =
                    &label->GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
            }
            screen.PurchaseButton = &buy;
            auto& exit = ShopPopupLayout::CloseButton(panel, size);
            // The shared close button is renamed to the name this screen's layout promises for it.
            exit.GetGameObject().SetName("ExitButton");
            screen.ExitButton = &exit;
        });
}

// Binds the widgets to the controller's three observable values: the settings, the active flag and
// the expiry time. Each has its own subscription, so a change in one refreshes just the widgets
// that depend on it.
void VIPInfoPurchaseUIRoot::Init() {
    const VIPInfoPurchaseUIHandle& handle = *UIHandle();
    *subscriptions_ = Platform::CompositeDisposable();
    // The presenter gets its clock before the expiry subscription exists, so no deadline can reach
    // it without one.
    if (ActiveDeadline) {
        ActiveDeadline->Init(handle.TimeProvider);
    }
    // The callbacks hold this reference in place of a raw `this` and test it first, so a
    // notification that comes after the screen is gone does nothing.
    const Platform::Engine::ObjectRef<VIPInfoPurchaseUIRoot> self(this);
    const auto& vip = *handle.VIPController;
    // The option goes to the helpers as it is, even when it holds no settings, so the perk lines
    // are rewritten on every notification and don't keep numbers from earlier settings.
    subscriptions_->Add(vip.ActiveConfig().Subscribe([self](const IVIPController::ConfigOption& config) {
        if (!self) {
            return;
        }
        VIPTemplateParts::SetNumber(self->GemsParamManager.Get(),
                                    VIPConfigExtensions::GetGemsRewardAmount(config));
        VIPTemplateParts::SetNumber(self->BackpackSlotsParamManager.Get(),
                                    VIPConfigExtensions::GetExtraBackpackSlotsAmount(config));
        VIPTemplateParts::SetNumber(self->MaxEnergyParamManager.Get(),
                                    VIPConfigExtensions::GetMaxEnergyIncrement(config));
        VIPTemplateParts::SetNumber(self->GemsTotalParamManager.Get(),
                                    VIPConfigExtensions::GetGemsTotalRewardAmount(config));
        const auto& handle = *self->UIHandle();
        // The price needs its manager, the shop and the unit on sale; if one is missing the label
        // keeps its text. It is read together with the settings, so a new cost shows at their next
        // notification.
        if (self->PriceParamManager && handle.ShopAggregate && handle.ShopDataVariables) {
            self->PriceParamManager->SetParameterValue(
                "PRICE", handle.ShopAggregate->GetLocalizedCost(*handle.ShopDataVariables), false);
        }
    }));
    subscriptions_->Add(vip.IsVIPPassActive().Subscribe([self](const bool& active) {
        if (self && self->ActiveContainer) {
            self->ActiveContainer->SetActive(active);
        }
    }));
    subscriptions_->Add(
        vip.VIPPassExpiryTime().Subscribe([self](const Tarnwick::Common::Option<Platform::DateTime>& expiry) {
            if (!self || !self->ActiveDeadline) {
                return;
            }
            // The countdown label is shown or hidden on its own, apart from the container around
            // it. The loop over the option runs once when there is an expiry and not at all when
            // it is empty, so SetDeadline gets real times only.
            self->ActiveDeadline->GetGameObject().SetActive(expiry.HasValue());
            for (const Platform::DateTime& deadline : expiry) {
                self->ActiveDeadline->SetDeadline(deadline);
            }
        }));
}

// Loops until the player leaves or a purchase succeeds. For example, buy with a failed purchase
// goes back to waiting, a second buy that succeeds returns Success, and exit at either wait
// returns Failure.
Task<VIPInfoPurchaseUIResult> VIPInfoPurchaseUIRoot::IdleWithResult(CancellationToken ct) {
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    // The local shared pointer keeps the handle alive across the awaits below.
    const std::shared_ptr<VIPInfoPurchaseUIHandle> handle = UIHandle();
    Platform::Ui::Button* buy = PurchaseButton.Get();
    Platform::Ui::Button* exit = ExitButton.Get();
    // Without both buttons the wait could not offer both ways out, so a broken template fails here
    // at once.
    if (buy == nullptr || exit == nullptr) {
        throw std::logic_error("VIPInfoPurchaseUIRoot needs its purchase and exit buttons");
    }
    while (true) {
        ct.ThrowIfCancellationRequested();
        const bool buying = co_await OnConfirmOrDismissAsync(buy, exit, ct);
        if (!buying) {
            co_return VIPInfoPurchaseUIResult(Shop::ShopPurchaseResult::Failure);
        }
        // Sent before the purchase starts, so it counts attempts whatever their outcome, once for
        // each round of the loop.
        handle->NotifyPurchaseAttempted();
        auto purchase = handle->VIPController->PurchaseVIP(handle->ShopDataVariables, ct);
        const Shop::ShopPurchaseResult result = co_await purchase;
        // The screen may be destroyed while the purchase is pending. The check comes before the
        // result is used, since another round would touch the raw button pointers again.
        ThrowIfDestroyed(self);
        if (result == Shop::ShopPurchaseResult::Success) {
            co_return VIPInfoPurchaseUIResult(Shop::ShopPurchaseResult::Success);
        }
    }
}

// Back goes through the exit button, so it ends the wait on the same path as a tap and gives the
// same Failure.
void VIPInfoPurchaseUIRoot::HandleAndroidBackButtonPressed() {
    if (ExitButton) {
        ExitButton->Press();
    }
}

// The subscriptions end before the base class tears down, so no callback works on a half-destroyed
// screen.
void VIPInfoPurchaseUIRoot::OnDestroy() {
    subscriptions_->Dispose();
    UIRootWithResultBase::OnDestroy();
}

}  // namespace Tarnwick::Quillmoor::VIP
