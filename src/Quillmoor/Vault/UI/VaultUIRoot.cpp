/*
 * Builds and runs the vault popup. RegisterTemplate assembles the widgets and stores them in the
 * screen's fields; Init then fills them from the handle, and Show sweeps the progress bar up to
 * the value Init left in it. While the popup is open, IdleWithResult races a wait for closing
 * against a wait for a purchase and turns the winner into the result. The deadline feeds into the
 * same race through autoClose_, which ends the popup only when the minimum was not reached.
 */
#include "Quillmoor/Vault/UI/VaultUIRoot.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Shop/UI/ShopPopupLayout.h"
#include "Quillmoor/Time/ITimeProvider.h"
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"
#include "Quillmoor/Time/UI/NumberText.h"
#include "Quillmoor/Vault/UI/VaultCountdownTemplate.h"
#include "Quillmoor/Vault/UI/VaultUIResult.h"

namespace Tarnwick::Quillmoor::Vault {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

const Color Ink(0.25F, 0.18F, 0.12F, 1);

// Holds t within 0 to 1, so the result never leaves the range between from and to.
float Lerp(float from, float to, float t) {
    return from + (to - from) * std::clamp(t, 0.0F, 1.0F);
}

// Raycasts are switched off so that a decorative picture doesn't take taps meant for what lies
// beneath it.
Platform::Ui::Image& Picture(Platform::Ui::RectTransform& parent, const std::string& name, const char* sprite,
                             Vector2 size, Vector2 at) {
    auto& image =
        UiFactory::CreateImage(parent, name, size, Color::White(), Platform::Ui::Sprite::Create(sprite));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    image.GetRectTransform()->SetAnchoredPosition(at);
    return image;
}

// A gem count under its caption, with the check mark that shows once it is reached.
Platform::Ui::Text& Target(Platform::Ui::RectTransform& panel, const std::string& name, const char* term,
                           const char* fallback, Vector2 at, Platform::Ui::Image** checkmark) {
    auto& caption = Shop::ShopPopupLayout::Label(panel, name + "Caption", term, fallback, 34,
                                                 Vector2(240, 50), at + Vector2(0, 60));
    (void)caption;
    auto& gem = Picture(panel, name + "Gem", "Resources/Gems", Vector2(56, 56), at + Vector2(-60, 0));
    (void)gem;
    auto& label = UiFactory::CreateLabel(panel, name, 48, Vector2(140, 64), at + Vector2(30, 0), Ink);
    // A null checkmark means the count has no goal to tick off, as with the collected amount.
    if (checkmark != nullptr) {
        *checkmark =
            &Picture(panel, name + "Checkmark", "Icons/Check", Vector2(48, 48), at + Vector2(100, 30));
    }
    return label;
}

}  // namespace

// Gives the position of the collected amount on the way from minimum to maximum. With targets 100
// and 500, 200 gives 0.25, while 50 gives -0.125 and 600 gives 1.25, so callers that need 0 to 1
// must clamp. A maximum at or below the minimum counts as full, which also avoids a division by
// zero.
float VaultUIRoot::ProgressBetweenTargets(int32_t collected, int32_t minTarget, int32_t maxTarget) {
    if (maxTarget <= minTarget) {
        return 1.0F;
    }
    return static_cast<float>(static_cast<double>(collected - minTarget) /
                              static_cast<double>(maxTarget - minTarget));
}

