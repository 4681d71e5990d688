/*
 * Builds the collect screen's template and runs the screen from layout to the last landing icon.
 * Init turns the handle's payout into entries and records them in state_. Idle waits for the
 * button, plays the counters one after another, then launches one flight per item unit and stores
 * its task in state_. Hide waits for those flights, so Idle may end while icons are still in the
 * air. Init must come before Idle, and Idle checks after each wait that the component still exists
 * before it touches members again.
 */
#include "Quillmoor/Shop/UI/ShopCollectPurchaseUIRoot.h"

#include <stdexcept>
#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/Shop/UI/AnimatedCollectingResourcePresenter.h"
#include "Quillmoor/Shop/UI/ShopCollectPurchaseItemPresenter.h"
#include "Quillmoor/Shop/UI/ShopPopupLayout.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Ui::UiFactory;
namespace Tw = Platform::Tween;

// Unscaled time keeps the pacing in step with the tweens below, which also ignore the game's time
// scale.
Task<> Wait(float seconds, CancellationToken ct) {
    return Platform::Async::Delay(Platform::TimeSpan::FromSeconds(seconds), std::move(ct),
                                  Platform::Async::DelayType::UnscaledDeltaTime);
}

Platform::Ui::HorizontalLayoutGroup& Row(Platform::Ui::RectTransform& panel, const std::string& name,
                                         float y) {
    auto& rect = UiFactory::CreateRect(panel, name, Vector2(900, 260));
    rect.SetAnchoredPosition(Vector2(0, y));
    auto& layout = rect.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>();
    layout.SetSpacing(40);
    layout.SetChildAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    // With forced expansion off, spare width is not shared out among the entries, so they stay
    // grouped in the centre with a gap of 40.
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    return layout;
}

// A counter: its icon with the swarm's start marker and flying template inside, and the number beside it.
AnimatedCollectingResourcePresenter& Counter(Platform::Ui::RectTransform& panel, const std::string& name,
                                             const char* sprite, float x) {
    auto& rect = UiFactory::CreateRect(panel, name, Vector2(300, 110));
    rect.SetAnchoredPosition(Vector2(x, 470));
    auto& counter = rect.GetGameObject().AddComponent<AnimatedCollectingResourcePresenter>();
    auto& icon = UiFactory::CreateImage(rect, "Icon", Vector2(90, 90), Platform::Ui::Color::White(),
                                        Platform::Ui::Sprite::Create(sprite));
    icon.GetRectTransform()->SetAnchoredPosition(Vector2(-90, 0));
    icon.SetPreserveAspect(true);
    auto& flying = UiFactory::CreateImage(icon.GetTransform(), "FlyingIcon", Vector2(70, 70),
                                          Platform::Ui::Color::White(), Platform::Ui::Sprite::Create(sprite));
    // This image is only a template, hence inactive; with raycasts off, a clone of it does not
    // catch taps meant for what lies beneath.
    flying.SetRaycastTarget(false);
    flying.GetGameObject().SetActive(false);
    auto& start = UiFactory::CreateRect(icon.GetTransform(), "Start", Vector2(10, 10));
    auto& amount = UiFactory::CreateText(rect, "Amount", "0", 52, Vector2(200, 90));
    amount.GetRectTransform()->SetAnchoredPosition(Vector2(50, 0));
    amount.SetColor(Platform::Ui::Color(0.25F, 0.18F, 0.12F, 1));
    amount.SetAlignment(Platform::Ui::TextAnchor::MiddleLeft);
    counter.ResourceIcon = &icon;
    counter.FlyingIconTemplate = &flying;
    counter.FlyingIconStartTransform = &start;
    counter.AmountText = &amount;
    return counter;
}

}  // namespace

// Expects `made` to run from 0 to count - 1, as the counter in Init does. One or two entries share
// the first row, and the second is then never switched on.
int ShopCollectPurchaseUIRoot::RowOf(int made, int count) {
    if (count <= 2) {
        return 0;
    }
    // Even counts split in half: with 4 entries, 0 and 1 go to the first row, 2 and 3 to the
    // second.
    if (count % 2 == 0) {
        return made < count / 2 ? 0 : 1;
    }
    // Odd counts give the first row the extra entry: with 5, 5 / 2 is 2, so 0 to 2 go to the first
    // row and 3 and 4 to the second.
    return made <= count / 2 ? 0 : 1;
}

