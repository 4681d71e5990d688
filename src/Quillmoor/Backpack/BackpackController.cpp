/*
 * Answers questions about the backpack from the game save and changes it by handing commands to
 * ModifySave, so no second copy of the item list is kept here. Capacity is the saved basic slots
 * plus granted counts held only in memory, which the handles give back through ReleaseIncrement. A
 * taken-out item goes from the save to an empty board cell, while overflow goes from the save to
 * the gift box. Buying a slot and showing the screen are coroutines that keep the controller alive
 * while they wait.
 */
#include "Quillmoor/Backpack/BackpackController.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include <fmt/format.h>

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/Backpack/BackpackSave.h"
#include "Quillmoor/Backpack/BackpackSettings.h"
#include "Quillmoor/Backpack/BackpackSlotsIncrementHandle.h"
#include "Quillmoor/Backpack/Save/Commands/AddBackpackSlotCommand.h"
#include "Quillmoor/Backpack/Save/Commands/AddItemToBackpackCommand.h"
#include "Quillmoor/Backpack/Save/Commands/RemoveEveryEmptyFromBackpackCommand.h"
#include "Quillmoor/Backpack/Save/Commands/RemoveItemFromBackpackCommand.h"
#include "Quillmoor/Backpack/UI/BackpackUIHandle.h"
#include "Quillmoor/Backpack/UI/BackpackUIRoot.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/GameSave/Commands/GiftBox/AddGiftCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyGeneralSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Items/IItemsAnalyticsController.h"
#include "Quillmoor/PlayerResources/INotEnoughCoinsController.h"
#include "Quillmoor/PlayerResources/IResourceController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/VIP/IVIPController.h"