void VaultUIRoot::RegisterTemplate() {
    // Makes repeated calls harmless: the first registration under this key stays.
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            const Vector2 size(900, 1400);
            const Shop::ShopPopupFrame frame = Shop::ShopPopupLayout::Frame(root, size);
            auto& screen = root.AddComponent<VaultUIRoot>();
            screen.SetBackground(frame.background);
            screen.SetContent(frame.content);
            auto& panel = *frame.panel;
            Shop::ShopPopupLayout::Label(panel, "Title", TitleTerm, "Gem Vault",
                                         Shop::ShopPopupLayout::TitleSize, Vector2(640, 100),
                                         Vector2(0, 610));

            auto& glow = UiFactory::CreateImage(panel, "Glow", Vector2(640, 640), Color(1, 0.9F, 0.4F, 0.55F),
                                                Platform::Ui::Sprite::Create("UI/Builtin/Rounded"));
            glow.SetRaycastTarget(false);
            glow.GetRectTransform()->SetAnchoredPosition(Vector2(0, 330));
            screen.Glow = &glow.GetGameObject();
            screen.VaultImage =
                &Picture(panel, "VaultImage", "Icons/Vault", Vector2(380, 380), Vector2(0, 330));
            screen.GemStateLow =
                &Picture(panel, "GemStateLow", "Resources/Gems", Vector2(110, 110), Vector2(-150, 170));
            screen.GemStateMedium =
                &Picture(panel, "GemStateMedium", "Resources/Gems", Vector2(130, 130), Vector2(150, 170));
            screen.GemStateHigh =
                &Picture(panel, "GemStateHigh", "Resources/Gems", Vector2(150, 150), Vector2(0, 140));

            auto& slider = UiFactory::CreateSlider(panel, "ProgressSlider", Vector2(720, 40));
            slider.GetRectTransform()->SetAnchoredPosition(Vector2(0, 60));
            // The slider serves as a progress bar only, so it takes no input and its handle is
            // hidden.
            slider.SetInteractable(false);
            if (auto* handle = slider.GetTransform().Find("Handle Slide Area")) {
                handle->GetGameObject().SetActive(false);
            }
            screen.ProgressSlider = &slider;

            Platform::Ui::Image* minCheck = nullptr;
            Platform::Ui::Image* maxCheck = nullptr;
            screen.CollectAmountLabel = &Target(panel, "CollectAmountLabel", "Popups/Vault/Collected",
                                                "In the vault", Vector2(-280, -60), nullptr);
            screen.MinTargetAmountLabel = &Target(panel, "MinTargetAmountLabel", "Popups/Vault/Minimum",
                                                  "Open from", Vector2(0, -60), &minCheck);
            screen.MaxTargetAmountLabel = &Target(panel, "MaxTargetAmountLabel", "Popups/Vault/Maximum",
                                                  "Full at", Vector2(280, -60), &maxCheck);
            screen.MinTargetCheckmark = minCheck;
            screen.MaxTargetCheckmark = maxCheck;

            auto& description = Shop::ShopPopupLayout::Label(panel, "DescriptionText", {}, "",
                                                             Shop::ShopPopupLayout::BodySize,
                                                             Vector2(780, 200), Vector2(0, -230));
            // The screen keeps the Localize component rather than the text, because
            // UpdateDescription changes the term while the popup is open.
            screen.DescriptionText =
                &Platform::Localization::Localize::AttachTo(description, "Popups/Vault/Description");

            auto& timerText =
                Shop::ShopPopupLayout::Label(panel, "Timer", {}, "", 40, Vector2(600, 60), Vector2(0, -380));
            auto& timer = VaultCountdownTemplate::AttachTo(timerText);
            screen.Timer = &timer;

            auto& purchase = Shop::ShopPopupLayout::Button(panel, "PurchaseButton", {}, "", Vector2(0, -540),
                                                           Vector2(420, 140));
            // The button's own label shows the price, so it is looked up among the children and
            // renamed instead of adding a second text.
            auto* price = purchase.GetGameObject().GetComponentInChildren<Platform::Ui::Text>();
            price->GetGameObject().SetName("PurchaseButtonLabel");
            screen.PurchaseButtonLabel = price;
            screen.PurchaseButton = &purchase;
            screen.CloseButton = &Shop::ShopPopupLayout::CloseButton(panel, size);
        });
}

// Reaching the target exactly counts, here and for the maximum.
bool VaultUIRoot::IsMinTargetReached() const {
    return UIHandle()->CollectedAmount >= UIHandle()->MinTargetAmount;
}

bool VaultUIRoot::IsMaxTargetReached() const {
    return UIHandle()->CollectedAmount >= UIHandle()->MaxTargetAmount;
}

