#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/Color.h"
#include "Quillmoor/Board/BubbleReason.h"

namespace Platform::Engine {
class GameObject;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}

namespace Tarnwick::Quillmoor::Board {

class BoardsCollectionView;
class Item;

// What other features ask of the board rules object of the scene: the cells, the selection, the gift box,
// the undoable sale and the board's change events.
class IItemManager {
public:
    using ItemDataPtr = std::shared_ptr<Gameplay::Data::ItemData>;

    virtual ~IItemManager() = default;

    // The scene's two boards; null before the scene wired them.
    [[nodiscard]] virtual BoardsCollectionView* BoardsView() const = 0;
    // The selection frame; null in a scene without one.
    [[nodiscard]] virtual Platform::Engine::GameObject* Selector() const = 0;
    [[nodiscard]] virtual Item* SelectedItem() const = 0;

    // Raised after every board change the player can see.
    virtual Platform::Event<>& BoardStateChangedEvent() = 0;
    // Every requirement check mark of the task cards is to be turned off.
    virtual Platform::Event<>& CheckMarksClearedEvent() = 0;
    // (creator, spawned)
    virtual Platform::Event<Item*, Item*>& ItemSpawnedEvent() = 0;
    // (source, target)
    virtual Platform::Event<Item*, Item*>& ItemsMergedEvent() = 0;

    virtual void SelectItem(Item* item) = 0;
    virtual void Deselect() = 0;

    // The whole-board save and the task check.
    virtual void BoardChangedInAnyWay() = 0;
    virtual void ClearCheckMarks() = 0;
    virtual void ItemAdded(Item* item, bool ignoreBoardChangeEvent, bool saveBoard) = 0;
    // Refreshes every cell of both boards; `oncePerSecondUpdate` from the second tick.
    virtual void UpdateAllItems(bool oncePerSecondUpdate) = 0;
    virtual void ToggleStickyEffects(bool onoff) = 0;

    [[nodiscard]] virtual std::vector<Item*> GetItems() const = 0;
    [[nodiscard]] virtual Item* GetItemWithIndex(int32_t index) const = 0;
    // `gridIndex` -1 is the board on screen; null when that board is full.
    [[nodiscard]] virtual Item* GetNearestEmpty(Platform::Engine::Vector3 pos,
                                                int32_t gridIndex = -1) const = 0;
    // The cell within reach of `point`; null when there is none.
    [[nodiscard]] virtual Item* GetNearestItem(Platform::Engine::Vector3 point,
                                               int32_t ignoreIndex = -1) const = 0;
    // Whether dropping `one` (the dragged cell) on `two` merges.
    [[nodiscard]] virtual bool AreItemsMergable(const Item* one, const Item* two) const = 0;
    // The catalogue's item with this id; null when there is none.
    [[nodiscard]] virtual ItemDataPtr SearchDataByString(std::string_view target) const = 0;
    [[nodiscard]] virtual Platform::Ui::Color GetTileWebbedOverlayColor(const Item& cell) const = 0;
    [[nodiscard]] virtual std::string GetTileWebbedOverlaySprite(const Item& cell) const = 0;
    [[nodiscard]] virtual bool IsMaxLevelItem(const Gameplay::Data::ItemData& itemData) const = 0;
    // A recharging generator whose ad cooldown is over and whose ad is loaded.
    [[nodiscard]] virtual bool CanSpeedupWithAd(const Gameplay::Data::ItemData& definition) const = 0;
    // Runs the selected item's action as the info bar shows it, then writes the board.
    virtual void InfoAction() = 0;

    // The gift box
    [[nodiscard]] virtual int32_t GiftsCount() const = 0;
    // `setAsFirstItem` makes the gift come out next, else after every gift already waiting.
    virtual void AddToGifts(const Gameplay::Data::ItemData& definition, bool loadVisuals,
                            bool setAsFirstItem) = 0;
    // An id the catalogue lacks queues nothing (logged).
    virtual void AddToGifts(std::string_view itemId, bool loadVisuals = false,
                            bool setAsFirstItem = false) = 0;
    virtual void LoadCurrentGiftVisual() = 0;
    virtual void CollectGift() = 0;

    // The last sale while it can be undone, and what was sold.
    [[nodiscard]] virtual bool RevertingSellActive() const = 0;
    [[nodiscard]] virtual ItemDataPtr SoldItemData() const = 0;

    // The backpack item's hover look while a dragged item is over it.
    virtual void OpenBackpack() = 0;
    virtual void CloseBackpack() = 0;

    // A new item of the definition on the empty unlocked cell of the board on screen nearest
    // `spawnLocation`; null, and nothing placed, when the board is full.
    virtual Item* AddItem(const Gameplay::Data::ItemData& data, Platform::Engine::Vector3 spawnLocation,
                          bool webbed = false, bool bubble = false,
                          BubbleReason bubbleReason = BubbleReason::Undefined,
                          bool ignoreBoardChange = false) = 0;

    // Testers' shortcuts of the cheat panel; none does anything yet.
    virtual void SkipAllTimers() = 0;
    virtual void SpawnRandomBubble() = 0;
    virtual void AddNeededQuestItemsToGifts() = 0;
    virtual void EmptyAllSpawners() = 0;
    virtual void EditorSpawnSpecificItem() = 0;

protected:
    IItemManager() = default;
    IItemManager(const IItemManager&) = default;
    IItemManager& operator=(const IItemManager&) = default;
};

}  // namespace Tarnwick::Quillmoor::Board
