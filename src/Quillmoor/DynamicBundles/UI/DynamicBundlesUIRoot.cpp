/*
 * Lays out the bundles popup, fills its slots and waits for it to end. The template creates the
 * frame, three bundle cards and the close button; Init then matches the handle's bundles to those
 * cards in order and remembers the views that have a shop unit. IdleWithResult races a wait for
 * closing against a wait for a purchase from those views, and its result holds the bought unit or
 * nothing. Init has to run before IdleWithResult, as the purchase wait reads the list that Init
 * fills.
 */
#include "Quillmoor/DynamicBundles/UI/DynamicBundlesUIRoot.h"

#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/DynamicBundles/IDynamicBundle.h"
#include "Quillmoor/DynamicBundles/UI/DynamicBundlePresenter.h"
#include "Quillmoor/DynamicBundles/UI/DynamicBundleViewTemplate.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Shop/UI/ShopPopupLayout.h"
#include "Quillmoor/Shop/UI/ShopUnitViewExtensions.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

namespace {

using Platform::Engine::Vector2;

// Shared by the card size, the spacing and the height of the slot area, so the three stay in step.
constexpr float SlotHeight = 460;

}  // namespace

void DynamicBundlesUIRoot::RegisterTemplate() {
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            const Vector2 size(1040, 1700);
            const Shop::ShopPopupFrame frame = Shop::ShopPopupLayout::Frame(root, size);
            auto& screen = root.AddComponent<DynamicBundlesUIRoot>();
            screen.SetBackground(frame.background);
            screen.SetContent(frame.content);
            auto& panel = *frame.panel;
            Shop::ShopPopupLayout::Label(panel, "Title", TitleTerm, "Special offers",
                                         Shop::ShopPopupLayout::TitleSize, Vector2(700, 100),
                                         Vector2(0, 760));
            // Three cards of 460 and two gaps of 20 make 1420.
            auto& slots =
                Platform::Ui::UiFactory::CreateRect(panel, "Slots", Vector2(1000, 3 * SlotHeight + 40));
            slots.SetAnchoredPosition(Vector2(0, -40));
            const Vector2 slotSize(1000, SlotHeight);
            for (int i = 0; i < 3; ++i) {
                auto& card = Platform::Ui::UiFactory::CreateImage(
                    slots, "DynamicBundle" + std::to_string(i + 1), slotSize, Platform::Ui::Color(1, 1, 1, 1),
                    Platform::Ui::Sprite::Create("UI/Builtin/Rounded"));
                // Places the cards from top to bottom at y 480, 0 and -480, which is one card
                // height plus the gap of 20 apart.
                card.GetRectTransform()->SetAnchoredPosition(Vector2(0, (1 - i) * (SlotHeight + 20)));
                // The order of this list is the slot order that Init follows.
                screen.BundlePresenters.emplace_back(
                    &DynamicBundleViewTemplate::Build(card.GetGameObject(), slotSize));
            }
            screen.CloseButton = &Shop::ShopPopupLayout::CloseButton(panel, size);
        });
}

void DynamicBundlesUIRoot::Init() {
    const DynamicBundlesUIHandle& handle = *UIHandle();
    // Starts from an empty list, so running Init again does not enter a view twice.
    shopUnitViews_->clear();
    std::size_t slot = 0;
    for (const auto& bundle : handle.ActiveBundles) {
        if (slot >= BundlePresenters.size()) {
            TWDebug::LogWarning(
                "Unable to show all active bundles to the user: Not enough configured bundle slots in the "
                "UI");
            break;
        }
        DynamicBundlePresenter* view = BundlePresenters[slot].Get();
        // The slot counts as used even if the entry is skipped below, so later bundles keep their
        // positions.
        ++slot;
        if (view == nullptr || !bundle) {
            continue;
        }
        view->Setup(bundle, handle.DynamicBundleController, handle.TimeController, handle.ShopAggregate,
                    handle.UIBlockController);
        const auto unit =
            handle.ShopAggregate
                ? handle.ShopAggregate->GetBundleShopDataVariables(bundle->Identifier()).GetOrElse(nullptr)
                : nullptr;
        // A bundle without a shop unit is still shown, but its view stays off the list and no
        // purchase is awaited from it.
        if (unit) {
            // The cast selects the one-argument Setup of the shop unit interface, not the
            // five-argument one called above.
            static_cast<Shop::IShopUnitView&>(*view).Setup(unit);
            shopUnitViews_->emplace_back(view);
        }
    }
    // Hides the slots left over: with two bundles and three slots, the third card disappears.
    for (; slot < BundlePresenters.size(); ++slot) {
        if (DynamicBundlePresenter* view = BundlePresenters[slot].Get()) {
            view->Hide();
        }
    }
}