void ShopCollectPurchaseUIRoot::RegisterTemplate() {
    // A repeated call changes nothing. The builder below captures nothing, so it depends on no
    // local state when the catalog runs it.
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            const Vector2 size(1000, 1500);
            const ShopPopupFrame frame = ShopPopupLayout::Frame(root, size);
            auto& screen = root.AddComponent<ShopCollectPurchaseUIRoot>();
            screen.SetBackground(frame.background);
            screen.SetContent(frame.content);
            auto& panel = *frame.panel;
            ShopPopupLayout::Label(panel, "Title", TitleTerm, "Your purchase", ShopPopupLayout::TitleSize,
                                   Vector2(800, 110), Vector2(0, 620));
            // Counters are 300 wide and stand 310 apart, which leaves 10 between neighbours.
            screen.EnergyResourcePresenter = &Counter(panel, "Energy", "Resources/Energy", -310);
            screen.CoinsResourcePresenter = &Counter(panel, "Coins", "Resources/Coins", 0);
            screen.GemsResourcePresenter = &Counter(panel, "Gems", "Resources/Gems", 310);
            screen.FirstItemRow = &Row(panel, "FirstItemRow", 230);
            screen.SecondItemRow = &Row(panel, "SecondItemRow", -50);

            auto& entryRect = UiFactory::CreateRect(panel, "Entry", Vector2(200, 240));
            auto& entry = entryRect.GetGameObject().AddComponent<ShopCollectPurchaseItemPresenter>();
            auto& entryIcon = UiFactory::CreateImage(entryRect, "Icon", Vector2(170, 170));
            entryIcon.GetRectTransform()->SetAnchoredPosition(Vector2(0, 30));
            entryIcon.SetPreserveAspect(true);
            auto& entryAmount = UiFactory::CreateText(entryRect, "Amount", "", 52, Vector2(200, 70));
            entryAmount.GetRectTransform()->SetAnchoredPosition(Vector2(0, -90));
            entryAmount.SetColor(Platform::Ui::Color(0.25F, 0.18F, 0.12F, 1));
            entryAmount.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
            entryAmount.GetGameObject().SetActive(false);
            entry.Icon = &entryIcon;
            entry.AmountLabel = &entryAmount;
            entry.EnergySprite = Platform::Ui::Sprite::Create("Resources/Energy");
            entry.CoinsSprite = Platform::Ui::Sprite::Create("Resources/Coins");
            entry.GemsSprite = Platform::Ui::Sprite::Create("Resources/Gems");
            // The entry in the panel is only the source for MakeEntry's clones and stays hidden
            // itself.
            entryRect.GetGameObject().SetActive(false);
            screen.ItemTemplate = &entry;

            // Glow and target share one spot but are siblings: flying copies become children of
            // the target, so scaling the glow leaves them alone.
            auto& glow = UiFactory::CreateImage(panel, "TargetGlow", Vector2(260, 260),
                                                Platform::Ui::Color(1, 0.9F, 0.5F, 0.8F),
                                                Platform::Ui::Sprite::Create("Icons/Sparkle"));
            glow.GetRectTransform()->SetAnchoredPosition(Vector2(0, -330));
            glow.SetRaycastTarget(false);
            auto& target = UiFactory::CreateRect(panel, "Target", Vector2(160, 160));
            target.SetAnchoredPosition(Vector2(0, -330));
            screen.SingleItemTargetLocationGlow = glow.GetRectTransform();
            screen.SingleItemTargetLocation = &target;
            screen.CollectButton = &ShopPopupLayout::Button(panel, "CollectButton", CollectTerm, "Collect",
                                                            Vector2(0, -590), Vector2(460, 150));
        });
}

