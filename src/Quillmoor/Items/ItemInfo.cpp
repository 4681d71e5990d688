/*
 * Fills the info bar from one loaded item. LoadItemInfo stores the item and then sets icon, title,
 * description, star badge, action and upgrade header in turn, while LoadRevertSell puts the undo
 * action and texts into the same bar. Setup supplies the services, and since they may be null, the
 * methods test them and fall back. The loaded item and the revert flag are the shared state:
 * clicks, language changes and amount updates work from whatever was loaded last. Button and
 * language subscriptions last from OnEnable to OnDisable.
 */
#include "Quillmoor/Items/ItemInfo.h"

#include <cmath>
#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/LoopType.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/MergeRules.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Data/BackpackAttribute.h"
#include "Quillmoor/Gameplay/Data/DuplicatorAttribute.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/SpawnerBoostAttribute.h"
#include "Quillmoor/Gameplay/Data/StarLevelAttribute.h"
#include "Quillmoor/Gameplay/Data/TimeSkipAttribute.h"
#include "Quillmoor/Gameplay/Data/UnlimitedEnergyAttribute.h"
#include "Quillmoor/Gameplay/Data/UpgradeableAttribute.h"
#include "Quillmoor/Gameplay/Data/WildCardAttribute.h"
#include "Quillmoor/Gameplay/PlayerStateAggregate.h"
#include "Quillmoor/Gameplay/Settings/InfoTextSettings.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Items/IItemsController.h"
#include "Quillmoor/Items/ItemInfoActionPresenter.h"
#include "Quillmoor/Items/ItemPresenter.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Items/StarLevelPresenter.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"
#include "Quillmoor/PlayerResources/PlayerResources.h"
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"
#include "Quillmoor/UI/InfoUpgradeButtonPresenter.h"

#include <fmt/format.h>