void DynamicBundlesUIRoot::HandleAndroidBackButtonPressed() {
    if (auto* close = CloseButton.Get()) {
        // Pressing the real button sends the back key down the same path as a tap, so WaitForClose
        // needs no separate case for it.
        close->Press();
    }
}

// Ends on a background tap or the close button, or on the background alone if there is no button.
// The wait that loses is not stopped here; that happens when IdleWithResult cancels the token.
Platform::Async::Task<> DynamicBundlesUIRoot::WaitForClose(Platform::Async::CancellationToken ct) {
    auto background = OnBackgroundClickAsync(ct);
    if (auto* close = CloseButton.Get()) {
        auto closed = close->OnClickAsync(ct);
        co_await Platform::Async::WhenAny(closed, background);
        co_return;
    }
    co_await background;
}

Platform::Async::Task<DynamicBundlesUIResult> DynamicBundlesUIRoot::WaitForPurchase(
    Platform::Async::CancellationToken ct) {
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    while (true) {
        // Collected afresh for each attempt, so a view destroyed in the meantime drops out.
        std::vector<Shop::IShopUnitView*> views;
        for (const auto& ref : *shopUnitViews_) {
            if (auto* view = ref.Get()) {
                views.push_back(view);
            }
        }
        auto attempt = Shop::ShopUnitViewExtensions::WaitForAnyPurchaseAttempt(std::move(views), ct);
        Shop::ShopUnitViewResult result = co_await attempt;
        // The popup may be destroyed during the wait, so this check must come before the loop
        // touches a member again.
        ThrowIfDestroyed(self);
        // An attempt that bought nothing falls through to the next round, which keeps the popup
        // open.
        if (result.BoughtShopDataVariables.HasValue()) {
            co_return DynamicBundlesUIResult(std::move(result.BoughtShopDataVariables));
        }
    }
}

Platform::Async::Task<DynamicBundlesUIResult> DynamicBundlesUIRoot::IdleWithResult(
    Platform::Async::CancellationToken ct) {
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    // Cancelling this source stops both waits without cancelling the caller's token, while a
    // cancelled caller token reaches both.
    Platform::Async::CancellationTokenSource idle =
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct);
    auto close = WaitForClose(idle.Token());
    auto purchase = WaitForPurchase(idle.Token());
    const int ended = co_await Platform::Async::WhenAny(close, purchase);
    // Stops the wait that is still running; otherwise it would outlive the popup's result.
    idle.Cancel();
    // Cancellation by the caller also ends the waits, and must surface as such instead of as a
    // popup the player closed.
    ct.ThrowIfCancellationRequested();
    ThrowIfDestroyed(self);
    // The index follows the argument order of WhenAny: 0 is close, 1 is purchase. The result is
    // read only from a purchase wait that succeeded; other endings count as closed without buying.
    if (ended == 1 && purchase.IsCompletedSuccessfully()) {
        co_return purchase.Result();
    }
    co_return DynamicBundlesUIResult();
}

}  // namespace Tarnwick::Quillmoor::DynamicBundles
