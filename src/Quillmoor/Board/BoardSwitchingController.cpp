/*
 * Places the stairs on both boards and decides when the way right opens. SetupBoardSwitchingItems
 * reads the saved flag and spawns both pairs, with a badge on the right one while it is locked.
 * Opening depends on the number of opened areas and on the player's level. Level-ups and
 * TryUpdateActiveBoardSwitcherLock only make the badge look ready; TryUnlockBoardSwitcher is the
 * step that removes it, frees the right stairs and writes the flag read at the next setup.
 */
#include "Quillmoor/Board/BoardSwitchingController.h"

#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Quillmoor/Board/BoardPosition.h"
#include "Quillmoor/Board/BoardSwitcherLockPresenter.h"
#include "Quillmoor/Board/BoardView.h"
#include "Quillmoor/Board/BoardsCollectionView.h"
#include "Quillmoor/Board/IAreaDataConfig.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/GameSave/Commands/Board/MarkBoardSwitcherUnlockedCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyBoardSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Items/ItemPresenter.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/PlayerLevel/PlayerLevelUpSignal.h"

namespace Tarnwick::Quillmoor::Board {

namespace {

constexpr int32_t kBoardWidth = BoardView::BOARD_WIDTH;

}  // namespace

BoardSwitchingController::BoardSwitchingController(
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
    Tarnwick::Common::Option<AreaList> areas,
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<Platform::Di::SignalBus> signalBus)
    : itemSettingsAggregate_(std::move(itemSettingsAggregate)),
      areas_(std::move(areas)),
      playerLevelAggregate_(std::move(playerLevelAggregate)),
      gameSaveController_(std::move(gameSaveController)),
      signalBus_(std::move(signalBus)) {}

void BoardSwitchingController::Initialize() {
    // Without a bus, or if the signal is not declared on it, there is no subscription, and the
    // badge is then refreshed only through direct calls.
    if (signalBus_ && signalBus_->IsSignalDeclared<PlayerLevel::PlayerLevelUpSignal>()) {
        // The handler captures this, so the subscription must not outlive the controller; Dispose
        // ends it.
        levelUpSubscription_ = signalBus_->Subscribe<PlayerLevel::PlayerLevelUpSignal>(
            [this](const PlayerLevel::PlayerLevelUpSignal& signal) { OnPlayerLevelUp(signal); });
    }
}

void BoardSwitchingController::Dispose() {
    levelUpSubscription_.Dispose();
}

Item* BoardSwitchingController::FindCell(const BoardPosition& position) {
    const auto* manager = ItemManager::instance;
    // The negative test on the board index must come before the cast to size_t below, which would
    // turn -1 into a huge number.
    if (manager == nullptr || manager->Boards == nullptr || position.BoardIndex() < 0 || position.X() < 0 ||
        position.X() >= kBoardWidth || position.Y() < 0 || position.Y() >= BoardView::BOARD_HEIGHT) {
        return nullptr;
    }
    const auto& boards = manager->Boards->Boards;
    const auto boardIndex = static_cast<std::size_t>(position.BoardIndex());
    if (boardIndex >= boards.size() || boards[boardIndex] == nullptr) {
        return nullptr;
    }
    return boards[boardIndex]->GetItem(position.X(), position.Y());
}

// The stairs take the top two rows where the boards meet: the last column of board 0 and the first
// of board 1. These cells must match the positions used by the two spawn methods.
bool BoardSwitchingController::IsSwitchCell(const BoardPosition& position) {
    return (position.BoardIndex() == 0 && position.X() == kBoardWidth - 1 &&
            (position.Y() == 0 || position.Y() == 1)) ||
           (position.BoardIndex() == 1 && position.X() == 0 && (position.Y() == 0 || position.Y() == 1));
}

int32_t BoardSwitchingController::CountAllAreasOnFirstBoard() const {
    int32_t count = 0;
    // The areas are optional: the outer loop runs once with a table and not at all without one,
    // which gives a count of 0.
    for (const auto& areas : areas_) {
        for (const auto& area : areas) {
            // StartX counts columns across both boards, so with seven columns 6 is still on board
            // 0 and 7 is the first column of board 1.
            if (area != nullptr && area->StartX() < kBoardWidth) {
                ++count;
            }
        }
    }
    return count;
}

int32_t BoardSwitchingController::CountAreasOpened() const {
    if (!gameSaveController_) {
        return 0;
    }
    const auto board = gameSaveController_->GetReadOnlySave()->BoardSave().GetOrElse(nullptr);
    return board ? board->AreasOpened() : 0;
}

// The save gives only a total of opened areas, not which board they are on, so this relies on
// board 0's areas being opened first. With ten areas there, a total of ten means board 0 is
// cleared.
bool BoardSwitchingController::HasOpenedAllAreasOnFirstBoard() const {
    return CountAreasOpened() >= CountAllAreasOnFirstBoard();
}

// Strictly more than board 0's areas: with ten there, the eleventh opened area is the first on
// board 1.
bool BoardSwitchingController::HasOpenedFirstAreaOnSecondBoard() const {
    return CountAreasOpened() > CountAllAreasOnFirstBoard();
}

// Null if there is no table or no area starts on board 1.
std::shared_ptr<const IAreaDataConfig> BoardSwitchingController::GetLowestAreaOnSecondBoard() const {
    std::shared_ptr<const IAreaDataConfig> lowest;
    for (const auto& areas : areas_) {
        for (const auto& area : areas) {
            // `<=`: of equal levels the later row wins.
            if (area != nullptr && area->StartX() >= kBoardWidth &&
                (lowest == nullptr || area->UnlockLevel() <= lowest->UnlockLevel())) {
                lowest = area;
            }
        }
    }
    return lowest;
}

// If board 1 has no area, no level is high enough and the answer is false.
bool BoardSwitchingController::IsLevelAllowingSecondBoard(int32_t level) const {
    const auto lowest = GetLowestAreaOnSecondBoard();
    return lowest != nullptr && level >= lowest->UnlockLevel();
}

int32_t BoardSwitchingController::CurrentPlayerLevel() const {
    return playerLevelAggregate_ ? playerLevelAggregate_->PlayerLevel() : 0;
}

// Goes by the item's id rather than the cell's position, so an empty cell or one that now holds
// another item is not a right stair.
bool BoardSwitchingController::IsRightSwitch(const Item& item) {
    if (item.ItemData() == nullptr) {
        return false;
    }
    const auto id = item.ItemData()->GetId();
    return id == ITEM_NAME_SWITCH_RIGHT_1 || id == ITEM_NAME_SWITCH_RIGHT_2;
}

// The right stairs follow the saved flag and the left ones the count of opened areas. Meeting the
// conditions does not open the right stairs by itself; they spawn locked until
// TryUnlockBoardSwitcher has written the flag.
void BoardSwitchingController::SetupBoardSwitchingItems() {
    bool unlocked = false;
    if (gameSaveController_) {
        const auto board = gameSaveController_->GetReadOnlySave()->BoardSave().GetOrElse(nullptr);
        unlocked = board != nullptr && board->HasUnlockedBoardSwitcher();
    }
    SpawnFirstBoardTopRightSwitchItem(unlocked);
    SpawnSecondBoardTopLeftSwitchItem();
}

void BoardSwitchingController::SpawnFirstBoardTopRightSwitchItem(bool hasUnlockedBoardSwitcher) {
    const auto first = SpawnItemAtPosition(ITEM_NAME_SWITCH_RIGHT_1, BoardPosition(0, kBoardWidth - 1, 0),
                                           hasUnlockedBoardSwitcher);
    (void)SpawnItemAtPosition(ITEM_NAME_SWITCH_RIGHT_2, BoardPosition(0, kBoardWidth - 1, 1),
                              hasUnlockedBoardSwitcher);
    const Item* cell = first.GetOrElse(nullptr);
    // The badge goes on the upper stair only, so nothing more is done if that stair could not be
    // placed or the way is already open.
    if (cell == nullptr || hasUnlockedBoardSwitcher) {
        return;
    }
    const auto lowest = GetLowestAreaOnSecondBoard();
    // The badge shows the level of board 1's lowest area; without such an area there is no number
    // to show and no badge.
    if (lowest == nullptr) {
        return;
    }
    const bool ready = IsLevelAllowingSecondBoard(CurrentPlayerLevel()) && HasOpenedAllAreasOnFirstBoard();
    if (cell->Presenter == nullptr) {
        return;
    }
    // The badge sits on the stair's view, so it moves and hides with it.
    activeBoardSwitchingLock_ = dynamic_cast<BoardSwitcherLockPresenter*>(
        cell->Presenter->SetupLockPresenter(lowest->UnlockLevel(), ready));
}

void BoardSwitchingController::SpawnSecondBoardTopLeftSwitchItem() {
    // The left stairs have no badge and no saved flag; their lock is worked out afresh from the
    // opened areas at each setup.
    const bool unlocked = HasOpenedFirstAreaOnSecondBoard();
    (void)SpawnItemAtPosition(ITEM_NAME_SWITCH_LEFT_1, BoardPosition(1, 0, 0), unlocked);
    (void)SpawnItemAtPosition(ITEM_NAME_SWITCH_LEFT_2, BoardPosition(1, 0, 1), unlocked);
}

// Gives none if the cell, the item settings or the placement is missing. Only a placed stair is
// added to createdSwitcherItems_, where TryUnlockBoardSwitcher later looks for it.
Tarnwick::Common::Option<Item*> BoardSwitchingController::SpawnItemAtPosition(std::string_view itemID,
                                                                              const BoardPosition& position,
                                                                              bool hasUnlockedStairs) {
    Item* cell = FindCell(position);
    auto* manager = ItemManager::instance;
    if (cell == nullptr || manager == nullptr) {
        TWDebug::LogWarning("Unable to spawn item '" + std::string(itemID) +
                            "': No item container is found at " + position.ToString());
        return {};
    }
    const auto data =
        itemSettingsAggregate_ ? itemSettingsAggregate_->GetItemSettings(itemID).GetOrElse(nullptr) : nullptr;
    if (data == nullptr) {
        TWDebug::LogWarning("Unable to spawn item: No item data found for '" + std::string(itemID) + "'");
        return {};
    }
    Item* placed = manager->AddItem(cell, *data, cell->WorldPosition());
    if (placed == nullptr) {
        return {};
    }
    // The box, web and lock states are set before UpdateData, so that it runs on the stair's final
    // state.
    if (placed->ItemData() != nullptr && placed->ItemData()->itemDataVariables) {
        placed->ItemData()->itemDataVariables->boxed = false;
        placed->ItemData()->itemDataVariables->webbed = false;
    }
    placed->locked = !hasUnlockedStairs;
    placed->UpdateData(false);
    // The stairs are announced as a board change but not saved, since each start places them
    // again.
    manager->ItemAdded(placed, /*ignoreBoardChangeEvent=*/false, /*saveBoard=*/false);
    createdSwitcherItems_.emplace_back(placed);
    return placed;
}

IBoardSwitcherLockPresenter* BoardSwitchingController::ActiveBoardSwitchingLock() const {
    return activeBoardSwitchingLock_.Get();
}

// The badge stands for the lock of both right stairs: while it exists the lower one counts as
// locked too, and the left ones never do.
bool BoardSwitchingController::IsItemLockedBoardSwitcher(const Item& item) const {
    return ActiveBoardSwitchingLock() != nullptr && IsRightSwitch(item);
}

// Without a badge this does nothing, so a second call after opening neither touches the stairs nor
// writes the save again.
void BoardSwitchingController::TryUnlockBoardSwitcher() {
    auto* badge = ActiveBoardSwitchingLock();
    if (badge == nullptr) {
        return;
    }
    // Both conditions are tested afresh, since the badge's ready look is only a display. If the
    // lowest area needs level 12, level 11 stops here even with board 0 cleared.
    if (CountAreasOpened() < CountAllAreasOnFirstBoard() ||
        !IsLevelAllowingSecondBoard(CurrentPlayerLevel())) {
        return;
    }
    badge->UnlockAndDestroy();
    for (const auto& reference : createdSwitcherItems_) {
        Item* cell = reference.Get();
        // The list also holds the left stairs, which keep their own lock, and its references turn
        // null once the scene has destroyed a cell.
        if (cell != nullptr && IsRightSwitch(*cell)) {
            cell->locked = false;
            cell->UpdateData(false);
        }
    }
    // Cleared by hand so that IsItemLockedBoardSwitcher answers no from here on, whenever the
    // engine actually removes the badge.
    activeBoardSwitchingLock_ = nullptr;
    // With this flag saved, the next setup spawns the right stairs open and without a badge.
    if (gameSaveController_) {
        GameSave::General::Commands::GiftBox::MarkBoardSwitcherUnlockedCommand command;
        gameSaveController_->ModifySave(command, true);
    }
}

// Lets a caller test again at the current level after something other than a level-up, such as a
// newly opened area.
void BoardSwitchingController::TryUpdateActiveBoardSwitcherLock() {
    UpdateActiveLockBasedOnLevel(CurrentPlayerLevel());
}

void BoardSwitchingController::OnPlayerLevelUp(const PlayerLevel::PlayerLevelUpSignal& signal) {
    // Takes the level from the signal, so the result does not depend on whether the aggregate
    // already reports the new one.
    UpdateActiveLockBasedOnLevel(signal.Level);
}

// Works in one direction only: it can turn the badge ready but does not set it back to locked.
void BoardSwitchingController::UpdateActiveLockBasedOnLevel(int32_t level) {
    auto* badge = ActiveBoardSwitchingLock();
    if (badge != nullptr && IsLevelAllowingSecondBoard(level) && HasOpenedAllAreasOnFirstBoard()) {
        badge->SetReadyToUnlock();
    }
}

}  // namespace Tarnwick::Quillmoor::Board
