/*
 * Builds the shop card of a bundle, fills it from the bundle's configuration and carries out a
 * purchase from its button. Inject has to run before Setup, which finds the bundle's model, then
 * its configuration, and passes that to UpdateCard. WaitForPurchaseAttempt is a coroutine that
 * waits for a tap and buys the unit that Setup stored. The card can be destroyed during that wait,
 * so the coroutine checks for it before reading the shared services.
 */
#include "Quillmoor/Bundle/UI/BundlePresenter.h"

#include <string>
#include <utility>
#include <vector>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Bundle/Data/IShopSaveBundle.h"
#include "Quillmoor/Bundle/IBundleController.h"
#include "Quillmoor/Bundle/IBundleDataConfig.h"
#include "Quillmoor/Bundle/UI/BundleItemPresenter.h"
#include "Quillmoor/Bundle/UI/BundleView.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Shop/IShopManager.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Shop/ShopPurchaseResult.h"
#include "Quillmoor/Shop/UI/ShopUnitViewResult.h"
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"
#include "Quillmoor/UI/Common/Skin.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"
#include "Quillmoor/UI/IInfoManager.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlock.h"

namespace Tarnwick::Quillmoor::Bundle {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

const Color Ink(0.30F, 0.12F, 0.20F, 1);

// Turns a null pointer into an empty option, so a present option holds a real object and
// GetOrElse(nullptr) is the one test for a missing service.
template <class T>
Tarnwick::Common::Option<std::shared_ptr<T>> Keep(std::shared_ptr<T> value) {
    return value ? Tarnwick::Common::Option<std::shared_ptr<T>>(std::move(value))
                 : Tarnwick::Common::Option<std::shared_ptr<T>>();
}

// Released however the purchase ends.
struct BlockGuard {
    // Stays null when there is no block controller, and the destructor then does nothing.
    std::shared_ptr<UIBlock::UIBlock> block;
    BlockGuard() = default;
    // Two copies would dispose of the same block twice.
    BlockGuard(const BlockGuard&) = delete;
    BlockGuard& operator=(const BlockGuard&) = delete;
    ~BlockGuard() {
        if (block) {
            block->Dispose();
        }
    }
};

Platform::Ui::Text& Label(Platform::Engine::Transform& parent, const std::string& name, int size, Vector2 box,
                          Vector2 at,
                          Platform::Ui::TextAnchor anchor = Platform::Ui::TextAnchor::MiddleCenter) {
    auto& label = UiFactory::CreateLabel(parent, name, size, box, at, Ink, anchor);
    // Text lies over other parts of the card and must not catch their taps.
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace

Platform::Engine::GameObject& BundlePresenter::BuildTemplate(Platform::Engine::Transform& parent,
                                                             const std::string& name) {
    auto& card =
        UiFactory::CreateImage(parent, name, CardSize, Color::White(),
                               Platform::Ui::Sprite::Create("UI/Builtin/Rounded", Vector2(96, 96),
                                                            Platform::Ui::SpriteBorder{32, 32, 32, 32}));
    // Slicing keeps the 32 wide borders of the sprite undistorted while its middle stretches to
    // the card's size.
    card.SetType(Platform::Ui::Image::Type::Sliced);
    card.SetRaycastTarget(false);
    auto& view = card.GetGameObject().AddComponent<BundlePresenter>();
    Platform::Engine::Transform& inside = card.GetTransform();

    auto& character = UiFactory::CreateImage(inside, "Character", Vector2(250, 390), Color::White(), nullptr);
    // Measured from the card's centre, the character spans -470 to -220, clear of the title and
    // the tray, which both start at -190. Lower down, the value and the timer end at 130 and the
    // purchase button starts at 145.
    character.GetRectTransform()->SetAnchoredPosition(Vector2(-345, 0));
    character.SetPreserveAspect(true);
    character.SetRaycastTarget(false);
    view.CharacterImageComponent = &character;

    auto& title = Label(inside, "Title", 52, Vector2(640, 70), Vector2(130, 160));
    // A starting term only; UpdateCard sets the one of the bundle shown.
    view.TitleTextCopmonent = &Platform::Localization::Localize::AttachTo(title, "Bundle/bundle_t1/Name");

    auto& tray = BundleView::BuildItemRow(*card.GetRectTransform(), "ItemTray", Vector2(640, 150),
                                          Vector2(130, 60), 24);
    view.ItemTray = &tray;
    // The entry template hangs under the card and not under the tray, because UpdateCard destroys
    // everything in the tray.
    view.ItemTemplate = &BundleItemPresenter::BuildTemplate(*card.GetRectTransform(), Vector2(150, 150), 36);

    auto& value = Label(inside, "Value", 48, Vector2(300, 64), Vector2(-20, -70));
    // Has to sit on the same object as the Localize component, where UpdateCard looks for it to
    // set AMOUNT.
    value.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
    view.ValuePercentageTextComponent =
        &Platform::Localization::Localize::AttachTo(value, "Bundle/Advert/Value");

    auto& timer = Label(inside, "Timer", 38, Vector2(300, 56), Vector2(-20, -140));
    view.DeadlinePresenter = &BundleView::AttachCountdown(timer);

    auto& buy = UiFactory::CreateButton(inside, "PurchaseButton", "", Vector2(300, 130));
    buy.GetRectTransform()->SetAnchoredPosition(Vector2(295, -105));
    // The search includes inactive objects. If the button has no text, PriceTextComponent stays
    // unset and UpdateCard leaves the price out.
    if (auto* price = buy.GetGameObject().GetComponentInChildren<Platform::Ui::Text>(true)) {
        price->GetGameObject().SetName("Price");
        price->SetFontSize(52);
        view.PriceTextComponent = price;
    }
    view.PurchaseButton = &buy;
    return card.GetGameObject();
}

void BundlePresenter::Inject(std::shared_ptr<IBundleController> bundleController,
                             std::shared_ptr<Shop::ShopAggregate> shopAggregate,
                             std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
                             std::shared_ptr<UI::SpriteCatalog> bundleSpriteCatalog,
                             std::shared_ptr<UI::SpriteCatalog> resourceSpriteCatalog,
                             std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
                             std::shared_ptr<Shop::IShopManager> shopManager,
                             std::shared_ptr<UI::IInfoManager> mainScreen) {
    Services& s = *services_;
    s.bundleController = std::move(bundleController);
    s.shopAggregate = std::move(shopAggregate);
    s.itemSettingsAggregate = std::move(itemSettingsAggregate);
    s.bundleSpriteCatalog = std::move(bundleSpriteCatalog);
    s.resourceSpriteCatalog = std::move(resourceSpriteCatalog);
    // These two are kept as options; the other services stay plain pointers and are tested for
    // null where they are used.
    s.uiBlockController = Keep(std::move(uiBlockController));
    s.shopManager = Keep(std::move(shopManager));
    s.mainScreen = std::move(mainScreen);
}

void BundlePresenter::InjectDependencies(Platform::Di::Container& container) {
    // Both sprite catalogs have the same type, so only the id tells them apart: the first supplies
    // the character's picture, the second the resource icons. Swapping them would still compile.
    Inject(container.TryResolve<IBundleController>(), container.TryResolve<Shop::ShopAggregate>(),
           container.TryResolve<Items::IItemSettingsAggregate>(),
           container.TryResolveId<UI::SpriteCatalog>(UI::SpriteCatalogInstaller::BundleOfferSpriteCatalog),
           container.TryResolveId<UI::SpriteCatalog>(UI::SpriteCatalogInstaller::ResourceSpriteCatalog),
           container.TryResolve<UIBlock::IUIBlockController>(), container.TryResolve<Shop::IShopManager>(),
           container.TryResolve<UI::IInfoManager>());
}

void BundlePresenter::Setup(std::shared_ptr<Shop::ShopDataVariables> shopData) {
    Services& s = *services_;
    // Stored before the checks below, so the purchase knows its unit even when no model or
    // configuration is found. The pointer is copied, not moved, because it is read again further
    // down.
    s.shopData = Keep(shopData);
    // Cleared first, so that an early return does not leave the previous bundle's configuration
    // behind.
    s.bundleConfig = {};
    if (!shopData || !s.bundleController) {
        return;
    }
    // Two lookups are needed: the unit's bundle id finds the model, and the model's identifier
    // finds the configuration. If either fails, the card's visuals stay as they were.
    const auto model =
        s.bundleController->GetModel(shopData->bundleId.GetOrElse(std::string())).GetOrElse(nullptr);
    if (!model) {
        return;
    }
    s.bundleConfig = s.bundleController->GetConfigById(model->Identifier());
    const auto config = s.bundleConfig.GetOrElse(nullptr);
    if (!config) {
        return;
    }
    UpdateCard(*config);
    if (auto* countdown = DeadlinePresenter.Get()) {
        // A model without an end time gets the earliest date, a deadline long past, instead of
        // keeping the one from an earlier Setup.
        countdown->SetDeadline(model->EndTime().GetOrElse(Platform::DateTime::MinValue()));
    }
    // Inactive children are included, so a skin that is hidden now already has the right character
    // when it is shown.
    for (Skin* skin : GetGameObject().GetComponentsInChildren<Skin>(true)) {
        skin->SetGraphic(config->CharacterName());
    }
}

// Each part of the card is guarded on its own, so a missing component or service leaves out that
// part and the rest is still filled.
void BundlePresenter::UpdateCard(const IBundleDataConfig& bundleConfig) {
    const Services& s = *services_;
    if (auto* tray = ItemTray.Get()) {
        // The children are collected before any is destroyed, so that removal cannot shift the
        // indexes during the walk.
        std::vector<Platform::Engine::GameObject*> children;
        for (int index = 0; index < tray->GetTransform().ChildCount(); ++index) {
            children.push_back(&tray->GetTransform().GetChild(index)->GetGameObject());
        }
        for (auto* child : children) {
            Platform::Engine::Object::Destroy(child);
        }
        if (auto* itemTemplate = ItemTemplate.Get()) {
            const auto items = s.itemSettingsAggregate;
            // Holds its own reference to the item settings. It gives null both for an unknown id
            // and when there are no settings at all.
            const BundleView::ItemLookup itemOf = [items](std::string_view id) {
                return items ? std::shared_ptr<const Gameplay::Data::ItemData>(
                                   items->GetItemSettings(id).GetOrElse(nullptr))
                             : nullptr;
            };
            for (const auto& reward : bundleConfig.Resources()) {
                BundleView::CreateItemEntry(*itemTemplate, *tray, reward, itemOf, s.resourceSpriteCatalog,
                                            s.mainScreen.get());
            }
        }
    }
    if (auto* value = ValuePercentageTextComponent.Get()) {
        // The card keeps its label even at 0, unlike the advert.
        if (auto* params =
                value->GetGameObject().GetComponent<Platform::Localization::LocalizationParamsManager>()) {
            params->SetParameterValue("AMOUNT", std::to_string(bundleConfig.ValueInPercentages()), true);
        }
    }
    if (auto* title = TitleTextCopmonent.Get()) {
        // The id "bundle_t1" gives "Bundle/bundle_t1/Name". The term and the price go by GetId,
        // while the character's sprite goes by Identifier, so keep each where it stands.
        title->SetTerm("Bundle/" + bundleConfig.GetId() + "/Name");
    }
    if (auto* character = CharacterImageComponent.Get(); character != nullptr && s.bundleSpriteCatalog) {
        Platform::Ui::SpritePtr sprite;
        // If the catalog has no sprite for this bundle, the image keeps what it already shows.
        if (s.bundleSpriteCatalog->TryResolve(bundleConfig.Identifier(), sprite)) {
            character->SetSprite(sprite);
        }
    }
    if (auto* price = PriceTextComponent.Get(); price != nullptr && s.shopAggregate) {
        price->SetText(s.shopAggregate->GetLocalizedBundleCost(bundleConfig.GetId()));
    }
}

Platform::Async::Task<Shop::ShopUnitViewResult> BundlePresenter::WaitForPurchaseAttempt(
    Platform::Async::CancellationToken ct) {
    // Taken before the first wait: the card may be destroyed while the coroutine is suspended, and
    // this reference can tell, where the plain this pointer cannot.
    const Platform::Engine::ObjectRef<BundlePresenter> view(this);
    auto* button = PurchaseButton.Get();
    if (button == nullptr) {
        // Without a button there can be no tap, so the task stays pending until it is cancelled.
        // The throw then makes it end as a cancellation and not as a failed purchase.
        co_await Platform::Async::WaitUntilCanceled(ct);
        throw Platform::Async::OperationCanceledException();
    }
    auto press = button->OnClickAsync(ct);
    co_await press;
    BundlePresenter* self = view.Get();
    // A card that went away during the wait counts as a cancellation. From here on, members are
    // reached through self.
    if (self == nullptr) {
        throw Platform::Async::OperationCanceledException();
    }
    const Services& s = *self->services_;
    // Blocking starts only after the tap, since the button must be reachable until then. The guard
    // lives in the coroutine, so input is released on every way out: a result, a missing service,
    // or an exception from the purchase.
    BlockGuard block;
    if (const auto blocks = s.uiBlockController.GetOrElse(nullptr)) {
        block.block = blocks->SetState(UIBlock::UIBlockState::Blocked, BlockName);
    }
    // Local copies of the shared pointers keep the manager and the unit alive through the
    // purchase, even if the card is destroyed or Setup stores another unit meanwhile.
    const auto manager = s.shopManager.GetOrElse(nullptr);
    const auto unit = s.shopData.GetOrElse(nullptr);
    if (!manager || !unit) {
        TWDebug::LogWarning("BundlePresenter is not setup.");
        // A card that is not set up still uses up the tap and returns the empty result, so the
        // caller has to call again to wait for another one.
        co_return Shop::ShopUnitViewResult();
    }
    auto buying = manager->Buy(unit, ct);
    const Shop::ShopPurchaseResult result = co_await buying;
    // Only locals are read after the purchase, so the card need not exist any more. Every outcome
    // other than Success gives the same empty result, and the caller cannot tell them apart.
    co_return result == Shop::ShopPurchaseResult::Success ? Shop::ShopUnitViewResult(unit)
                                                          : Shop::ShopUnitViewResult();
}

// Reaches the same skins as Setup, inactive ones included; a later Setup sets their graphic by the
// character's name again.
void BundlePresenter::NextSkin() {
    for (Skin* skin : GetGameObject().GetComponentsInChildren<Skin>(true)) {
        skin->SetNextSkin();
    }
}

}  // namespace Tarnwick::Quillmoor::Bundle