// Fills the widgets from the handle, skipping those the template lacks. The completion source is
// replaced first, so a deadline that ended an earlier showing can't close this one at once.
void VaultUIRoot::Init() {
    const VaultUIHandle& handle = *UIHandle();
    *autoClose_ = Platform::Async::TaskCompletionSource<>();
    const bool minReached = IsMinTargetReached();
    const bool maxReached = IsMaxTargetReached();
    if (auto* label = CollectAmountLabel.Get()) {
        label->SetText(Time::UI::NumberText::Invariant(handle.CollectedAmount));
    }
    if (auto* label = MinTargetAmountLabel.Get()) {
        label->SetText(Time::UI::NumberText::Invariant(handle.MinTargetAmount));
    }
    if (auto* label = MaxTargetAmountLabel.Get()) {
        label->SetText(Time::UI::NumberText::Invariant(handle.MaxTargetAmount));
    }
    if (auto* check = MinTargetCheckmark.Get()) {
        check->GetGameObject().SetActive(minReached);
    }
    if (auto* check = MaxTargetCheckmark.Get()) {
        check->GetGameObject().SetActive(maxReached);
    }
    // The bar runs from 0 to the maximum, not from the minimum: with 300 collected and a maximum
    // of 500 it is 60% full. Show reads this value back as the end of its sweep.
    if (auto* slider = ProgressSlider.Get()) {
        slider->SetMinValue(0);
        slider->SetMaxValue(static_cast<float>(std::max(handle.MaxTargetAmount, 0)));
        slider->SetValueWithoutNotify(static_cast<float>(handle.CollectedAmount));
    }
    if (auto* button = PurchaseButton.Get()) {
        button->SetInteractable(minReached);
    }
    if (auto* label = PurchaseButtonLabel.Get()) {
        label->SetText(handle.LocalizedPrice);
    }
    // The timer gets its clock before its deadline. The handler captures this, so the subscription
    // must not outlive the popup; OnDestroy disposes it.
    if (auto* timer = Timer.Get()) {
        timer->Init(handle.TimeProvider);
        timer->SetDeadline(handle.EndTime);
        *deadlineSubscription_ = timer->DeadlineReached().Subscribe([this] { OnDeadlineReached(); });
    }
    // Drives the glow and the breathing below: with targets 100 and 500, 300 collected gives 0.5,
    // and anything from 500 up stays at 1.
    const float progress = std::clamp(
        ProgressBetweenTargets(handle.CollectedAmount, handle.MinTargetAmount, handle.MaxTargetAmount), 0.0F,
        1.0F);
    if (auto* glow = Glow.Get()) {
        glow->SetActive(minReached);
        if (minReached) {
            const float scale = Lerp(MinGlowScale, MaxGlowScale, progress);
            glow->GetTransform().SetLocalScale(Platform::Engine::Vector3(scale, scale, scale));
        }
    }
    // The vault breathes only once it can be bought, wider and at a different pace as progress
    // grows. At progress 0 the target scale is exactly 1. The loop count of -1 repeats without
    // end, so the link to the image's game object is what stops the tween.
    if (auto* image = VaultImage.Get(); image != nullptr && minReached) {
        const float breathe = 1 + progress * MaxVaultBreatheScaleIncrease;
        Platform::Tween::Scale(image->GetTransform(), breathe,
                               Lerp(SlowestVaultBreatheDuration, QuickestVaultBreatheDuration, progress))
            .SetEase(Platform::Tween::Ease::InOutQuad)
            .SetLoops(-1, Platform::Tween::LoopType::Yoyo)
            .SetLink(image->GetGameObject());
    }
    // Halfway between the targets, rounded down: 100 and 500 give 300, 100 and 205 give 152. The
    // heaps add up, so at 300 the low and medium ones show, and at 500 all three.
    const int32_t medium = handle.MinTargetAmount + (handle.MaxTargetAmount - handle.MinTargetAmount) / 2;
    if (auto* heap = GemStateLow.Get()) {
        heap->GetGameObject().SetActive(handle.CollectedAmount >= handle.MinTargetAmount);
    }
    if (auto* heap = GemStateMedium.Get()) {
        heap->GetGameObject().SetActive(handle.CollectedAmount >= medium);
    }
    if (auto* heap = GemStateHigh.Get()) {
        heap->GetGameObject().SetActive(maxReached);
    }
    UpdateDescription();
}

// Chooses one of four descriptions; runs from Init and again when the deadline passes.
void VaultUIRoot::UpdateDescription() {
    auto* description = DescriptionText.Get();
    if (description == nullptr) {
        return;
    }
    const VaultUIHandle& handle = *UIHandle();
    const bool minReached = IsMinTargetReached();
    const Platform::DateTime now =
        handle.TimeProvider ? handle.TimeProvider->CurrentUtc() : Platform::DateTime::UtcNow();
    // Tested first, so that past the deadline a full vault also gets the last-chance text. A
    // deadline equal to now counts as past. Below the minimum the deadline changes nothing here,
    // and the last branch applies.
    if (minReached && handle.EndTime <= now) {
        description->SetTerm(LastChanceDescriptionTerm);
    } else if (IsMaxTargetReached()) {
        description->SetTerm(MaxTargetReachedDescriptionTerm);
    } else if (minReached) {
        description->SetTerm(MinTargetReachedDescriptionTerm);
    } else {
        description->SetTerm(BeforeMinTargetDescriptionTerm);
    }
}