// Clones the template into the row chosen by RowOf. Both are switched on here, because Init hides
// the rows and a clone starts as inactive as its template. Throws when that row or the template is
// unset; the clone belongs to the scene, not to the caller.
ShopCollectPurchaseItemPresenter* ShopCollectPurchaseUIRoot::MakeEntry(int made, int count) {
    Platform::Ui::HorizontalLayoutGroup* row =
        RowOf(made, count) == 0 ? FirstItemRow.Get() : SecondItemRow.Get();
    ShopCollectPurchaseItemPresenter* entryTemplate = ItemTemplate.Get();
    if (row == nullptr || entryTemplate == nullptr) {
        throw std::logic_error("ShopCollectPurchaseUIRoot needs its rows and entry template");
    }
    row->GetGameObject().SetActive(true);
    auto* entry = Platform::Engine::Object::Instantiate(*entryTemplate, &row->GetTransform());
    entry->GetGameObject().SetActive(true);
    return entry;
}

// Needs a handle, which it dereferences without a test. state_ is cleared before it is filled, so
// Idle and Hide see only the entries and flights of this showing.
void ShopCollectPurchaseUIRoot::Init() {
    const ShopCollectPurchaseUIHandle& handle = *UIHandle();
    *state_ = State{};
    // Starts at scale zero so that the tween in Idle can grow it to 1.
    if (Platform::Ui::RectTransform* glow = SingleItemTargetLocationGlow.Get()) {
        glow->SetLocalScale(Vector3(0, 0, 0));
    }
    // Counters and rows start hidden; below, only those that have something to show are switched
    // on again.
    for (auto* counter :
         {EnergyResourcePresenter.Get(), CoinsResourcePresenter.Get(), GemsResourcePresenter.Get()}) {
        if (counter != nullptr) {
            counter->GetGameObject().SetActive(false);
        }
    }
    for (auto* row : {FirstItemRow.Get(), SecondItemRow.Get()}) {
        if (row != nullptr) {
            row->GetGameObject().SetActive(false);
        }
    }
    // The total has to be known before the first entry is made, because RowOf splits by it. Energy
    // and coins without gems, plus two items, give 1 + 1 + 0 + 2 = 4, so two entries per row.
    const int count = (handle.EnergyAmountCollected > 0 ? 1 : 0) + (handle.CoinsAmountCollected > 0 ? 1 : 0) +
                      (handle.GemsAmountCollected > 0 ? 1 : 0) +
                      static_cast<int>(handle.ItemsCollected.size());
    int made = 0;
    // Makes and fills the entry of one resource, notes it in `slot` and shows its counter. An
    // amount below 1 returns before `made` grows, which keeps the positions free of gaps and in
    // line with `count`.
    const auto resource = [&](int32_t collected, AnimatedCollectingResourcePresenter* counter,
                              void (ShopCollectPurchaseItemPresenter::*setup)(int32_t),
                              Tarnwick::Common::Option<ShopCollectPurchaseItemPresenter*>& slot) {
        if (collected < 1) {
            return;
        }
        auto* entry = MakeEntry(made++, count);
        (entry->*setup)(collected);
        slot = entry;
        if (counter != nullptr) {
            counter->GetGameObject().SetActive(true);
        }
    };
    // The call order is the display order: energy, coins, gems, then the items.
    resource(handle.EnergyAmountCollected, EnergyResourcePresenter.Get(),
             &ShopCollectPurchaseItemPresenter::SetupForEnergy, state_->energy);
    resource(handle.CoinsAmountCollected, CoinsResourcePresenter.Get(),
             &ShopCollectPurchaseItemPresenter::SetupForCoins, state_->coins);
    resource(handle.GemsAmountCollected, GemsResourcePresenter.Get(),
             &ShopCollectPurchaseItemPresenter::SetupForGems, state_->gems);
    for (const auto& [item, amount] : handle.ItemsCollected) {
        auto* entry = MakeEntry(made++, count);
        // A null item was counted above, so it keeps its entry and position but is left unfilled.
        if (item) {
            entry->SetupForSingleItem(*item, amount);
        }
        state_->items.emplace_back(entry, amount);
    }
}

