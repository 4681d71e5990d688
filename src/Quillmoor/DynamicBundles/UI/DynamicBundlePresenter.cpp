/*
 * Shows one bundle and sells it. Setup stores the bundle and its services, fills the labels and
 * item rows, then starts a countdown that runs on its own. WaitForPurchaseAttempt later uses what
 * Setup stored, so Setup has to come first for a tap to buy anything. Both coroutines can outlive
 * the view, so they hold an ObjectRef and resolve it again after waiting. A generation number
 * shared by Setup and the countdown lets a newer countdown replace an older one.
 */
#include "Quillmoor/DynamicBundles/UI/DynamicBundlePresenter.h"

#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/DynamicBundles/IDynamicBundle.h"
#include "Quillmoor/DynamicBundles/IDynamicBundleController.h"
#include "Quillmoor/DynamicBundles/UI/DynamicBundleItemPresenter.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Time/UI/NumberText.h"
#include "Quillmoor/Time/UI/TimeSpanToStringFormatter.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlock.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

namespace {

using Kind = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;

// Used for the error text only. The final return covers a number outside the enum, which a cast or
// loaded data can produce.
const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::None:
            return "None";
        case Kind::Item:
            return "Item";
        case Kind::Exp:
            return "Exp";
        case Kind::Energy:
            return "Energy";
        case Kind::Money:
            return "Money";
        case Kind::Gem:
            return "Gem";
        case Kind::Res:
            return "Res";
    }
    return "Unknown";
}

// Takes null because the view's widget references may be unassigned.
void SetActive(Platform::Engine::Component* component, bool active) {
    if (component != nullptr) {
        component->GetGameObject().SetActive(active);
    }
}

// Released however the purchase ends.
struct BlockGuard {
    // Null when the view has no input block controller, and then nothing is released. Do not copy
    // the guard: each copy would dispose the same block.
    std::shared_ptr<UIBlock::UIBlock> block;
    ~BlockGuard() {
        if (block) {
            block->Dispose();
        }
    }
};

}  // namespace

const std::string& DynamicBundlePresenter::TitleTermOf(int32_t tier) const {
    switch (tier) {
        case 2:
            return TitleTermTier2;
        case 3:
            return TitleTermTier3;
        case 4:
            return TitleTermTier4;
        case 5:
            return TitleTermTier5;
        case 6:
            return TitleTermTier6;
        default:
            return TitleTermTier1;
    }
}

void DynamicBundlePresenter::Setup(std::shared_ptr<const IDynamicBundle> bundle,
                                   std::shared_ptr<IDynamicBundleController> controller,
                                   std::shared_ptr<Time::ITimeController> clock,
                                   std::shared_ptr<Shop::ShopAggregate> shopAggregate,
                                   std::shared_ptr<UIBlock::IUIBlockController> uiBlockController) {
    GetGameObject().SetActive(true);
    // Only a non-null pointer is wrapped, so an Option that holds a value can be used without a
    // further null check.
    displayedBundle_ = bundle ? Tarnwick::Common::Option<std::shared_ptr<const IDynamicBundle>>(bundle)
                              : Tarnwick::Common::Option<std::shared_ptr<const IDynamicBundle>>();
    uiBlockController_ =
        uiBlockController
            ? Tarnwick::Common::Option<std::shared_ptr<UIBlock::IUIBlockController>>(uiBlockController)
            : Tarnwick::Common::Option<std::shared_ptr<UIBlock::IUIBlockController>>();
    dynamicBundleController_ =
        controller ? Tarnwick::Common::Option<std::shared_ptr<IDynamicBundleController>>(controller)
                   : Tarnwick::Common::Option<std::shared_ptr<IDynamicBundleController>>();
    // Both rows start hidden and ShowItems shows a row only when it has an entry for it, so a
    // bundle with two items leaves the second row hidden.
    SetActive(FirstItemRow.Get(), false);
    SetActive(SecondItemRow.Get(), false);
    if (!bundle) {
        return;
    }
    const DynamicBundleDataConfig& settings = bundle->Settings();
    if (auto* tier = TierImage.Get(); tier != nullptr && TierImageSpriteCatalog) {
        Platform::Ui::SpritePtr sprite;
        // The key comes from the tier number: tier 3 looks up "Tier_3".
        TierImageSpriteCatalog->TryResolve("Tier_" + std::to_string(settings.Tier), sprite);
        tier->SetSprite(sprite);
    }
    if (auto* title = TitleLabel.Get()) {
        title->SetTerm(TitleTermOf(settings.Tier));
    }
    ShowItems(*bundle);
    // A currency the bundle does not contain hides its whole display, not just the number.
    if (auto* gems = GemsDisplay.Get()) {
        gems->SetActive(settings.Gems > 0);
    }
    if (auto* coins = CoinsDisplay.Get()) {
        coins->SetActive(settings.Coins > 0);
    }
    if (auto* gems = GemsAmountLabel.Get()) {
        gems->SetText(Time::UI::NumberText::Invariant(settings.Gems));
    }
    if (auto* coins = CoinsAmountLabel.Get()) {
        coins->SetText(Time::UI::NumberText::Invariant(settings.Coins));
    }
    if (shopAggregate) {
        // The price comes from the shop unit that sells this bundle, found by the bundle's
        // identifier, and not from the bundle's own settings.
        if (const auto unit =
                shopAggregate->GetBundleShopDataVariables(bundle->Identifier()).GetOrElse(nullptr)) {
            if (auto* price = BuyButtonLabel.Get()) {
                price->SetText(shopAggregate->GetLocalizedCost(*unit));
            }
        }
    }
    // Must precede the start of the new countdown, which remembers the number it finds. Going from
    // 4 to 5, the older loop still holds 4 and stops at its next check.
    ++countdownGeneration_;
    Platform::Async::Forget(RunCountdown(Platform::Engine::ObjectRef<DynamicBundlePresenter>(this),
                                         std::move(clock), GetCancellationTokenOnDestroy()));
}