// A vault that reached its minimum stays open for a last purchase with its new description; one
// below it has nothing to sell, so the popup closes through WaitForClose. TrySetResult tolerates a
// source that is already completed.
void VaultUIRoot::OnDeadlineReached() {
    UpdateDescription();
    if (!IsMinTargetReached()) {
        autoClose_->TrySetResult();
    }
}

// Needs the slider value set by Init: it is remembered, the bar is emptied and a tween brings it
// back after a delay. The tween starts before the base class's Show is awaited, so it runs
// alongside the opening instead of after it.
Platform::Async::Task<> VaultUIRoot::Show(Platform::Async::CancellationToken ct) {
    if (auto* slider = ProgressSlider.Get()) {
        const float value = slider->Value();
        slider->SetValueWithoutNotify(0);
        Platform::Tween::SliderValue(*slider, value, ProgressSliderDurationSeconds)
            .SetDelay(ProgressSliderDelaySeconds)
            .SetEase(ProgressSliderEase)
            .SetLink(slider->GetGameObject());
    }
    auto showing = UIRootWithResultBase::Show(std::move(ct));
    co_await showing;
}

// Goes through the close button, so the back key ends the popup by the same route as a tap on it.
void VaultUIRoot::HandleAndroidBackButtonPressed() {
    if (auto* close = CloseButton.Get()) {
        close->Press();
    }
}

// Finishes on the first of the close button, a tap on the background or the deadline's auto-close.
// Which one it was is dropped, since all of them lead to the same result.
Platform::Async::Task<> VaultUIRoot::WaitForClose(Platform::Async::CancellationToken ct) {
    auto closed = CloseButton.Get() ? CloseButton->OnClickAsync(ct) : Platform::Async::Task<>();
    auto background = OnBackgroundClickAsync(ct);
    auto timedOut = autoClose_->GetTask();
    // A default-made task is not valid and stands for a missing close button, so it is left out of
    // the wait.
    if (!closed.IsValid()) {
        co_await Platform::Async::WhenAny(background, timedOut);
        co_return;
    }
    co_await Platform::Async::WhenAny(closed, background, timedOut);
}

// Returns only after a successful purchase; a failed attempt goes back to waiting for the next
// press. The handle is held by shared pointer and the root by a checked reference, because either
// could go away during an await.
Platform::Async::Task<> VaultUIRoot::WaitForPurchase(Platform::Async::CancellationToken ct) {
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    const std::shared_ptr<VaultUIHandle> handle = UIHandle();
    while (true) {
        auto* button = PurchaseButton.Get();
        // Without a button no purchase can happen. Returning normally would count as one in
        // IdleWithResult, so the wait ends as cancelled.
        if (button == nullptr) {
            throw Platform::Async::OperationCanceledException();
        }
        auto press = button->OnClickAsync(ct);
        co_await press;
        ThrowIfDestroyed(self);
        if (!handle->Callbacks) {
            continue;
        }
        auto attempt = handle->Callbacks->TryPurchaseVault(ct);
        const bool bought = co_await attempt;
        // The purchase may outlast the popup, so this check comes before the loop touches its
        // fields again.
        ThrowIfDestroyed(self);
        if (bought) {
            co_return;
        }
    }
}

Platform::Async::Task<const VaultUIResult*> VaultUIRoot::IdleWithResult(
    Platform::Async::CancellationToken ct) {
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    // Linked to ct, so an outside cancellation reaches both waits, while cancelling this source
    // stops the losing wait without affecting ct.
    Platform::Async::CancellationTokenSource idle =
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct);
    auto close = WaitForClose(idle.Token());
    auto purchase = WaitForPurchase(idle.Token());
    const int ended = co_await Platform::Async::WhenAny(close, purchase);
    idle.Cancel();
    // An outside cancellation must surface as an exception and not be reported as a close, so it
    // is checked before a result is chosen.
    ct.ThrowIfCancellationRequested();
    ThrowIfDestroyed(self);
    // WhenAny gives the position of the winner in its arguments: 0 for close, 1 for purchase.
    // Swapping the arguments above would swap the results.
    co_return ended == 1 ? VaultUIResult::PURCHASE : VaultUIResult::CLOSE;
}

// Drops the deadline handler before the base class tears down, so it can't call into a destroyed
// popup.
void VaultUIRoot::OnDestroy() {
    deadlineSubscription_->Dispose();
    UIRootWithResultBase::OnDestroy();
}

}  // namespace Tarnwick::Quillmoor::Vault