Task<> ShopCollectPurchaseUIRoot::Idle(CancellationToken ct) {
    // `self` tells after a wait whether the component is still there, and the shared handle keeps
    // the payout alive for the whole coroutine.
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    const std::shared_ptr<ShopCollectPurchaseUIHandle> handle = UIHandle();
    Platform::Ui::Button* collect = CollectButton.Get();
    if (collect == nullptr) {
        throw std::logic_error("ShopCollectPurchaseUIRoot needs its collect button");
    }
    struct Resource {
        Tarnwick::Common::Option<ShopCollectPurchaseItemPresenter*> entry;
        AnimatedCollectingResourcePresenter* counter;
        int32_t collected;
        int32_t before;
    };
    // Collected once, before the first wait, in the order in which the counters will play.
    const Resource resources[] = {
        {state_->energy, EnergyResourcePresenter.Get(), handle->EnergyAmountCollected,
         handle->EnergyAmountBefore},
        {state_->coins, CoinsResourcePresenter.Get(), handle->CoinsAmountCollected,
         handle->CoinsAmountBefore},
        {state_->gems, GemsResourcePresenter.Get(), handle->GemsAmountCollected, handle->GemsAmountBefore}};
    for (const auto& resource : resources) {
        // The Option acts as a range of at most one element, so a resource without an entry is
        // skipped.
        for (auto* entry : resource.entry) {
            if (resource.counter != nullptr) {
                resource.counter->SetGlobalStartLocation(entry->GetTransform().Position());
                // The collected amount goes first here, unlike in the handle's constructor: 20
                // paid out on a balance of 100 is passed as 20, 100.
                resource.counter->SetupAnimation(resource.collected, resource.before,
                                                 handle->HapticsController, handle->AudioController);
            }
        }
    }

    co_await collect->OnClickAsync(ct);
    ThrowIfDestroyed(self);
    // Not awaited, so the button shrinks while the first counter starts. The link ends the tween
    // with the button's object.
    Tw::Scale(collect->GetTransform(), 0, CollectButtonDisappearDuration)
        .SetEase(Tw::Ease::InBack)
        .SetUnscaledTime(true)
        .SetLink(collect->GetGameObject());

    std::vector<Task<>> counting;
    for (const auto& resource : resources) {
        // A resource that was not paid out is passed over without costing a delay.
        if (resource.collected < 1 || resource.counter == nullptr) {
            continue;
        }
        counting.push_back(resource.counter->PlayAnimation(ct));
        // Spaces the launches: at 0.5 seconds, three resources start at about 0, 0.5 and 1, with
        // one more wait before WhenAll.
        co_await Wait(ResourcesStaggeredLaunchDelay, ct);
        ThrowIfDestroyed(self);
    }
    co_await Platform::Async::WhenAll(counting);
    ThrowIfDestroyed(self);

    // Without items the glow stays at scale zero and no flight is stored, so Hide has nothing
    // extra to wait for.
    if (state_->items.empty()) {
        co_return;
    }
    if (Platform::Ui::RectTransform* glow = SingleItemTargetLocationGlow.Get()) {
        Tw::Scale(*glow, 1, SingleItemTargetGlowAppearDuration)
            .SetEase(Tw::Ease::OutBack)
            .SetUnscaledTime(true)
            .SetLink(glow->GetGameObject());
    }
    Platform::Ui::RectTransform* target = SingleItemTargetLocation.Get();
    for (const auto& [entry, amount] : state_->items) {
        // Without a target nothing is launched, and an amount below 1 launches nothing either. At
        // the default delays, an item of 3 units takes 3 * 0.1 + 0.3 = 0.6 seconds before the next
        // one begins.
        for (int32_t unit = 0; target != nullptr && unit < amount; ++unit) {
            if (Platform::Ui::Image* copy = entry->InstantiateIconCopy(*target)) {
                // Putting each new copy first among the target's children places it beneath the
                // copies launched earlier.
                copy->GetTransform().SetAsFirstSibling();
                // Kept rather than awaited, so copies overlap in the air; EndFlights collects the
                // tasks.
                state_->flights.push_back(Fly(*copy, ct));
            }
            co_await Wait(SingleItemStaggeredAmountLaunchDelay, ct);
            ThrowIfDestroyed(self);
        }
        co_await Wait(SingleItemStaggeredLaunchDelay, ct);
        ThrowIfDestroyed(self);
    }
}

