/*
 * Draws an info bar's action area from two stored values, an action and an item. SetAction stores
 * both and calls UpdateVisualization, which picks the button's look and then finds the action's
 * handler in a map. The handlers turn the item into texts and icons for Show, which fills the
 * header and the button and hides whatever has no content; the None handler hides the whole object
 * instead. A language change while the component is enabled runs the same path again from the
 * stored values. The services come through Setup, and each may be null.
 */
#include "Quillmoor/Items/ItemInfoActionPresenter.h"

#include <string>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"
#include "Quillmoor/PlayerResources/IResourceManager.h"
#include "Quillmoor/Shop/IShopManager.h"
#include "Quillmoor/UI/InfoManager.h"

namespace Tarnwick::Quillmoor::Items {

namespace {

using Board::SelectedItemActionType;
using Gameplay::Data::ItemData;
using Platform::Ui::SpritePtr;

// Serves the error log in UpdateVisualization. The switch has no default, so "?" is the result for
// a value outside the listed ones.
const char* NameOf(SelectedItemActionType action) {
    switch (action) {
        case SelectedItemActionType::None:
            return "None";
        case SelectedItemActionType::Sell:
            return "Sell";
        case SelectedItemActionType::RevertSell:
            return "RevertSell";
        case SelectedItemActionType::PopBubble:
            return "PopBubble";
        case SelectedItemActionType::PopBubbleWithAd:
            return "PopBubbleWithAd";
        case SelectedItemActionType::OpenChest:
            return "OpenChest";
        case SelectedItemActionType::SkipWithAd:
            return "SkipWithAd";
        case SelectedItemActionType::SkipWithHc:
            return "SkipWithHc";
        case SelectedItemActionType::Upgrade:
            return "Upgrade";
    }
    return "?";
}

// A null sprite is a valid result: Show then leaves the icon out and starts the button's label
// further left.
SpritePtr CoinSprite(const std::shared_ptr<Shop::IShopManager>& shop) {
    return shop ? shop->CoinSprite() : nullptr;
}

SpritePtr GemSprite(const std::shared_ptr<Shop::IShopManager>& shop) {
    return shop ? shop->GemSprite() : nullptr;
}

// Touches the object only when its state changes. Null is accepted, so an unset reference is
// skipped.
void SetShown(Platform::Engine::GameObject* object, bool shown) {
    if (object != nullptr && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

// Switches the object that the component sits on. ActionTitle refers to an object directly, which
// is why Show passes its pointer to the overload above.
template <class T>
void SetShown(const Platform::Engine::ObjectRef<T>& ref, bool shown) {
    if (auto* component = ref.Get()) {
        SetShown(&component->GetGameObject(), shown);
    }
}

}  // namespace

ItemInfoActionPresenter::ItemInfoActionPresenter() = default;
ItemInfoActionPresenter::ItemInfoActionPresenter(const ItemInfoActionPresenter& other) = default;
ItemInfoActionPresenter::~ItemInfoActionPresenter() = default;

void ItemInfoActionPresenter::Setup(
    std::shared_ptr<IItemAggregate> itemAggregate,
    std::shared_ptr<Localization::LocalizationAggregate> localizationAggregate,
    std::shared_ptr<Shop::IShopManager> shop) {
    // Nothing is redrawn here: services that arrive after an action was set take effect at the
    // next UpdateVisualization.
    itemAggregate_ = std::move(itemAggregate);
    localizationAggregate_ = std::move(localizationAggregate);
    shop_ = std::move(shop);
}

// The callback holds a bare `this`, so the subscription is kept to be disposed in OnDisable. A
// language change while disabled goes unnoticed, and the texts catch up at the next
// UpdateVisualization.
void ItemInfoActionPresenter::OnEnable() {
    *languageSubscription_ = Platform::Localization::LocalizationManager::LanguageChanged().Subscribe(
        [this] { UpdateVisualization(); });
}

void ItemInfoActionPresenter::OnDisable() {
    languageSubscription_->Dispose();
}

// Both values are stored before the redraw because the handler for the action reads the item. A
// null item is stored too, but the redraw then returns early and leaves on screen what was drawn
// before.
void ItemInfoActionPresenter::SetAction(SelectedItemActionType actionType,
                                        std::shared_ptr<ItemData> itemData) {
    actionCache = actionType;
    loadedItemData = std::move(itemData);
    UpdateVisualization();
}

// Without a button the component's own position is returned, so the caller gets a usable point
// either way.
Platform::Engine::Vector3 ItemInfoActionPresenter::GetActionButtonPosition() const {
    const auto* button = ActionButton.Get();
    return button != nullptr ? button->GetTransform().Position() : GetTransform().Position();
}

// Fills the map on the first redraw that has both values; later calls stop at the test for a
// non-empty map. An action added to the enum needs an entry here, or UpdateVisualization logs an
// error and draws no content for it.
void ItemInfoActionPresenter::BuildHandlers() {
    if (!stateHandlers->empty()) {
        return;
    }
    auto& handlers = *stateHandlers;
    const auto bind = [this](void (ItemInfoActionPresenter::*handler)(const ItemData&)) {
        return [this, handler](const ItemData& item) { (this->*handler)(item); };
    };
    handlers[SelectedItemActionType::None] = bind(&ItemInfoActionPresenter::HandleNone);
    handlers[SelectedItemActionType::Sell] = bind(&ItemInfoActionPresenter::HandleSell);
    handlers[SelectedItemActionType::RevertSell] = bind(&ItemInfoActionPresenter::HandleRevertSell);
    handlers[SelectedItemActionType::PopBubble] = bind(&ItemInfoActionPresenter::HandlePopBubble);
    // Shares the handler of SkipWithAd, since both show the waiting time and the advert icon.
    // Their looks can still differ, because Visualisations is searched by action and not by
    // handler.
    handlers[SelectedItemActionType::PopBubbleWithAd] = bind(&ItemInfoActionPresenter::HandleSkipWithAd);
    handlers[SelectedItemActionType::OpenChest] = bind(&ItemInfoActionPresenter::HandleOpenChest);
    handlers[SelectedItemActionType::SkipWithAd] = bind(&ItemInfoActionPresenter::HandleSkipWithAd);
    handlers[SelectedItemActionType::SkipWithHc] = bind(&ItemInfoActionPresenter::HandleSkipWithHc);
    handlers[SelectedItemActionType::Upgrade] = bind(&ItemInfoActionPresenter::HandleUpgrade);
}

void ItemInfoActionPresenter::UpdateVisualization() {
    if (!actionCache.HasValue() || loadedItemData == nullptr) {
        return;
    }
    // The None fallback is not reached, as an empty cache has already returned above.
    const auto action = actionCache.GetOrElse(SelectedItemActionType::None);
    // The first look listed for the action wins. If none matches, the font material and background
    // of the previous action stay in place.
    for (const auto& look : Visualisations) {
        if (look.ActionType != action) {
            continue;
        }
        if (auto* text = ActionButtonText.Get()) {
            text->SetFontSharedMaterial(look.FontMaterial);
        }
        if (auto* background = ButtonBackground.Get()) {
            background->SetSprite(look.ButtonBackground);
        }
        break;
    }
    BuildHandlers();
    const auto handler = stateHandlers->find(action);
    if (handler == stateHandlers->end()) {
        TWDebug::LogError(std::string("State visualiser handler doesn't exist for ") + NameOf(action));
        return;
    }
    handler->second(*loadedItemData);
}

// Without a localization service the term itself is shown, for example "General/Sell".
std::string ItemInfoActionPresenter::Translate(const std::string& term) const {
    return localizationAggregate_ ? localizationAggregate_->GetLocalizedStringById(term) : term;
}

std::string ItemInfoActionPresenter::WaitingTime(const ItemData& item) {
    return PlayerResources::IResourceManager::SecondsToString(item.WaitingSeconds());
}

// For a sale at 25, titleIcon is null, titleText is the translated sell term, buttonIcon is the
// coin and buttonText is "25": the header shows its text alone and the button shows both parts.
void ItemInfoActionPresenter::Show(SpritePtr titleIcon, const std::string& titleText, SpritePtr buttonIcon,
                                   const std::string& buttonText) {
    // Undoes HandleNone, which switches the whole object off.
    GetGameObject().SetActive(true);
    // Noted before the sprite is moved away, as the parameter can't be relied on afterwards.
    const bool hasTitleIcon = titleIcon != nullptr;
    if (auto* icon = ActionTitleIcon.Get()) {
        icon->SetSprite(std::move(titleIcon));
    }
    if (auto* text = ActionTitleText.Get()) {
        text->SetText(titleText);
    }
    SetShown(ActionTitleIcon, hasTitleIcon);
    SetShown(ActionTitleText, !titleText.empty());
    SetShown(ActionTitle.Get(), hasTitleIcon || !titleText.empty());

    const bool hasButtonIcon = buttonIcon != nullptr;
    if (auto* icon = ActionButtonIcon.Get()) {
        icon->SetSprite(std::move(buttonIcon));
    }
    if (auto* text = ActionButtonText.Get()) {
        text->SetText(buttonText);
        // Only the left edge moves; the y offset is read back and kept. With an icon the label
        // starts at 72, just where the icon built by ItemInfoTemplate ends (16 + 56), and without
        // one at 12.
        if (auto* rect = text->GetRectTransform()) {
            rect->SetOffsetMin(
                Platform::Engine::Vector2(hasButtonIcon ? TextBesideIcon : TextInset, rect->OffsetMin().y));
        }
    }
    SetShown(ActionButtonIcon, hasButtonIcon);
    SetShown(ActionButtonText, !buttonText.empty());
    SetShown(ActionButton, hasButtonIcon || !buttonText.empty());
}

void ItemInfoActionPresenter::HandleNone(const ItemData& /*item*/) {
    GetGameObject().SetActive(false);
}

void ItemInfoActionPresenter::HandleSell(const ItemData& item) {
    Show(nullptr, Translate("General/Sell"), CoinSprite(shop_),
         std::to_string(PlayerResources::IResourceManager::GetItemSellPrice(item, false)));
}

void ItemInfoActionPresenter::HandleRevertSell(const ItemData& /*item*/) {
    Show(nullptr, {}, nullptr, Translate("General/Undo"));
}

// The price reads "0" when there is no item aggregate, so the button still shows a label.
void ItemInfoActionPresenter::HandlePopBubble(const ItemData& item) {
    Show(nullptr, WaitingTime(item), GemSprite(shop_),
         std::to_string(itemAggregate_ ? itemAggregate_->GetBubblePrice(item) : 0));
}

// Uses the item's OpeningTime, whereas the bubble and skip handlers use WaitingSeconds.
void ItemInfoActionPresenter::HandleOpenChest(const ItemData& item) {
    Show(UI::InfoManager::clockSprite, PlayerResources::IResourceManager::SecondsToString(item.OpeningTime),
         nullptr, Translate("General/Open"));
}

// The empty label hides the button's text, leaving the advert icon alone on the button.
void ItemInfoActionPresenter::HandleSkipWithAd(const ItemData& item) {
    Show(nullptr, WaitingTime(item), UI::InfoManager::AdSprite, {});
}

void ItemInfoActionPresenter::HandleSkipWithHc(const ItemData& item) {
    Show(nullptr, WaitingTime(item), GemSprite(shop_),
         std::to_string(itemAggregate_ ? itemAggregate_->GetSpeedUpPrice(item) : 0));
}

// Fills the header only. With neither icon nor label for the button, Show hides the action button
// itself.
void ItemInfoActionPresenter::HandleUpgrade(const ItemData& /*item*/) {
    Show(nullptr, Translate("General/Upgrade"), nullptr, {});
}

}  // namespace Tarnwick::Quillmoor::Items
