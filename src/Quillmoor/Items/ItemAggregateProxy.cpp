/*
 * Stands in for the board's item aggregate so that callers can hold one object before and after
 * the board exists. Most calls go to the registered instance; without one they log a warning and
 * return a neutral value such as zero, null or empty. GetItemsOnBoards and
 * GetItemDataVariablesInArea fall back to the saved board slots instead, without a warning. The
 * two item counts read the save even while a board is registered.
 */
#include "Quillmoor/Items/ItemAggregateProxy.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <fmt/format.h>

#include "Common/Logging/TWDebug.h"
#include "Platform/Core/AsciiCase.h"
#include "Quillmoor/Backpack/IReadOnlyBackpackSave.h"
#include "Quillmoor/Board/IAreaDataConfig.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyBoardSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Gameplay/Data/ItemAttribute.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/SpawnableData.h"

namespace Tarnwick::Quillmoor::Items {

namespace {

// Must match the order in which the save lists its slots, as the area lookup derives both column
// and row from it.
constexpr int32_t RowsPerColumn = 9;

// Counts the slots that hold the id, ignoring ASCII case. Slots without a name are skipped, and
// the filter runs last, so it sees only slots whose id already matched. For "wood_2", the slots
// "Wood_2", none and "WOOD_2" give 2 without a filter.
template <class TRecords>
int32_t CountMatching(const TRecords& records, std::string_view itemId,
                      const IItemAggregate::SlotFilter& filterPredicate) {
    int32_t count = 0;
    for (const auto& slot : records) {
        if (slot.itemDataName && Platform::EqualsIgnoreAsciiCase(*slot.itemDataName, itemId) &&
            (!filterPredicate || filterPredicate(slot))) {
            ++count;
        }
    }
    return count;
}

}  // namespace

ItemAggregateProxy::ItemAggregateProxy(std::shared_ptr<GameSave::IGameSaveController> gameSaveController)
    : gameSaveController_(std::move(gameSaveController)) {}

// Replaces any earlier instance and shares ownership of the new one. Registering null brings back
// the behaviour from before registration.
void ItemAggregateProxy::RegisterInstance(std::shared_ptr<IItemAggregate> itemAggregate) {
    itemAggregate_ = std::move(itemAggregate);
}

// Returns the instance or null, and logs the operation's name when it is null. The raw pointer
// does not own the board, so use it within the call and do not store it.
IItemAggregate* ItemAggregateProxy::Registered(std::string_view operation) const {
    if (!itemAggregate_) {
        TWDebug::LogWarning(
            fmt::format("ItemAggregateProxy.{0} called before the board registered.", operation));
    }
    return itemAggregate_.get();
}

// Copies the saved slots in order and keeps the empty ones, because a slot's index is its position
// on the board. Without a board save the result is empty.
std::vector<Board::ItemDataVariables> ItemAggregateProxy::SavedBoardSlots() const {
    std::vector<Board::ItemDataVariables> slots;
    const auto boardSave = gameSaveController_->GetReadOnlySave()->BoardSave().GetOrElse(nullptr);
    if (boardSave) {
        for (const auto& slot : boardSave->BoardItems()) {
            slots.push_back(slot);
        }
    }
    return slots;
}

std::string ItemAggregateProxy::GetItemType(std::string_view itemId) const {
    auto* board = Registered("GetItemType");
    return board ? board->GetItemType(itemId) : std::string();
}

int32_t ItemAggregateProxy::GetItemLevel(std::string_view itemId) const {
    auto* board = Registered("GetItemLevel");
    // Zero here means that no board is registered.
    return board ? board->GetItemLevel(itemId) : 0;
}

std::string ItemAggregateProxy::GetItemId(std::string_view itemType, int32_t itemLevel) const {
    auto* board = Registered("GetItemId");
    return board ? board->GetItemId(itemType, itemLevel) : std::string();
}

// Reads the save directly, so it works without a registered board and logs nothing. A missing
// board save counts as 0.
int32_t ItemAggregateProxy::GetBoardItemCount(std::string_view itemId,
                                              const SlotFilter& filterPredicate) const {
    const auto boardSave = gameSaveController_->GetReadOnlySave()->BoardSave().GetOrElse(nullptr);
    return boardSave ? CountMatching(boardSave->BoardItems(), itemId, filterPredicate) : 0;
}

int32_t ItemAggregateProxy::GetBackpackItemCount(std::string_view itemId,
                                                 const SlotFilter& filterPredicate) const {
    // The backpack has its own sub-save; when that is absent the count is 0, whatever the board
    // holds.
    const auto backpackSave = gameSaveController_->GetReadOnlySave()->BackpackSave().GetOrElse(nullptr);
    return backpackSave ? CountMatching(backpackSave->BackpackItems(), itemId, filterPredicate) : 0;
}

Board::ItemPriceDefinition ItemAggregateProxy::GetItemPriceDefinition(std::string_view itemId) const {
    auto* board = Registered("GetItemPriceDefinition");
    return board ? board->GetItemPriceDefinition(itemId) : Board::ItemPriceDefinition{};
}

IItemAggregate::ItemDataPtr ItemAggregateProxy::GetRandomItemData(
    int32_t minLevel, int32_t maxLevel, bool allowUndiscovered, bool helpsTask, bool allowSpawners,
    bool allowChests, const std::optional<std::vector<std::string>>& toAvoid, bool allowCollectibles,
    std::optional<bool> itemsOnFlashSale) const {
    auto* board = Registered("GetRandomItemData");
    // Null when no board is registered, so callers need a null check even for wide level limits.
    return board ? board->GetRandomItemData(minLevel, maxLevel, allowUndiscovered, helpsTask, allowSpawners,
                                            allowChests, toAvoid, allowCollectibles, itemsOnFlashSale)
                 : nullptr;
}

bool ItemAggregateProxy::IsItemTypeSpawnerFragment(std::string_view type) const {
    auto* board = Registered("IsItemTypeSpawnerFragment");
    // False can also mean that no board is registered yet; only the logged warning tells the two
    // apart.
    return board != nullptr && board->IsItemTypeSpawnerFragment(type);
}

bool ItemAggregateProxy::ContainsAttribute(std::string_view itemId, std::type_index kind) const {
    auto* board = Registered("ContainsAttribute");
    return board != nullptr && board->ContainsAttribute(itemId, kind);
}

IItemAggregate::AttributePtr ItemAggregateProxy::GetAttribute(std::string_view itemId,
                                                              std::type_index kind) const {
    auto* board = Registered("GetAttribute");
    return board ? board->GetAttribute(itemId, kind) : nullptr;
}

bool ItemAggregateProxy::TryGetAttribute(std::string_view itemId, std::type_index kind,
                                         AttributePtr& attribute) const {
    auto* board = Registered("TryGetAttribute");
    if (!board) {
        // Clears the out parameter, so a caller reusing the variable does not keep an attribute
        // from an earlier lookup.
        attribute = nullptr;
        return false;
    }
    return board->TryGetAttribute(itemId, kind, attribute);
}

int32_t ItemAggregateProxy::GetBubblePrice(const Gameplay::Data::IItemData& itemData) const {
    auto* board = Registered("GetBubblePrice");
    // A price of 0 may only mean that the board is not registered, so do not read it as free.
    return board ? board->GetBubblePrice(itemData) : 0;
}

int32_t ItemAggregateProxy::GetSpeedUpPrice(const Gameplay::Data::IItemData& itemData) const {
    auto* board = Registered("GetSpeedUpPrice");
    return board ? board->GetSpeedUpPrice(itemData) : 0;
}

std::pair<Board::SelectedItemActionType, bool> ItemAggregateProxy::ResolveActionType(
    const Gameplay::Data::IItemData& itemData) {
    auto* board = Registered("ResolveActionType");
    // Without a board the answer is no action and no change.
    return board ? board->ResolveActionType(itemData) : std::pair{Board::SelectedItemActionType::None, false};
}

std::vector<Board::ItemDataVariables> ItemAggregateProxy::GetItemsOnBoards() const {
    // Tests the pointer itself instead of calling Registered, since the saved slots are a full
    // answer and need no warning.
    return itemAggregate_ ? itemAggregate_->GetItemsOnBoards() : SavedBoardSlots();
}

std::vector<Tarnwick::Common::Option<Board::ItemDataVariables>>
ItemAggregateProxy::GetItemDataVariablesOnBoards() const {
    // Has no fallback to the save, unlike GetItemsOnBoards: before registration it warns and
    // returns an empty list.
    auto* board = Registered("GetItemDataVariablesOnBoards");
    return board ? board->GetItemDataVariablesOnBoards()
                 : std::vector<Tarnwick::Common::Option<Board::ItemDataVariables>>{};
}

std::vector<std::string> ItemAggregateProxy::GetAvailableItemsOnBoards() const {
    auto* board = Registered("GetAvailableItemsOnBoards");
    return board ? board->GetAvailableItemsOnBoards() : std::vector<std::string>{};
}

// Without a board, rebuilds the area from the saved slots by turning each index into a column and
// a row.
std::vector<Board::ItemDataVariables> ItemAggregateProxy::GetItemDataVariablesInArea(
    const Board::IAreaDataConfig& areaDataConfig) const {
    if (itemAggregate_) {
        return itemAggregate_->GetItemDataVariablesInArea(areaDataConfig);
    }
    const int32_t startX = areaDataConfig.StartX();
    const int32_t startY = areaDataConfig.StartY();
    // The end bounds are exclusive: a start of 2 with a width of 3 covers columns 2, 3 and 4, and
    // a width of 0 covers none.
    const int32_t endX = startX + areaDataConfig.Width();
    const int32_t endY = startY + areaDataConfig.Height();
    std::vector<Board::ItemDataVariables> inArea;
    const auto slots = SavedBoardSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Slots run down a column of nine rows; columns run across both boards.
        const auto column = static_cast<int32_t>(i) / RowsPerColumn;
        // Slot 21 gives column 21 / 9 = 2 and row 21 % 9 = 3.
        const auto row = static_cast<int32_t>(i) % RowsPerColumn;
        // Empty slots are dropped only here, after their index has been used; removing them
        // earlier would shift the position of every later slot.
        if (column >= startX && column < endX && row >= startY && row < endY && !slots[i].Empty()) {
            inArea.push_back(slots[i]);
        }
    }
    return inArea;
}

std::pair<std::vector<Gameplay::Data::SpawnableData>, bool> ItemAggregateProxy::GetRandomSpawnables(
    std::string_view itemId) const {
    auto* board = Registered("GetRandomSpawnables");
    // The flag is false without a board, so the empty list is not reported as outputs without
    // weights.
    return board ? board->GetRandomSpawnables(itemId)
                 : std::pair{std::vector<Gameplay::Data::SpawnableData>{}, false};
}

}  // namespace Tarnwick::Quillmoor::Items