void DynamicBundlePresenter::ShowItems(const IDynamicBundle& bundle) {
    const auto& entries = bundle.Settings().Resources;
    const std::size_t count = entries.size();
    // Up to two items stay together in the first row; from three on, the first row takes the
    // larger half: 3 gives 2 and 1, 4 gives 2 and 2, 5 gives 3 and 2. Without the special case,
    // two items would be split into 1 and 1.
    const std::size_t firstRowCount = count < 3 ? count : (count + 1) / 2;
    DynamicBundleItemPresenter* cellTemplate = ItemPresenterTemplate.Get();
    if (!ItemSpriteCatalog) {
        ItemSpriteCatalog = Items::ItemSpriteCatalog::OfGameContext();
    }
    for (auto* row : {FirstItemRow.Get(), SecondItemRow.Get()}) {
        if (row == nullptr) {
            continue;
        }
        // A view shown again starts from empty rows.
        for (int i = row->GetTransform().ChildCount() - 1; i >= 0; --i) {
            // Destroyed at once so that old cells do not share the row with the new ones added
            // below. The loop runs backwards because each removal shifts the children after it.
            Platform::Engine::Object::DestroyImmediate(&row->GetTransform().GetChild(i)->GetGameObject());
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        Platform::Ui::HorizontalLayoutGroup* row =
            i < firstRowCount ? FirstItemRow.Get() : SecondItemRow.Get();
        if (row == nullptr || cellTemplate == nullptr) {
            continue;
        }
        row->GetGameObject().SetActive(true);
        auto* cell = Platform::Engine::Object::Instantiate(*cellTemplate, &row->GetTransform());
        cell->GetGameObject().SetActive(true);
        const auto& entry = entries[i];
        Platform::Ui::SpritePtr sprite;
        // The entry's kind picks the catalog, since resources and items have separate ones.
        // Without a catalog the sprite stays null and the amount is still shown.
        if (entry.resourceType == Kind::Res) {
            if (ResourceSpriteCatalog) {
                ResourceSpriteCatalog->TryResolve(entry.ItemData, sprite);
            }
        } else if (entry.resourceType == Kind::Item) {
            if (ItemSpriteCatalog) {
                ItemSpriteCatalog->TryResolve(entry.ItemData, sprite);
            }
        } else {
            TWDebug::LogError(std::string("Trying to show not supported item type ") +
                              KindName(entry.resourceType));
            continue;
        }
        cell->Setup(sprite, entry.ResourceAmount);
    }
}

// Static, with its arguments taken by value, so the coroutine never relies on a view that may be
// gone.
Platform::Async::Task<> DynamicBundlePresenter::RunCountdown(
    Platform::Engine::ObjectRef<DynamicBundlePresenter> view, std::shared_ptr<Time::ITimeController> clock,
    Platform::Async::CancellationToken ct) {
    DynamicBundlePresenter* self = view.Get();
    if (self == nullptr) {
        co_return;
    }
    const int generation = self->countdownGeneration_;
    const auto bundle = self->displayedBundle_.GetOrElse(nullptr);
    // Read once for the whole countdown: a later change to the saved end shows only after the next
    // Setup.
    const auto end = bundle ? bundle->Model().EndTime() : Tarnwick::Common::Option<Platform::DateTime>();
    TimeSpanToStringFormatter formatter;
    while (true) {
        // Resolved on every pass because the view can be destroyed during the wait; the null test
        // has to come before the generation is read.
        self = view.Get();
        if (self == nullptr || self->countdownGeneration_ != generation || ct.IsCancellationRequested()) {
            co_return;
        }
        const Platform::DateTime now = clock ? clock->CurrentUtc() : Platform::DateTime::UtcNow();
        // The end itself counts as over, and a bundle without an end time is never running: it
        // gets the ended text and the loop stops after one pass.
        const bool running = end.Exists([&](const Platform::DateTime& at) { return now < at; });
        if (auto* label = self->TimerLabel.Get()) {
            label->SetText(running ? formatter.FormatDigital(end.GetOrElse(now) - now) : EndedTimerText);
        }
        if (!running) {
            co_return;
        }
        try {
            // Waiting half a second, not a full one, keeps the shown seconds from lagging
            // noticeably or skipping when a wait runs long.
            auto waiting = Platform::Async::Delay(Platform::TimeSpan::FromSeconds(0.5), ct);
            co_await waiting;
        } catch (const Platform::Async::OperationCanceledException&) {
            co_return;
        }
    }
}

// Leaves the generation alone, so a running countdown goes on; Setup makes the view visible again.
void DynamicBundlePresenter::Hide() {
    GetGameObject().SetActive(false);
}

// Handles a single tap per call; to accept another, the caller has to call again.
Platform::Async::Task<Shop::ShopUnitViewResult> DynamicBundlePresenter::WaitForPurchaseAttempt(
    Platform::Async::CancellationToken ct) {
    const Platform::Engine::ObjectRef<DynamicBundlePresenter> view(this);
    auto* button = BuyButton.Get();
    if (button == nullptr) {
        // Without a button no attempt can happen, so this waits for cancellation; returning an
        // empty result at once would look like an attempt that bought nothing.
        co_await Platform::Async::WaitUntilCanceled(ct);
        throw Platform::Async::OperationCanceledException();
    }
    auto press = button->OnClickAsync(ct);
    co_await press;
    // The view may have been destroyed while waiting for the tap, so from here on the code goes
    // through the resolved pointer and not through this.
    DynamicBundlePresenter* self = view.Get();
    if (self == nullptr) {
        throw Platform::Async::OperationCanceledException();
    }
    // Created after the tap, so input stays free while the player decides, and before the
    // purchase, so it covers the whole of it.
    BlockGuard block;
    if (const auto blocks = self->uiBlockController_.GetOrElse(nullptr)) {
        block.block = blocks->SetState(UIBlock::UIBlockState::Blocked, "WaitForPurchaseAttempt");
    }
    // Read after the tap, so the purchase is for the bundle shown at that moment. The local
    // pointers keep bundle and controller alive while the purchase runs, even if Setup replaces
    // them.
    const auto bundle = self->displayedBundle_.GetOrElse(nullptr);
    const auto controller = self->dynamicBundleController_.GetOrElse(nullptr);
    if (!bundle || !controller) {
        TWDebug::LogWarning("DynamicBundlePresenter is not setup.");
        co_return Shop::ShopUnitViewResult();
    }
    // The view's lifetime, not the caller's wait: a purchase the store already runs is seen through.
    auto buying = controller->Buy(bundle, self->GetCancellationTokenOnDestroy());
    const DynamicBundlePurchaseResult result = co_await buying;
    // A purchase that bought nothing becomes a result with a null unit.
    co_return Shop::ShopUnitViewResult(result.BoughtShopDataVariables.GetOrElse(nullptr));
}

}  // namespace Tarnwick::Quillmoor::DynamicBundles