namespace Tarnwick::Quillmoor::Backpack {

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

// The name is optional; a record without one gives an empty string instead of the exception that
// value() would throw.
std::string NameOf(const Board::ItemDataVariables& record) {
    return record.itemDataName.value_or("");
}

// The position of the very record in the saved list; -1 when it is not there.
int32_t PositionOf(const IReadOnlyBackpackSave& save, const Board::ItemDataVariables* target) {
    // Compares addresses, not contents, because two stored items can hold equal data; a copy of a
    // record is therefore not found. Empty places are counted too, so the result indexes the saved
    // list, not the list from GetBackpackItems.
    const auto items = save.BackpackItems();
    for (std::size_t i = 0; i < items.Count(); ++i) {
        if (items.At(i).get() == target) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

}  // namespace

BackpackController::BackpackController(
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<Items::IItemsAnalyticsController> itemsAnalyticsController,
    std::shared_ptr<BackpackSettings> backpackSettings,
    std::shared_ptr<PlayerResources::INotEnoughCoinsController> notEnoughCoinsController,
    std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory,
    std::shared_ptr<PlayerResources::IResourceController> resourceController,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
    std::shared_ptr<Audio::IAudioController> audioController,
    std::shared_ptr<VIP::IVIPController> vipController, Platform::Di::Lazy<Board::IItemManager> itemManager)
    : gameSaveController_(std::move(gameSaveController)),
      itemsAnalyticsController_(std::move(itemsAnalyticsController)),
      backpackSettings_(backpackSettings ? std::move(backpackSettings)
                                         : std::make_shared<BackpackSettings>()),
      notEnoughCoinsController_(std::move(notEnoughCoinsController)),
      transactionEventFactory_(std::move(transactionEventFactory)),
      resourceController_(std::move(resourceController)),
      uiRootController_(std::move(uiRootController)),
      itemSettingsAggregate_(std::move(itemSettingsAggregate)),
      audioController_(std::move(audioController)),
      vipController_(std::move(vipController)),
      itemManager_(std::move(itemManager)) {}

void BackpackController::Initialize() {
    gameSaveController_->ModifySave(RemoveEveryEmptyFromBackpackCommand(), true);
    if (vipController_ && vipController_->IsVIPPassActive().Value()) {
        return;
    }
    // Only slots granted by now count, since grants are not saved: with 8 basic slots, no grants
    // and 10 items, two items move. When all items fit, the check also spares the board a reload
    // of its gift visual.
    if (GetBackpackSize() < static_cast<int32_t>(GetBackpackItems().size())) {
        MoveLeftoverItemsToGiftHolder();
    }
}

// ---- Slots and capacity

std::vector<BackpackTileStatus> BackpackController::GetBackpackSlots() const {
    std::vector<BackpackTileStatus> slots;
    const auto save = gameSaveController_->GetReadOnlySave()->BackpackSave();
    // Runs once or not at all: without a backpack save there are no basic slots, only granted
    // ones.
    for (const auto& backpack : save) {
        // A negative count cast to size_t would become an enormous one, so it is cut to 0 first,
        // here and for the grants below.
        slots.assign(static_cast<std::size_t>(std::max(0, backpack->BackpackSize())),
                     BackpackTileStatus::Basic);
    }
    // Granted slots come after the basic ones, grouped by status: 2 basic slots and a grant of 3
    // give five entries.
    for (const auto& [status, count] : backpackSlotsIncrementHandles_) {
        slots.insert(slots.end(), static_cast<std::size_t>(std::max(0, count)), status);
    }
    return slots;
}

// Counted from the slot list itself, so the capacity and the slots handed to callers cannot
// disagree.
int32_t BackpackController::GetBackpackSize() const {
    return static_cast<int32_t>(GetBackpackSlots().size());
}

int32_t BackpackController::GetAmountOfDefaultSlots() const {
    const auto save = gameSaveController_->GetReadOnlySave()->BackpackSave().GetOrElse(nullptr);
    if (save == nullptr) {
        TWDebug::LogError("Backpack save did not exist when value for BackpackSize");
        return 0;
    }
    return save->BackpackSize();
}

// Priced entries less the basic slots owned: a table of 12 with 5 owned leaves 7. Granted slots
// play no part.
int32_t BackpackController::GetAmountOfUnlockableBasicSlots() const {
    return static_cast<int32_t>(backpackSettings_->Slots.size()) - GetAmountOfDefaultSlots();
}

// Leaves out null and empty records, so an index here can differ from the place in the saved list.
// PositionOf later finds these records by address, so they must stay the save's own objects, not
// copies.
std::vector<IBackpackController::Record> BackpackController::GetBackpackItems() const {
    std::vector<Record> stored;
    const auto save = gameSaveController_->GetReadOnlySave()->BackpackSave().GetOrElse(nullptr);
    if (save == nullptr) {
        TWDebug::LogError("Backpack Save not found");
        return stored;
    }
    const auto items = save->BackpackItems();
    for (std::size_t i = 0; i < items.Count(); ++i) {
        auto record = items.At(i);
        if (record != nullptr && !record->Empty()) {
            stored.push_back(std::move(record));
        }
    }
    return stored;
}

// Without a backpack save the answer is false even if slots are granted, and returning early
// avoids the error GetBackpackItems would log. Free places in the saved list do not count as
// stored items.
bool BackpackController::HasRoom() const {
    if (!gameSaveController_->GetReadOnlySave()->BackpackSave().HasValue()) {
        return false;
    }
    return static_cast<int32_t>(GetBackpackItems().size()) < GetBackpackSize();
}

// ---- Price and purchase

int32_t BackpackController::GetSlotCost(int32_t index) const {
    // An index outside the table takes the last entry's price: with costs 0, 50 and 100, index 1
    // costs 50 and index 7 costs 100. A negative cost counts as 0.
    const auto& slots = backpackSettings_->Slots;
    if (index >= 0 && index < static_cast<int32_t>(slots.size())) {
        return std::max(0, slots[static_cast<std::size_t>(index)].Cost);
    }
    if (!slots.empty()) {
        return std::max(0, slots.back().Cost);
    }
    // Single precision on purpose: the prices players have always seen.
    const float exponent = std::clamp(static_cast<float>(index) - 2.0F, 0.0F, 13.0F);
    // Used only with an empty price table. Index 0 and 1 come to 10 - 10 = 0, index 2 to 10, index
    // 3 to 20 and index 5 to 80. From index 15 on the price stays at 8192 * 10 = 81920, as the
    // exponent is capped at 13.
    auto cost = static_cast<int32_t>(std::floor(std::pow(2.0F, exponent) * 10.0F));
    if (index < 2) {
        cost -= 10;
    }
    return cost;
}

// The number of basic slots owned is the index of the next one to buy, so granted slots do not
// raise the price.
int32_t BackpackController::GetCurrentSlotCost() const {
    return GetSlotCost(GetAmountOfDefaultSlots());
}

// False means that no slot was added, be it for lack of coins, a missing optional service or a
// refused payment. True comes only after the save command has been handed over.
Task<bool> BackpackController::RunBuySlotFlow(CancellationToken ct) {
    // Held for the whole flow: the context may let go of this controller while the offer shows.
    const auto self = shared_from_this();
    int32_t coins = 0;
    for (const auto& general : gameSaveController_->GetReadOnlySave()->GeneralSave()) {
        coins = general->Coins();
    }
    const int32_t price = GetCurrentSlotCost();
    // The offer is for the shortfall alone: a price of 80 with 30 coins asks for 50. Any result
    // other than StillNotEnoughCoins carries on, and SpendCoins has the last word.
    if (coins < price) {
        if (!notEnoughCoinsController_) {
            co_return false;
        }
        auto offer = notEnoughCoinsController_->ShowNotEnoughCoins(ct, price - coins);
        const auto result = co_await offer;
        if (result == PlayerResources::OutOfResourcesResult::StillNotEnoughCoins) {
            co_return false;
        }
    }
    // Size and price are read again after the wait, because the save can change while the offer is
    // open; the earlier values could charge for a different slot than the one added.
    int32_t size = 0;
    for (const auto& backpack : gameSaveController_->GetReadOnlySave()->BackpackSave()) {
        size = backpack->BackpackSize();
    }
    const int32_t cost = GetCurrentSlotCost();
    // Carries the size after the purchase. Without a factory it is null, and the payment is still
    // tried.
    const auto transaction =
        transactionEventFactory_
            ? transactionEventFactory_->CreatePurchaseBackpackSlotTransaction(cost, size + 1)
            : nullptr;
    // Payment comes before the slot, so a refusal leaves the backpack as it was.
    if (!resourceController_ || !resourceController_->SpendCoins(cost, transaction)) {
        co_return false;
    }
    // The command takes the new total, not an increment: with 5 slots owned it is given 6.
    gameSaveController_->ModifySave(AddBackpackSlotCommand(size + 1), true);
    co_return true;
}

// ---- Storing and taking out

bool BackpackController::TryAddItemToBackpack(std::shared_ptr<Board::ItemDataVariables> itemData) {
    if (itemData == nullptr || !HasRoom()) {
        return false;
    }
    // Taken before the record is moved into the command, as itemData cannot be relied on after
    // that.
    const std::string name = NameOf(*itemData);
    gameSaveController_->ModifySave(AddItemToBackpackCommand(std::move(itemData)), true);
    if (itemsAnalyticsController_) {
        itemsAnalyticsController_->SendBackpackPackAction(name);
    }
    return true;
}

// Gives a cell and a definition together or neither, so callers need to test only the cell. It
// changes nothing, which lets it run as a check before an item leaves the save.
BackpackController::Placement BackpackController::FindPlacement(
    const Board::ItemDataVariables& target) const {
    const auto board = itemManager_.TryValue();
    Board::Item* cell =
        board ? board->GetNearestEmpty(Platform::Engine::Vector3(0.0F, -15.0F, 0.0F)) : nullptr;
    if (cell == nullptr) {
        return {};
    }
    auto definition =
        itemSettingsAggregate_ ? itemSettingsAggregate_->GetItemSettings(target).GetOrElse(nullptr) : nullptr;
    // A free cell is not enough: Place copies the definition, so an item without one has to be
    // turned away here.
    if (definition == nullptr) {
        TWDebug::LogError("Couldn't find item config with identifier");
        return {};
    }
    return {cell, std::move(definition)};
}

// Needs a placement from FindPlacement whose cell is set; neither pointer is checked again here.
void BackpackController::Place(std::shared_ptr<Board::ItemDataVariables> target,
                               const Placement& placement) const {
    // The definition is shared and const, so the cell gets its own copy. The record is attached
    // after CopyData, so the item's own state replaces whatever the copying put in that field.
    auto copy = std::make_shared<Gameplay::Data::ItemData>();
    copy->CopyData(placement.definition.get());
    copy->itemDataVariables = std::move(target);
    placement.cell->SetItemData(std::move(copy));
    placement.cell->UpdateData(false);
    // The board is told last, once the cell holds the item, so anything it reads in response
    // already includes it.
    if (const auto board = itemManager_.TryValue()) {
        board->BoardChangedInAnyWay();
    }
}

// For a record that has already left the backpack: unlike TryToRemoveItemFromBackpack, it does not
// touch the save.
bool BackpackController::TryToAddRemovedItemToBoard(std::shared_ptr<Board::ItemDataVariables> target) {
    if (target == nullptr) {
        return false;
    }
    const Placement placement = FindPlacement(*target);
    if (placement.cell == nullptr) {
        return false;
    }
    Place(std::move(target), placement);
    return true;
}

bool BackpackController::TryToRemoveItemFromBackpack(const Record& target) {
    const auto save = gameSaveController_->GetReadOnlySave()->BackpackSave().GetOrElse(nullptr);
    if (save == nullptr) {
        TWDebug::LogError("Trying to remove item from backpack but backpackItems does not exist");
        return false;
    }
    // Found, then placeable, before anything changes: a failure leaves the item where it was.
    const int32_t position = PositionOf(*save, target.get());
    // The null test guards more than the dereference below: a null target could match a null entry
    // in the saved list and come back with a valid position.
    if (target == nullptr || position < 0) {
        TWDebug::LogError(
            fmt::format("Trying to remove item from backpack index {0}, when backpack size is {1}", position,
                        save->BackpackItems().Count()));
        return false;
    }
    const Placement placement = FindPlacement(*target);
    if (placement.cell == nullptr) {
        return false;
    }
    // Kept in a variable because the removed record is read from it after ModifySave. If nothing
    // was removed, the call ends before the board is touched.
    RemoveItemFromBackpackCommand remove(position);
    gameSaveController_->ModifySave(remove, true);
    if (remove.Removed() == nullptr) {
        return false;
    }
    const std::string name = NameOf(*remove.Removed());
    Place(remove.Removed(), placement);
    if (itemsAnalyticsController_) {
        itemsAnalyticsController_->SendBackpackUnpackAction(name);
    }
    return true;
}

void BackpackController::MoveLeftoverItemsToGiftHolder() {
    const auto stored = GetBackpackItems();
    const int32_t capacity = GetBackpackSize();
    // Works on the list taken at the start, from the end down, so the earliest items stay. With 7
    // items and 5 slots, indices 6 and 5 move and 0 to 4 remain.
    for (auto i = static_cast<int32_t>(stored.size()) - 1; i >= std::max(0, capacity); --i) {
        const auto& record = stored[static_cast<std::size_t>(i)];
        // Read anew in each round, since the round before may have changed the save.
        const auto save = gameSaveController_->GetReadOnlySave()->BackpackSave().GetOrElse(nullptr);
        if (save == nullptr) {
            return;
        }
        // By the record's own place in the list, which still holds free places and earlier items.
        const int32_t position = PositionOf(*save, record.get());
        // A record no longer in the saved list is passed over, so no gift is added for an item
        // that was not there to remove.
        if (position < 0) {
            continue;
        }
        const std::string id = NameOf(*record);
        gameSaveController_->ModifySave(RemoveItemFromBackpackCommand(position), true);
        gameSaveController_->ModifySave(GameSave::General::Commands::GiftBox::AddGiftCommand(id, false),
                                        true);
    }
    // Done once after all the moves rather than for each item, and skipped while there is no
    // board.
    if (const auto board = itemManager_.TryValue()) {
        board->LoadCurrentGiftVisual();
    }
}

// ---- Extra slots

std::unique_ptr<Platform::IDisposable> BackpackController::RegisterBackpackSlotsIncrement(
    int32_t amount, BackpackTileStatus backpackTileStatus) {
    // Grants of the same status share one entry: grants of 2 and 3 make a count of 5, from which
    // each handle later takes its own amount.
    auto entry = std::find_if(backpackSlotsIncrementHandles_.begin(), backpackSlotsIncrementHandles_.end(),
                              [backpackTileStatus](const auto& e) { return e.first == backpackTileStatus; });
    if (entry == backpackSlotsIncrementHandles_.end()) {
        backpackSlotsIncrementHandles_.emplace_back(backpackTileStatus, 0);
        // Adding an entry can invalidate the iterator, so it is fetched again before use.
        entry = std::prev(backpackSlotsIncrementHandles_.end());
    }
    entry->second += amount;
    // The handle gets a weak reference, so a feature that holds on to it does not keep the
    // controller alive.
    return std::make_unique<BackpackSlotsIncrementHandle>(weak_from_this(), amount, backpackTileStatus);
}

// The count must drop before the leftovers are moved, as the move measures the new capacity. With
// 5 basic slots, 3 granted and 7 items, releasing 3 leaves room for 5, and two items go to the
// gift box. An entry that reaches 0 stays and keeps its place in the order.
void BackpackController::ReleaseIncrement(int32_t amount, BackpackTileStatus backpackTileStatus) {
    for (auto& [status, count] : backpackSlotsIncrementHandles_) {
        if (status == backpackTileStatus) {
            count -= amount;
        }
    }
    HandleIncrementHandleRemoved();
}

void BackpackController::HandleIncrementHandleRemoved() {
    MoveLeftoverItemsToGiftHolder();
}

// ---- Screen

Task<> BackpackController::OpenBackpack(CancellationToken ct) {
    const auto self = shared_from_this();
    isOpen_ = true;
    // Resets the flag on every way out: the early return, a normal close or an exception. It is
    // declared after self and so destroyed before it, while the controller is certain to exist.
    struct ClearOpen {
        BackpackController& controller;
        ~ClearOpen() { controller.isOpen_ = false; }
    } clearOpen{*this};
    if (!uiRootController_) {
        co_return;
    }
    // The board is looked up at the moment of opening and may be null here.
    auto handle = uiRootController_->ShowUI<BackpackUIRoot>(
        std::make_shared<BackpackUIHandle>(self, audioController_, vipController_, itemManager_.TryValue()),
        ct, {}, true);
    // The task lasts as long as the screen, so IsOpen stays true until the handle completes.
    auto closed = handle->OnComplete();
    co_await closed;
}

}  // namespace Tarnwick::Quillmoor::Backpack
