/*
 * Builds the daily gems popup and plays their move into the gems counter. The gems are already in
 * the player's balance, so the screen only replays the change: Init shows the balance without
 * them, and Idle waits for the collect tap, counts up to the real balance and then releases the
 * pending amount. Init has to run first, because it creates the entry from which Idle starts the
 * animation. Both read the pending amount anew, so it must not be disposed between them.
 */
#include "Quillmoor/VIP/UI/VIPCollectUIRoot.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/PlayerResources/IPendingResourceVisualization.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/Shop/UI/AnimatedCollectingResourcePresenter.h"
#include "Quillmoor/Shop/UI/ShopCollectPurchaseItemPresenter.h"
#include "Quillmoor/Shop/UI/ShopPopupLayout.h"

namespace Tarnwick::Quillmoor::VIP {
namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Engine::Vector2;
using Platform::Ui::UiFactory;
using Shop::ShopPopupLayout;
namespace Tw = Platform::Tween;

// Shared by the counter's balance and the entry's amount, so the two numbers match.
const Platform::Ui::Color Ink(0.25F, 0.18F, 0.12F, 1);

}  // namespace

void VIPCollectUIRoot::RegisterTemplate() {
    // The key is registered once; later calls leave the first builder in place.
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            const Vector2 size(900, 1100);
            const Shop::ShopPopupFrame frame = ShopPopupLayout::Frame(root, size);
            auto& screen = root.AddComponent<VIPCollectUIRoot>();
            screen.SetBackground(frame.background);
            screen.SetContent(frame.content);
            auto& panel = *frame.panel;
            auto& crown =
                UiFactory::CreateImage(panel, "Crown", Vector2(160, 160), Platform::Ui::Color::White(),
                                       Platform::Ui::Sprite::Create("Icons/Crown"));
            crown.GetRectTransform()->SetAnchoredPosition(Vector2(0, 430));
            crown.SetPreserveAspect(true);
            crown.SetRaycastTarget(false);
            ShopPopupLayout::Label(panel, "Title", TitleTerm, "Your VIP gems", ShopPopupLayout::TitleSize,
                                   Vector2(800, 110), Vector2(0, 290));

            // The gems counter: its icon with the swarm's start marker and flying template, the balance
            // beside it.
            auto& counterRect = UiFactory::CreateRect(panel, "Gems", Vector2(300, 110));
            counterRect.SetAnchoredPosition(Vector2(0, 160));
            // The presenter sits on the rect that parents the icon and the amount, so when Init
            // deactivates its object the whole counter disappears.
            auto& counter =
                counterRect.GetGameObject().AddComponent<Shop::AnimatedCollectingResourcePresenter>();
            auto& icon =
                UiFactory::CreateImage(counterRect, "Icon", Vector2(90, 90), Platform::Ui::Color::White(),
                                       Platform::Ui::Sprite::Create("Resources/Gems"));
            icon.GetRectTransform()->SetAnchoredPosition(Vector2(-90, 0));
            icon.SetPreserveAspect(true);
            auto& flying = UiFactory::CreateImage(icon.GetTransform(), "FlyingIcon", Vector2(70, 70),
                                                  Platform::Ui::Color::White(),
                                                  Platform::Ui::Sprite::Create("Resources/Gems"));
            flying.SetRaycastTarget(false);
            // Inactive because it is only the pattern for the flying icons and should not show on
            // top of the counter's own icon.
            flying.GetGameObject().SetActive(false);
            auto& start = UiFactory::CreateRect(icon.GetTransform(), "Start", Vector2(10, 10));
            auto& amount = UiFactory::CreateText(counterRect, "Amount", "0", 52, Vector2(200, 90));
            amount.GetRectTransform()->SetAnchoredPosition(Vector2(50, 0));
            amount.SetColor(Ink);
            amount.SetAlignment(Platform::Ui::TextAnchor::MiddleLeft);
            counter.ResourceIcon = &icon;
            counter.FlyingIconTemplate = &flying;
            counter.FlyingIconStartTransform = &start;
            counter.AmountText = &amount;
            screen.GemsResourcePresenter = &counter;

            auto& items = UiFactory::CreateRect(panel, "Items", Vector2(700, 280));
            items.SetAnchoredPosition(Vector2(0, -90));
            screen.ItemsTransform = &items;
            // The pattern for the entry is built under the panel, not under Items; Init puts its
            // clone into Items.
            auto& entryRect = UiFactory::CreateRect(panel, "Entry", Vector2(220, 260));
            auto& entry = entryRect.GetGameObject().AddComponent<Shop::ShopCollectPurchaseItemPresenter>();
            auto& entryIcon = UiFactory::CreateImage(entryRect, "Icon", Vector2(180, 180));
            entryIcon.GetRectTransform()->SetAnchoredPosition(Vector2(0, 30));
            entryIcon.SetPreserveAspect(true);
            auto& entryAmount = UiFactory::CreateText(entryRect, "Amount", "", 56, Vector2(220, 80));
            entryAmount.GetRectTransform()->SetAnchoredPosition(Vector2(0, -100));
            entryAmount.SetColor(Ink);
            entryAmount.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
            entryAmount.GetGameObject().SetActive(false);
            entry.Icon = &entryIcon;
            entry.AmountLabel = &entryAmount;
            entry.EnergySprite = Platform::Ui::Sprite::Create("Resources/Energy");
            entry.CoinsSprite = Platform::Ui::Sprite::Create("Resources/Coins");
            entry.GemsSprite = Platform::Ui::Sprite::Create("Resources/Gems");
            // The pattern itself stays hidden. A clone takes over the inactive state, which is why
            // Init activates the one it makes.
            entryRect.GetGameObject().SetActive(false);
            screen.ItemTemplate = &entry;

            screen.CollectButton = &ShopPopupLayout::Button(panel, "CollectButton", CollectTerm, "Collect",
                                                            Vector2(0, -400), Vector2(460, 150));
        });
}

