/*
 * Keeps waiting gifts as item ids in the player's save and moves them from there to the board. The
 * service holds no gift state of its own: each call reads the save through the board, and changes
 * go through commands given to the save controller. The AddToGifts overloads all end in the one
 * taking a definition, which queues the id. CollectGift takes the last id, places the item and
 * then removes the id. The holder is a view of the save, so it is redrawn only after the save has
 * changed.
 */
#include "Quillmoor/Board/GiftBoxService.h"

#include <exception>
#include <string>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/Board/MergeRules.h"
#include "Quillmoor/GameSave/Commands/GiftBox/AddGiftCommand.h"
#include "Quillmoor/GameSave/Commands/GiftBox/CollectGiftCommand.h"
#include "Quillmoor/GameSave/IReadOnlyGiftBoxSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Gameplay/Data/BackpackAttribute.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorial.h"
#include "Quillmoor/Gifts/GiftHolderPresenter.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/UI/IInfoManager.h"

#include <fmt/format.h>

namespace Tarnwick::Quillmoor::Board {

namespace {

using Gameplay::Data::ItemData;
constexpr const char* kGiftIconName = "GiftIcon";

// Stands in for the id list when there is no save. Being static, it can be returned by reference.
const std::vector<std::string>& NoIds() {
    static const std::vector<std::string> empty;
    return empty;
}

}  // namespace

// Null means either no catalogue or an unknown id, and callers treat both alike. The cast drops
// const but still shares ownership with the catalogue's pointer, so a change made through the
// result would reach that same object.
GiftBoxService::ItemDataPtr GiftBoxService::Lookup(std::string_view itemId) const {
    const auto& items = board_.Services().itemSettingsAggregate;
    if (!items) {
        return nullptr;
    }
    return std::const_pointer_cast<ItemData>(items->GetItemSettings(itemId).GetOrElse(nullptr));
}

Tarnwick::Common::Option<std::shared_ptr<const GameSave::IReadOnlyGiftBoxSave>> GiftBoxService::GiftBoxSave()
    const {
    const auto save = board_.PlayerSave();
    if (!save) {
        return {};
    }
    return save->GiftBoxSave();
}

// Can hold fewer entries than GiftsCount reports: with two ids queued and one unknown, this gives
// one gift while the count stays 2. If every id is unknown, the result is a present but empty
// list, not none.
Tarnwick::Common::Option<std::vector<GiftBoxService::ItemDataPtr>> GiftBoxService::Gifts() const {
    const auto box = GiftBoxSave().GetOrElse(nullptr);
    if (!box || box->ItemIDs().empty()) {
        return {};
    }
    std::vector<ItemDataPtr> gifts;
    for (const auto& id : box->ItemIDs()) {
        if (auto definition = Lookup(id)) {
            gifts.push_back(std::move(definition));
        }
    }
    return gifts;
}

int32_t GiftBoxService::GiftsCount() const {
    const auto box = GiftBoxSave().GetOrElse(nullptr);
    return box ? static_cast<int32_t>(box->ItemIDs().size()) : 0;
}

void GiftBoxService::AddToGifts(const ItemData& definition, bool loadVisuals, bool setAsFirstItem) const {
    const auto& services = board_.Services();
    // Stored by the id every lookup uses: a chain's plain item has no identifier of its own.
    const auto id = definition.GetId();
    if (id.empty()) {
        TWDebug::LogWarning("A gift without an item id was not queued.");
        return;
    }
    if (!services.gameSaveController) {
        TWDebug::LogError(fmt::format("No save to queue the gift '{0}' in.", id));
        return;
    }
    // The save is changed first because LoadCurrentGiftVisual reads the queue back from it.
    GameSave::General::Commands::GiftBox::AddGiftCommand command(id, setAsFirstItem);
    services.gameSaveController->ModifySave(command);
    if (loadVisuals) {
        LoadCurrentGiftVisual();
    }
}

// Scans the board's item list, not the aggregate that Lookup asks, and takes the first entry whose
// id matches; null entries are skipped.
void GiftBoxService::AddToGifts(std::string_view itemId, bool loadVisuals, bool setAsFirstItem) const {
    for (const auto& data : board_.Services().itemDatas) {
        if (data && data->GetId() == itemId) {
            AddToGifts(*data, loadVisuals, setAsFirstItem);
            return;
        }
    }
    TWDebug::LogWarning(fmt::format("No item '{0}' to put in the gift box.", itemId));
}

void GiftBoxService::AddToGifts(const ItemDataVariables& record, bool loadVisuals,
                                bool setAsFirstItem) const {
    const auto& services = board_.Services();
    const std::string name = record.itemDataName.value_or(std::string());
    Items::IItemSettingsAggregate::ItemDataPtr definition;
    if (services.itemSettingsAggregate) {
        definition = services.itemSettingsAggregate->GetItemSettings(record).GetOrElse(nullptr);
        if (!definition) {
            // Second try, by asset name, when the record itself matched nothing. A standard
            // exception here counts as not found, so the caller gets the warning below instead of
            // a throw.
            try {
                definition = services.itemSettingsAggregate->GetItemSettingsByAssetName(name);
            } catch (const std::exception&) {
                definition = nullptr;
            }
        }
    }
    if (!definition) {
        TWDebug::LogWarning(fmt::format("No item '{0}' to put in the gift box.", name));
        return;
    }
    AddToGifts(*definition, loadVisuals, setAsFirstItem);
}

void GiftBoxService::LoadCurrentGiftVisual() const {
    auto* giftHolder = board_.giftHolder;
    const auto box = GiftBoxSave().GetOrElse(nullptr);
    const auto& ids = box ? box->ItemIDs() : NoIds();
    if (giftHolder == nullptr) {
        return;
    }
    auto& parent = giftHolder->ItemsParent();
    // Counts down so that removing a child never shifts one still to be visited: with three
    // children it destroys 2, 1, 0, where counting up would skip some.
    for (int index = parent.ChildCount() - 1; index >= 0; --index) {
        Platform::Engine::Object::DestroyImmediate(&parent.GetChild(index)->GetGameObject());
    }
    // Set before the early returns below, so an empty box shows 0 and a next gift with no known
    // item is still counted, just without an icon.
    giftHolder->SetGiftsCount(static_cast<int32_t>(ids.size()));
    if (ids.empty()) {
        return;
    }
    const auto next = Lookup(ids.back());
    auto* info = board_.Services().infoManager.get();
    if (!next || info == nullptr) {
        return;
    }
    auto* icon = Platform::Engine::GameObject::Create(kGiftIconName, &parent);
    icon->AddComponent<Platform::Ui::RectTransform>().Stretch();
    info->SpawnItemIcons(icon->GetTransform(), *next);
}

void GiftBoxService::CollectGift() const {
    const auto& services = board_.Services();
    auto* giftHolder = board_.giftHolder;
    const auto box = GiftBoxSave().GetOrElse(nullptr);
    // The save controller is checked before anything is placed; without it the item would land on
    // the board while its id stayed queued, ready to be collected again.
    if (!box || box->ItemIDs().empty() || !services.gameSaveController) {
        return;
    }
    const std::string id = box->ItemIDs().back();
    const auto definition = Lookup(id);
    GameSave::General::Commands::GiftBox::CollectGiftCommand collect;
    if (!definition) {
        // Dropped, or the holder would offer it for ever.
        TWDebug::LogWarning(fmt::format("The gift '{0}' is no item any more and was dropped.", id));
        // One call drops one unknown id and places nothing; the gift behind it needs another call.
        services.gameSaveController->ModifySave(collect);
        LoadCurrentGiftVisual();
        return;
    }
    const auto from = giftHolder != nullptr ? giftHolder->Position() : Platform::Engine::Vector3();
    // Placing comes before the removal from the save. On a full board this is null and the return
    // leaves the gift queued; removing first would lose it.
    auto* cell = board_.AddItem(*definition, from);
    if (cell == nullptr) {
        return;
    }
    services.gameSaveController->ModifySave(collect);
    LoadCurrentGiftVisual();
    if (auto* tutorial = services.tutorial.get()) {
        tutorial->GiftCollected(*cell);
    }
    board_.PlaySound(Gameplay::SoundDefinitions::SoundType::GiftCollect);
    // The tutorial runs only for a backpack item and only if it was not prompted before; a missing
    // tutorialController counts as not prompted. It is not awaited, so the haptic below does not
    // wait for it to finish, and its token ties it to the board's lifetime.
    if (MergeRules::ContainsAttribute<Gameplay::Data::BackpackAttribute>(definition.get()) &&
        services.backpackTutorialController &&
        !(services.tutorialController && services.tutorialController->HasBackpackTutorialBeenPrompted())) {
        Platform::Async::Forget(services.backpackTutorialController->RunBackpackTutorial(
            *cell, board_.GetCancellationTokenOnDestroy()));
    }
    board_.PlayHaptic(Haptics::HapticType::MediumImpact);
}

}  // namespace Tarnwick::Quillmoor::Board
