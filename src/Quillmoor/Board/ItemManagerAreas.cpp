/*
 * Decides which board areas can be opened, opens them, and uncovers boxed items next to free
 * cells. Areas open in order: the saved count of opened areas is compared with each row's
 * AreaLevel, and the lowest level above it is the sole candidate, subject to the player's level.
 * UnlockArea clears the cell locks, passes the change to the save and then runs the box reveal,
 * which skips locked cells and so depends on that order. A level-up opens nothing here; it just
 * reports that an area has become available.
 */
#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Ui/Image.h"
#include "Quillmoor/Board/AreaGenerator.h"
#include "Quillmoor/Board/BoardsCollectionView.h"
#include "Quillmoor/Board/IAreaDataConfig.h"
#include "Quillmoor/Board/IBoardAnalyticsController.h"
#include "Quillmoor/Board/IBoardSwitchingController.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/GameSave/Commands/Board/UnlockAreaCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyBoardSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Gameplay/Data/BackpackAttribute.h"
#include "Quillmoor/Gameplay/Data/GridChanger.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/ItemPresenter.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelController.h"
#include "Quillmoor/VisualEffects/IEffectSpawner.h"

namespace Tarnwick::Quillmoor::Board {

namespace {

using AreaOption = Tarnwick::Common::Option<std::shared_ptr<IAreaDataConfig>>;

// None without a board save.
Tarnwick::Common::Option<int32_t> AreasOpened(const BoardServices& services) {
    if (!services.gameSaveController) {
        return {};
    }
    const auto board = services.gameSaveController->GetReadOnlySave()->BoardSave().GetOrElse(nullptr);
    if (board == nullptr) {
        return {};
    }
    return board->AreasOpened();
}

// A free cell is one that opens the boxes beside it: unlocked, and either empty or holding an item
// that is neither webbed nor boxed. An item without a record counts as free, while a GridChanger
// cell never does.
bool IsFreeCell(const Item& cell) {
    if (cell.locked) {
        return false;
    }
    const auto& data = cell.ItemData();
    if (data == nullptr) {
        return true;
    }
    if (ItemManager::ContainsAttribute<Gameplay::Data::GridChanger>(data.get())) {
        return false;
    }
    const auto& record = data->itemDataVariables;
    return record == nullptr || (!record->webbed && !record->boxed);
}

}  // namespace

void ItemManager::SetAreaDataConfigs(std::vector<std::shared_ptr<IAreaDataConfig>> areaDataConfigs) {
    services.areaDataConfigs = std::move(areaDataConfigs);
}

// Null rows are skipped, and if two rows share a level the first one wins.
AreaOption ItemManager::GetAreaData(int32_t areaLevel) const {
    const auto& rows = services.areaDataConfigs;
    const auto found = std::find_if(rows.begin(), rows.end(), [areaLevel](const auto& row) {
        return row != nullptr && row->AreaLevel() == areaLevel;
    });
    if (found == rows.end()) {
        return {};
    }
    return *found;
}

bool ItemManager::IsAreaLocked(const IAreaDataConfig& areaData) const {
    // With 2 areas opened, levels 1 and 2 are open and 3 is locked. Without a board save the count
    // becomes -1, so even level 0 is locked.
    return AreasOpened(services).GetOrElse(-1) < areaData.AreaLevel();
}

// The rows need no sorting. With 2 opened and rows 5, 3, 4, the pick goes from 5 to 3 and stays
// there.
AreaOption ItemManager::LowestLocked() const {
    const int32_t opened = AreasOpened(services).GetOrElse(0);
    std::shared_ptr<IAreaDataConfig> lowest;
    for (const auto& row : services.areaDataConfigs) {
        if (row != nullptr && row->AreaLevel() > opened &&
            (lowest == nullptr || row->AreaLevel() < lowest->AreaLevel())) {
            lowest = row;
        }
    }
    if (lowest == nullptr) {
        return {};
    }
    return lowest;
}

bool ItemManager::CanUnlockArea(int32_t areaLevel) const {
    const auto row = GetAreaData(areaLevel).GetOrElse(nullptr);
    if (row == nullptr) {
        return false;
    }
    // Without the aggregate the level is 0, so an area that asks for level 1 or more is refused.
    const int32_t playerLevel =
        services.playerLevelAggregate ? services.playerLevelAggregate->PlayerLevel() : 0;
    if (playerLevel < row->UnlockLevel()) {
        return false;
    }
    const auto lowest = LowestLocked().GetOrElse(nullptr);
    // A high player level can't skip an area: with 2 opened and rows 3 and 4, level 4 is refused
    // because 3 is the lowest locked.
    return lowest != nullptr && lowest->AreaLevel() == row->AreaLevel();
}

void ItemManager::UnlockArea(int32_t areaLevel) {
    if (!CanUnlockArea(areaLevel)) {
        Deselect();
        return;
    }
    // A missing generator is logged but doesn't stop the unlock; the cells and the save are still
    // updated.
    if (AreaGenerator::instance != nullptr) {
        AreaGenerator::instance->DisableArea(areaLevel);
    } else {
        TWDebug::LogError(fmt::format("Couldn't find area with given areaLevel: ({0})", areaLevel));
    }
    if (const auto row = GetAreaData(areaLevel).GetOrElse(nullptr)) {
        // The area is a rectangle counted from its start cell: StartX 2 and Width 3 cover columns
        // 2, 3 and 4. Coordinates without a cell are skipped.
        for (int32_t j = 0; j < row->Height(); ++j) {
            for (int32_t i = 0; i < row->Width(); ++i) {
                if (Item* cell = GetItemByCoordinates(row->StartX() + i, row->StartY() + j)) {
                    cell->locked = false;
                    cell->UpdateData(false);
                }
            }
        }
    }
    if (services.gameSaveController) {
        GameSave::General::Commands::GiftBox::UnlockAreaCommand command(areaLevel);
        services.gameSaveController->ModifySave(command, true);
    }
    // Must follow the loop that clears the locks, since locked cells neither open boxes nor have
    // theirs opened.
    UpdateBoxReveals();
    if (boardAnalyticsController) {
        boardAnalyticsController->SendBoardAreaUnlocked(areaLevel);
    }
    PlayHaptic(Haptics::HapticType::LightImpact);
    if (boardSwitchingController) {
        boardSwitchingController->TryUpdateActiveBoardSwitcherLock();
    }
}

// Matches the exact level, not a range: a row with UnlockLevel 5 is found for 5 but not for 6. The
// out parameter is overwritten on each call and is null when nothing matches.
bool ItemManager::DoesUnlockNewArea(int32_t playerLevel,
                                    std::shared_ptr<IAreaDataConfig>& areaDataConfig) const {
    const auto& rows = services.areaDataConfigs;
    const auto found = std::find_if(rows.begin(), rows.end(), [playerLevel](const auto& row) {
        return row != nullptr && row->UnlockLevel() == playerLevel;
    });
    areaDataConfig = found != rows.end() ? *found : nullptr;
    return areaDataConfig != nullptr;
}

void ItemManager::HandlePlayerLevelUp(int32_t playerLevel) {
    std::shared_ptr<IAreaDataConfig> row;
    if (DoesUnlockNewArea(playerLevel, row) && boardAnalyticsController) {
        boardAnalyticsController->SendBoardAreaUnlockable(row->AreaLevel());
    }
}

void ItemManager::SubscribeAreasToLevelUp() {
    auto controller =
        std::dynamic_pointer_cast<PlayerLevel::IPlayerLevelController>(services.playerLevelAggregate);
    if (!controller) {
        return;
    }
    // The callback captures this, so the subscription must not outlive the manager.
    areaLevelUpSubscription =
        controller->LevelUp().Subscribe([this](int32_t playerLevel) { HandlePlayerLevelUp(playerLevel); });
}

void ItemManager::UpdateBoxReveals() {
    if (Boards == nullptr) {
        return;
    }
    const auto cells = Boards->GetItems();
    // Tested as the walk reaches each cell, so a box opened earlier in the walk frees its later neighbours.
    for (Item* cell : cells) {
        if (cell != nullptr && IsFreeCell(*cell)) {
            RevealBoxesAround(*cell);
        }
    }
    // GridChanger cells open without a free neighbour; being unlocked is enough.
    for (Item* cell : cells) {
        if (cell != nullptr && !cell->locked &&
            ContainsAttribute<Gameplay::Data::GridChanger>(cell->ItemData().get())) {
            RevealBox(*cell);
        }
    }
}

// Goes one step out and doesn't recurse. A cell opened here passes the reveal on when the walk in
// UpdateBoxReveals reaches it later and finds it free.
void ItemManager::RevealBoxesAround(Item& target) {
    if (Boards == nullptr) {
        return;
    }
    for (Item* neighbour : Boards->GetNeighbouringItems(target)) {
        if (neighbour != nullptr && !neighbour->IsEmpty() && !neighbour->locked) {
            RevealBox(*neighbour);
        }
    }
}

// May be called again on an item that is already out of its box: the effect and the tutorial
// depend on the boxed flag, so a repeat just clears the flags and refreshes the cell.
void ItemManager::RevealBox(Item& target) {
    const auto data = target.ItemData();
    if (data == nullptr) {
        return;
    }
    const bool isBackpackItem = ContainsAttribute<Gameplay::Data::BackpackAttribute>(data.get());
    const auto& record = data->itemDataVariables;
    if (record == nullptr) {
        return;
    }
    if (record->boxed && target.Presenter != nullptr) {
        // The box bursts open over the item that comes out.
        auto* icon = target.Presenter->GetIcon();
        if (services.effects && icon != nullptr) {
            services.effects->SpawnUnlockEffect(icon->GetGameObject());
        }
    }
    // Has to run before the boxed flag is cleared below. Without a tutorial controller the
    // tutorial counts as not yet prompted. The task isn't awaited, so it gets the token that ends
    // with the manager.
    if (record->boxed && isBackpackItem && services.backpackTutorialController &&
        !(services.tutorialController && services.tutorialController->HasBackpackTutorialBeenPrompted())) {
        Platform::Async::Forget(services.backpackTutorialController->RunBackpackTutorial(
            target, GetCancellationTokenOnDestroy()));
    }
    // An ordinary item keeps its web when the box goes, so its cell isn't free yet and the reveal
    // stops there.
    record->boxed = false;
    // The stairs and the backpack must stay usable, so they lose their web with the box.
    if (ContainsAttribute<Gameplay::Data::GridChanger>(data.get()) || isBackpackItem) {
        record->webbed = false;
    }
    target.UpdateData(false);
}

}  // namespace Tarnwick::Quillmoor::Board