namespace Tarnwick::Quillmoor::Items {

namespace {

using Board::MergeRules;
using Gameplay::Data::ItemData;

// Null means that the item lacks the attribute, so callers test the result before reading from it.
template <class TAttribute>
std::shared_ptr<const TAttribute> AttributeOf(const ItemData& item) {
    return MergeRules::GetAttribute<TAttribute>(&item);
}

template <class TAttribute>
bool Has(const ItemData& item) {
    return AttributeOf<TAttribute>(item) != nullptr;
}

// A snapshot of the item's board state. The defaults describe a plain item with nothing left to
// spawn.
struct Flags {
    bool bubble = false;
    bool webbed = false;
    bool boxed = false;
    int32_t itemsRemaining = 0;
};

// An item without a variables record reads as the defaults, so callers need no null test of their
// own.
Flags FlagsOf(const ItemData& item) {
    const auto& record = item.itemDataVariables;
    return record ? Flags{record->bubble, record->webbed, record->boxed, record->itemsRemaining} : Flags{};
}

void SetShown(Platform::Engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

// Switches the component's whole game object, not just the component, and does nothing when the
// reference is empty.
template <class T>
void SetShown(const Platform::Engine::ObjectRef<T>& ref, bool shown) {
    if (auto* component = ref.Get()) {
        SetShown(&component->GetGameObject(), shown);
    }
}

// Pointer placement of the upgrade tutorial: it comes from below left and back, again and again.
constexpr float kPointerPause = 0.05F;
constexpr float kPointerSeconds = 0.4F;
// Added to both axes: a pointer that rests at (100, 50) starts its move at (70, 20).
constexpr float kPointerOffset = -30;

}  // namespace

ItemInfo::ItemInfo() = default;
// The copy shares the services and the loaded item with its source, because the shared_ptr members
// copy the pointer and not the object.
ItemInfo::ItemInfo(const ItemInfo& other) = default;
ItemInfo::~ItemInfo() = default;

// InjectMethod declares each service as optional, so a null here is normal and only narrows what
// the bar can show. The container is required, as it is used to inject the action presenter.
void ItemInfo::Setup(std::shared_ptr<Platform::Async::CancellationToken> cancellationToken,
                     Platform::Di::Container& container,
                     std::shared_ptr<GameSave::IGameSaveController> /*gameSaveController*/,
                     std::shared_ptr<Gameplay::Settings::InfoTextSettings> infoTextSettings,
                     std::shared_ptr<IItemAggregate> itemAggregate,
                     std::shared_ptr<IItemsController> itemsController,
                     std::shared_ptr<IItemSettingsAggregate> itemSettingsAggregate,
                     std::shared_ptr<Localization::LocalizationAggregate> localizationAggregate,
                     std::shared_ptr<Common::PlayerStateAggregate> playerStateAggregate,
                     std::shared_ptr<Board::IItemManager> itemManager) {
    cancellationToken_ = std::move(cancellationToken);
    infoTextSettings_ = std::move(infoTextSettings);
    itemAggregate_ = std::move(itemAggregate);
    itemsController_ = std::move(itemsController);
    itemSettingsAggregate_ = std::move(itemSettingsAggregate);
    localizationAggregate_ = std::move(localizationAggregate);
    playerStateAggregate_ = std::move(playerStateAggregate);
    itemManager_ = std::move(itemManager);
    // The action presenter is looked up under the bar and gets its own dependencies here, before
    // an item is loaded into it.
    if (auto* actions = ItemInfoActionPresenter()) {
        container.Inject(*actions);
    }
}

void ItemInfo::OnEnable() {
    // The handlers capture a raw this, so they must not outlive the enabled phase. OnDisable
    // clears the same collection, which also keeps a second OnEnable from doubling each click.
    auto& subscriptions = *subscriptions_;
    if (auto* button = ItemChainInfoButton.Get()) {
        subscriptions.Add(button->OnClick().Subscribe([this] { HandleItemChainInfoButtonClick(); }));
    }
    // The title is set as finished text, so it has to be built again in the new language. The
    // description is set as a term on its Localize component instead.
    subscriptions.Add(
        Platform::Localization::LocalizationManager::LanguageChanged().Subscribe([this] { UpdateTitle(); }));
    if (auto* button = creatorCurrencyTitleButton.Get()) {
        subscriptions.Add(button->OnClick().Subscribe([this] { HandleCreatorCurrencyTitlePressed(); }));
    }
    if (auto* button = creatorCurrencyUpgradeButton.Get()) {
        subscriptions.Add(button->OnClick().Subscribe([this] { ActionButtonInvoke(); }));
    }
}

void ItemInfo::OnDisable() {
    subscriptions_->Clear();
}

// Searches the children only while the reference is empty and keeps what it finds. The result can
// still be null, which callers test. The method hides the class of the same name inside ItemInfo,
// hence the Items:: qualifier on the type.
Items::ItemInfoActionPresenter* ItemInfo::ItemInfoActionPresenter() {
    if (itemInfoActionPresenter.Get() == nullptr) {
        itemInfoActionPresenter =
            GetGameObject().GetComponentInChildren<Items::ItemInfoActionPresenter>(true);
    }
    return itemInfoActionPresenter.Get();
}

// Gives an empty string without a localization service; UpdateTitle relies on that to fall back to
// the type name.
std::string ItemInfo::Translate(const std::string& term) const {
    return localizationAggregate_ ? localizationAggregate_->GetLocalizedStringById(term) : std::string();
}

// Without a board no item counts as max level, so the texts for lower levels are chosen.
bool ItemInfo::IsMaxLevel(const ItemData& itemData) const {
    return itemManager_ && itemManager_->IsMaxLevelItem(itemData);
}

// A null item leaves the bar as it was. The steps below read loadedItem and the revert flag, so
// both are set before the first update.
void ItemInfo::LoadItemInfo(std::shared_ptr<ItemData> itemData) {
    if (itemData == nullptr) {
        return;
    }
    loadedItem = std::move(itemData);
    // Must be cleared before UpdateTitle, which would otherwise keep showing the undo title over
    // the new item.
    revertSellShown_ = false;
    const auto& item = *loadedItem;
    const auto action =
        itemAggregate_ ? itemAggregate_->ResolveActionType(item).first : Board::SelectedItemActionType::None;
    const bool isMaxLevel = IsMaxLevel(item);
    const bool boxed = FlagsOf(item).boxed;
    const bool backpack = Has<Gameplay::Data::BackpackAttribute>(item);

    UpdateIcon(item);
    UpdateTitle();
    UpdateDescription(item, isMaxLevel);
    SetShown(ItemChainInfoButton, !boxed && !backpack);
    auto* actions = ItemInfoActionPresenter();
    // This has to come before the ActiveSelf test below: a backpack switches the action area off
    // here, and SetAction is then skipped for it.
    SetShown(actions != nullptr ? &actions->GetGameObject() : nullptr, !backpack);
    if (auto* star = StarLevel.Get()) {
        const auto starLevel = item.StarLevelAttribute();
        if (starLevel.HasValue()) {
            star->SetupWithLevel(starLevel.GetOrElse({}).StarLevel, isMaxLevel);
        } else {
            star->SetupHidden();
        }
    }
    if (actions != nullptr && actions->GetGameObject().ActiveSelf()) {
        actions->SetAction(action, loadedItem);
    }
    SetHeaderCreatorCurrency(item);
}

// Replaces only the action, title and description. The icon, chain button, star badge and upgrade
// header keep what the last LoadItemInfo gave them.
void ItemInfo::LoadRevertSell(std::shared_ptr<ItemData> itemData) {
    loadedItem = std::move(itemData);
    // Set before UpdateTitle, which picks the undo title by this flag; the next LoadItemInfo with
    // an item clears it.
    revertSellShown_ = true;
    if (auto* actions = ItemInfoActionPresenter()) {
        actions->SetAction(Board::SelectedItemActionType::RevertSell, loadedItem);
    }
    UpdateTitle();
    SetDescriptionTerm(std::string(InfoTermPrefix) + "RevertInfo");
}

void ItemInfo::ActionButtonInvoke() {
    if (itemManager_) {
        itemManager_->InfoAction();
    }
    // loadedItem is read after the action has run, so an item loaded during the action is the one
    // shown. The reload also picks up state that the action changed and ends the undo display.
    LoadItemInfo(loadedItem);
}

void ItemInfo::HandleItemChainInfoButtonClick() {
    if (!itemsController_ || loadedItem == nullptr) {
        return;
    }
    // Without an injected token the popup runs with one that is never cancelled. The click handler
    // cannot wait, so the task is started and let go.
    const auto token = cancellationToken_ ? *cancellationToken_ : Platform::Async::CancellationToken::None();
    Platform::Async::Forget(itemsController_->ShowItemInfoPopup(loadedItem, token));
}

void ItemInfo::UpdateIcon(const ItemData& itemData) {
    auto* icon = ItemIcon.Get();
    if (icon == nullptr) {
        return;
    }
    Platform::Ui::SpritePtr sprite;
    // This path reads the board's selected cell and not itemData, so the loaded item has to be the
    // selected one for the picture to match. A missing link in the chain from cell to image leaves
    // the sprite null.
    if (FlagsOf(itemData).boxed) {
        // The bar repeats the box the cell shows.
        const auto* cell = itemManager_ ? itemManager_->SelectedItem() : nullptr;
        const auto* icons =
            cell != nullptr && cell->Presenter != nullptr ? cell->Presenter->GetIconParent() : nullptr;
        const auto* boxImage = icons != nullptr
                                   ? icons->GetGameObject().GetComponentInChildren<Platform::Ui::Image>(true)
                                   : nullptr;
        sprite = boxImage != nullptr ? boxImage->GetSprite() : nullptr;
    } else {
        // Looked up on first need and then kept; while the game context has none, the next update
        // asks again.
        if (!itemCatalog) {
            itemCatalog = ItemSpriteCatalog::OfGameContext();
        }
        if (itemCatalog) {
            sprite = itemCatalog->Resolve(itemData.GetId()).GetOrElse(nullptr);
        }
    }
    icon->SetSprite(sprite);
    // With no sprite the image is turned off, and the next item that has one turns it on again.
    icon->SetEnabled(sprite != nullptr);
}

// The cases run from most to least special: the undo title, then the box title, then the item's
// own name. A boxed item returns early, so its name and level do not show.
void ItemInfo::UpdateTitle() {
    auto* title = titleText.Get();
    if (title == nullptr || loadedItem == nullptr) {
        return;
    }
    if (revertSellShown_) {
        title->SetText(Translate(std::string(InfoTermPrefix) + "RevertTitle"));
        return;
    }
    const auto& item = *loadedItem;
    if (FlagsOf(item).boxed) {
        title->SetText(Translate("Items/DustyBox/Name"));
        return;
    }
    std::string name = Translate(Localization::LocalizationAggregate::GetItemNameTID(&item));
    if (name.empty()) {
        name = ItemData::GetTypeNameInUpper(item.Type());
    }
    const bool chain =
        itemSettingsAggregate_ && itemSettingsAggregate_->HasItemMultipleItemsInChain(item.GetId());
    // The level is added only for an item whose chain has several items. With the name "Hammer",
    // the word "Level" and level 3 the title is "Hammer Level 3"; a single item shows just
    // "Hammer".
    title->SetText(chain ? fmt::format("{0} {1} {2}", name, Translate("General/Level"), item.Level()) : name);
}

// The first match wins, so the order of the tests is the priority. Attributes come before board
// state: a duplicator in a bubble reads "Duplicator" and not "BubbleGeneric". A new case has to
// stand above every broader one that would also match it.
std::string ItemInfo::DescriptionKey(const ItemData& item, bool isMaxLevel,
                                     const Board::IItemManager* board) {
    const auto pick = [isMaxLevel](const char* max, const char* normal) {
        return std::string(isMaxLevel ? max : normal);
    };
    const Flags flags = FlagsOf(item);
    if (Has<Gameplay::Data::DuplicatorAttribute>(item)) {
        return pick("DuplicatorMax", "Duplicator");
    }
    if (Has<Gameplay::Data::WildCardAttribute>(item)) {
        return pick("WildCardMax", "WildCard");
    }
    if (Has<Gameplay::Data::TimeSkipAttribute>(item)) {
        return pick("TimeSkipMax", "TimeSkip");
    }
    if (Has<Gameplay::Data::BackpackAttribute>(item)) {
        return "Backpack";
    }
    if (Has<Gameplay::Data::SpawnerBoostAttribute>(item)) {
        return pick("SpawnerBoosterMax", "SpawnerBooster");
    }
    // With 0 seconds the item gives no energy time yet and is described as a part, whatever its
    // level.
    if (const auto unlimited = AttributeOf<Gameplay::Data::UnlimitedEnergyAttribute>(item)) {
        return unlimited->SecondsOfUnlimitedEnergy > 0 ? pick("UnlimitedEnergyMax", "UnlimitedEnergy")
                                                       : std::string("UnlimitedEnergyPart");
    }
    // Has to precede the plain item test, which does not look at the bubble flag and would give
    // "Normal".
    if (flags.bubble) {
        return "BubbleGeneric";
    }
    // Past this test the item is webbed, boxed, a spawner, a chest, a consumable or a collectable.
    if (!flags.webbed && !flags.boxed && !item.IsSpawner() && !item.IsChest() && !item.Consumable &&
        !item.Collectable) {
        return pick("NormalMax", "Normal");
    }
    if (item.UnOpenedChest()) {
        return "ClosedChest";
    }
    // A wait below 1 counts as over, and the item falls through to the later texts. The ad text
    // needs a board that allows it; with a null board the gems text is used.
    if (item.WaitingSeconds() >= 1) {
        if (board != nullptr && board->CanSpeedupWithAd(item)) {
            return "SpawnerEmptyAd";
        }
        return item.IsChest() ? "ChestOpeningGems" : "SpawnerEmptyGems";
    }
    if (item.Collectable) {
        return pick("CollectableMax", "Collectable");
    }
    if (flags.boxed) {
        return "Boxed";
    }
    if (flags.webbed) {
        return "Webbed";
    }
    // An item with nothing left to spawn and no wait gets no description. The empty key makes
    // UpdateDescription clear the text.
    if (flags.itemsRemaining < 1) {
        return {};
    }
    if (item.AutoSpawner) {
        return "AutoSpawnItems";
    }
    return pick("SpawnItemsMax", "SpawnItems");
}

void ItemInfo::SetDescriptionTerm(const std::string& term) {
    auto* description = descriptionText.Get();
    if (description == nullptr) {
        return;
    }
    description->SetTerm(term);
    if (term.empty()) {
        // No term: nothing is localised into the text, so it is cleared here.
        if (auto* text = description->GetGameObject().GetComponent<Platform::Ui::Text>()) {
            text->SetText({});
        }
    }
}

void ItemInfo::UpdateDescription(const ItemData& item, bool isMaxLevel) {
    const std::string key = DescriptionKey(item, isMaxLevel, itemManager_.get());
    // An empty key must stay empty, since the bare prefix would count as a term and the old text
    // would not be cleared. "NormalMax" becomes "InfoTexts/ItemInfos/NormalMax".
    SetDescriptionTerm(key.empty() ? std::string() : std::string(InfoTermPrefix) + key);
    auto* description = descriptionText.Get();
    if (description == nullptr) {
        return;
    }
    // The parameters sit on the same object as the Localize component, and the component that
    // holds them is added on first use.
    auto& parameters =
        description->GetGameObject().GetOrAddComponent<Platform::Localization::LocalizationParamsManager>();
    if (const auto duplicator = AttributeOf<Gameplay::Data::DuplicatorAttribute>(item)) {
        parameters.SetParameterValue(std::string(LevelId), std::to_string(duplicator->TargetMaxLevel), false);
    }
    if (const auto wildCard = AttributeOf<Gameplay::Data::WildCardAttribute>(item)) {
        parameters.SetParameterValue(std::string(LevelId), std::to_string(wildCard->TargetMaxLevel), false);
    }
    if (const auto unlimited = AttributeOf<Gameplay::Data::UnlimitedEnergyAttribute>(item)) {
        parameters.SetParameterValue(std::string(UnlimitedEnergySecondsId),
                                     std::to_string(unlimited->SecondsOfUnlimitedEnergy), false);
    }
    parameters.SetParameterValue(std::string(CollectableAmountId), std::to_string(item.ItemCount()), false);
}

// Shown only when the item is upgradeable, upgrading is unlocked and the item is not in a bubble.
// Otherwise header and button are both hidden, so nothing remains from the item before.
void ItemInfo::SetHeaderCreatorCurrency(const ItemData& item) {
    const auto upgrade = AttributeOf<Gameplay::Data::UpgradeableAttribute>(item);
    auto* button = UpgradeButtonPresenter.Get();
    const bool shown = upgrade != nullptr && playerStateAggregate_ &&
                       playerStateAggregate_->IsUpgradingUnlocked() && !FlagsOf(item).bubble;
    if (!shown) {
        SetShown(creatorCurrencyResourcePresenter, false);
        SetShown(button != nullptr ? &button->GetGameObject() : nullptr, false);
        return;
    }
    const auto resources = playerStateAggregate_->GetPlayerResources();
    // Player resources that are not available count as an amount of 0.
    const int32_t amount =
        resources.HasValue()
            ? resources.GetOrElse(Common::PlayerResources()).GetResource(upgrade->ResourceIdentifier)
            : 0;
    if (auto* header = creatorCurrencyResourcePresenter.Get()) {
        header->LoadResource(upgrade->ResourceIdentifier, amount);
        header->GetGameObject().SetActive(true);
    }
    if (button != nullptr) {
        button->SetContext(upgrade->ResourceIdentifier, upgrade->ResourceCost, amount, upgrade->ResourceCost);
        // A spawner with 0 items remaining hides the button while the header stays; with 3
        // remaining both show. Other items keep the button whatever their count.
        button->GetGameObject().SetActive(!(item.IsSpawner() && FlagsOf(item).itemsRemaining < 1));
    }
}

// Changes only what is displayed, not the player's resources. The button gets the same amount as
// the header, so the two agree while a count is running. Visibility stays as
// SetHeaderCreatorCurrency left it.
void ItemInfo::SetHeaderCreatorCurrencyAmount(int32_t amount) {
    if (auto* header = creatorCurrencyResourcePresenter.Get()) {
        header->SetText(std::to_string(amount));
    }
    const auto upgrade =
        loadedItem != nullptr ? AttributeOf<Gameplay::Data::UpgradeableAttribute>(*loadedItem) : nullptr;
    if (auto* button = UpgradeButtonPresenter.Get(); button != nullptr && upgrade != nullptr) {
        button->SetContext(upgrade->ResourceIdentifier, upgrade->ResourceCost, amount, upgrade->ResourceCost);
    }
}

Platform::Async::Task<> ItemInfo::SetHeaderCreatorCurrencyAmountAsync(int32_t startAmount,
                                                                      int32_t targetAmount, float duration,
                                                                      Platform::Async::CancellationToken ct) {
    // The getter, the setter and the update callback share this value, so it lives on the heap for
    // as long as one of them does. A value of 12.5 shows as 12 and 13.5 as 14.
    auto value = std::make_shared<float>(static_cast<float>(startAmount));
    auto tween =
        Platform::Tween::Tweens::To([value] { return *value; }, [value](float next) { *value = next; },
                                    static_cast<float>(targetAmount), duration);
    // Halves go to the even neighbour, as the count's rounding does everywhere.
    tween.OnUpdate(
        [this, value] { SetHeaderCreatorCurrencyAmount(static_cast<int32_t>(std::nearbyint(*value))); });
    // The update callback uses a raw this, so the tween is tied to the bar's own game object.
    tween.SetLink(GetGameObject());
    co_await Platform::Tween::ToTask(tween, ct);
}

Platform::Async::Task<> ItemInfo::ShowCreatorMaterialUpgradeTutorial(Platform::Async::CancellationToken ct) {
    auto* pointer = ActionButtonTutorialPointer.Get();
    auto* chainButton = ItemChainInfoButton.Get();
    auto* upgradeButton = creatorCurrencyUpgradeButton.Get();
    // Leaves before anything is changed, so there is nothing to undo on this path.
    if (pointer == nullptr || upgradeButton == nullptr) {
        co_return;
    }
    pointer->GetGameObject().SetActive(true);
    if (chainButton != nullptr) {
        chainButton->SetEnabled(false);
    }
    Platform::Tween::Sequence sequence = Platform::Tween::Tweens::CreateSequence();
    if (auto* rect = pointer->GetGameObject().GetComponent<Platform::Ui::RectTransform>()) {
        const auto rest = rect->AnchoredPosition();
        // The pointer is moved away first so that the tween can bring it back to its resting
        // place. One pass takes 0.05 + 0.4 = 0.45 seconds.
        rect->SetAnchoredPosition(rest + Platform::Engine::Vector2(kPointerOffset, kPointerOffset));
        sequence.AppendInterval(kPointerPause);
        sequence.Append(
            Platform::Tween::AnchorPos(*rect, rest, kPointerSeconds).SetEase(Platform::Tween::Ease::InQuad));
        // The loop count of -1 repeats without end, so the sequence stops only through Cleanup or
        // with the pointer's object.
        sequence.SetLoops(-1, Platform::Tween::LoopType::Yoyo).SetLink(pointer->GetGameObject());
    }
    // Ends the tutorial whichever way the wait ends, a click, a cancel or a fault.
    struct Cleanup {
        Platform::Tween::Sequence sequence;
        // References instead of raw pointers, because the objects can be destroyed during the
        // wait; the destructor asks each again before touching it.
        Platform::Engine::ObjectRef<Platform::Ui::Image> pointer;
        Platform::Engine::ObjectRef<Platform::Ui::Button> chainButton;
        ~Cleanup() {
            sequence.Kill();
            if (auto* button = chainButton.Get()) {
                button->SetEnabled(true);
            }
            if (auto* shown = pointer.Get()) {
                shown->GetGameObject().SetActive(false);
            }
        }
    } cleanup{sequence, pointer, chainButton};
    // cleanup already exists at this point, so leaving the wait by return or exception runs its
    // destructor.
    co_await upgradeButton->OnClickAsync(ct);
}

Platform::Engine::Transform* ItemInfo::CreatorCurrencyResourceTextTransform() const {
    auto* header = creatorCurrencyResourcePresenter.Get();
    return header != nullptr ? &header->GetTransform() : nullptr;
}

// Gives the header's one transform, the same as for the text, and null without a header.
Platform::Engine::Transform* ItemInfo::CreatorCurrencyResourceIconTransform() const {
    return CreatorCurrencyResourceTextTransform();
}

// Collectables qualify at any level and chests only below max level, whatever they still hold.
// Anything else needs items remaining: 1 is enough, 0 is not.
bool ItemInfo::ShouldAppendWithMergeInstruction(const ItemData& itemData) const {
    if (itemData.Collectable) {
        return true;
    }
    if (itemData.IsChest()) {
        return !IsMaxLevel(itemData);
    }
    return FlagsOf(itemData).itemsRemaining > 0;
}

// Empty without the text settings. Without a board the merge instruction is given, since
// IsMaxLevel is then false.
std::string ItemInfo::GetMergeInstruction(const ItemData& itemData) const {
    if (!infoTextSettings_) {
        return {};
    }
    return IsMaxLevel(itemData) ? infoTextSettings_->NormalItemMax : infoTextSettings_->MergeInstruction;
}

}  // namespace Tarnwick::Quillmoor::Items