// Gems of this visit that the header does not show yet, or 0 when the handle has no pending
// visualization.
int32_t VIPCollectUIRoot::Collected() const {
    const auto& pending = UIHandle()->PendingResourceVisualization;
    return pending ? pending->GetPendingResourceAmount("HC") : 0;
}

// Prepares the entry and the counter's starting number. With a balance of 120 and 20 pending gems,
// the entry is set up for 20 and the counter starts at 100.
void VIPCollectUIRoot::Init() {
    const VIPCollectUIHandle& handle = *UIHandle();
    const int32_t collected = Collected();
    // Cleared before the early return below, so that Idle finds no entry, and skips the animation,
    // when there is nothing to collect.
    gemsItemPresenter = nullptr;
    Shop::AnimatedCollectingResourcePresenter* counter = GemsResourcePresenter.Get();
    if (counter != nullptr) {
        counter->GetGameObject().SetActive(collected > 0);
    }
    // Comes before the template check, so a visit without gems needs neither the entry template
    // nor its parent.
    if (collected < 1) {
        return;
    }
    Shop::ShopCollectPurchaseItemPresenter* entryTemplate = ItemTemplate.Get();
    Platform::Ui::RectTransform* parent = ItemsTransform.Get();
    if (entryTemplate == nullptr || parent == nullptr) {
        throw std::logic_error("VIPCollectUIRoot needs its entry template and its parent");
    }
    auto* entry = Platform::Engine::Object::Instantiate(*entryTemplate, parent);
    entry->GetGameObject().SetActive(true);
    entry->SetupForGems(collected);
    gemsItemPresenter = entry;
    if (counter != nullptr) {
        // The balance already contains the pending gems; showing it unreduced would give away the
        // final number before the count.
        const int32_t balance = handle.PlayerResourceProvider ? handle.PlayerResourceProvider->GetGems() : 0;
        counter->SetAmount(balance - collected);
    }
}

Task<> VIPCollectUIRoot::Idle(CancellationToken ct) {
    // The screen may be destroyed while a wait is suspended, so this reference is checked after
    // each one before members are touched again.
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    // A shared copy keeps the handle and its services alive across the waits.
    const std::shared_ptr<VIPCollectUIHandle> handle = UIHandle();
    // The amounts are read before the first wait, so a balance change while the player hesitates
    // does not alter the count. With 20 collected and a balance of 120, before is 100 and the
    // counter runs from 100 to 120.
    const int32_t collected = Collected();
    const int32_t after = handle->PlayerResourceProvider ? handle->PlayerResourceProvider->GetGems() : 0;
    const int32_t before = after - collected;
    Platform::Ui::Button* collect = CollectButton.Get();
    if (collect == nullptr) {
        throw std::logic_error("VIPCollectUIRoot needs its collect button");
    }

    co_await collect->OnClickAsync(ct);
    ThrowIfDestroyed(self);
    // Not awaited: the button shrinks while the count begins. Unscaled time keeps it moving when
    // game time is paused, and the link ends the tween with the button's object.
    Tw::Scale(collect->GetTransform(), 0, CollectButtonDisappearDuration)
        .SetEase(Tw::Ease::InBack)
        .SetUnscaledTime(true)
        .SetLink(collect->GetGameObject());

    Shop::AnimatedCollectingResourcePresenter* counter = GemsResourcePresenter.Get();
    Shop::ShopCollectPurchaseItemPresenter* entry = gemsItemPresenter.Get();
    // A missing counter or entry costs only the animation; the code after this block still
    // releases the gems.
    if (collected >= 1 && counter != nullptr && entry != nullptr) {
        // The icons take off from the entry, so its position is handed over before the animation
        // is set up.
        counter->SetGlobalStartLocation(entry->GetTransform().Position());
        counter->SetupAnimation(collected, before, handle->HapticsController, handle->AudioController);
        std::vector<Task<>> counting;
        // The animation is requested before the delay and joined after it, so this stage lasts at
        // least the delay, 0.5 seconds by default, however short the animation is.
        counting.push_back(counter->PlayAnimation(ct));
        co_await Platform::Async::Delay(Platform::TimeSpan::FromSeconds(ResourcesStaggeredLaunchDelay), ct,
                                        Platform::Async::DelayType::UnscaledDeltaTime);
        ThrowIfDestroyed(self);
        co_await Platform::Async::WhenAll(counting);
        ThrowIfDestroyed(self);
    }
    // The header shows the gems from here on.
    if (handle->PendingResourceVisualization) {
        // Comes after the count, since releasing the gems earlier would let the header show them
        // before they have arrived in the counter.
        handle->PendingResourceVisualization->Dispose();
    }
}

}  // namespace Tarnwick::Quillmoor::VIP