// Builds the whole flight up front and returns its task. The copy is a child of the target, so
// local zero is the target's own position and half of the start vector is the midpoint: from (200,
// 600, 0) the icon passes (100, 300, 0), with half the duration for each leg.
Task<> ShopCollectPurchaseUIRoot::Fly(Platform::Ui::Image& copy, CancellationToken ct) {
    auto& transform = copy.GetTransform();
    const Vector3 start = transform.LocalPosition();
    const Vector3 middle(start.x / 2, start.y / 2, start.z / 2);
    const float half = SingleItemFlyDuration / 2;
    const std::shared_ptr<ShopCollectPurchaseUIHandle> handle = UIHandle();
    Tw::Sequence flight = Tw::Tweens::CreateSequence();
    flight.SetUnscaledTime(true).SetLink(copy.GetGameObject());
    // Each Join runs alongside the Append before it. The icon slows down towards the midpoint,
    // where it is largest, then speeds up and shrinks back to scale 1 on the way in.
    flight.Append(Tw::MoveLocal(transform, middle, half).SetEase(Tw::Ease::OutQuad));
    flight.Join(Tw::Scale(transform, SingleItemFlyScale, half).SetEase(Tw::Ease::OutQuad));
    flight.Append(Tw::MoveLocal(transform, Vector3(), half).SetEase(Tw::Ease::InQuad));
    flight.Join(Tw::Scale(transform, 1, half).SetEase(Tw::Ease::InQuad));
    // Runs after the second leg, at landing. Capturing the shared handle by value lets the
    // callback work without touching the screen component.
    flight.AppendCallback([handle] {
        if (handle->AudioController) {
            handle->AudioController->PlaySound(Gameplay::SoundDefinitions::SoundType::ResourceBling, 1);
        }
        if (handle->HapticsController) {
            handle->HapticsController->Play(Haptics::HapticType::SoftImpact);
        }
    });
    return Tw::ToTask(flight, std::move(ct));
}

// Waits for all stored flights before it shrinks anything, so no icon heads for a spot that has
// already vanished.
Task<> ShopCollectPurchaseUIRoot::EndFlights(CancellationToken ct) {
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    co_await Platform::Async::WhenAll(state_->flights);
    ThrowIfDestroyed(self);
    std::vector<Task<>> shrinking;
    if (Platform::Ui::RectTransform* glow = SingleItemTargetLocationGlow.Get()) {
        shrinking.push_back(Tw::ToTask(Tw::Scale(*glow, 0, SingleItemTargetGlowDisappearDuration)
                                           .SetEase(Tw::Ease::InBack)
                                           .SetUnscaledTime(true)
                                           .SetLink(glow->GetGameObject()),
                                       ct));
    }
    // The landed copies are children of the target, so scaling it to zero takes them along.
    if (Platform::Ui::RectTransform* target = SingleItemTargetLocation.Get()) {
        shrinking.push_back(Tw::ToTask(Tw::Scale(*target, 0, SingleItemTargetGlowDisappearDuration)
                                           .SetUnscaledTime(true)
                                           .SetLink(target->GetGameObject()),
                                       ct));
    }
    // Glow and target shrink together; if neither is set the list is empty.
    co_await Platform::Async::WhenAll(shrinking);
}

// The base hide is begun first, and with flights pending EndFlights is created before either is
// awaited. The two overlap, and Hide completes only when both are done.
Task<> ShopCollectPurchaseUIRoot::Hide(CancellationToken ct) {
    auto hiding = UIRootBase::Hide(ct);
    if (state_->flights.empty()) {
        co_await hiding;
        co_return;
    }
    auto ending = EndFlights(ct);
    co_await hiding;
    co_await ending;
}

}  // namespace Tarnwick::Quillmoor::Shop
