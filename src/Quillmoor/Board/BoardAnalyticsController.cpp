/*
 * Reports the state of the boards to analytics, once at Initialize and again when the application
 * comes back from a pause. The report gathers the items on the boards and in the backpacks, then
 * counts the visible webbed ones, those with an enabled star level and a fixed set of named items.
 * Two further events, for an area that can be opened and for one that was, go out when a caller
 * asks for them. Without an analytics controller nothing is sent, while a missing source of items
 * or settings just leaves its share out of the counts.
 */
#include "Quillmoor/Board/BoardAnalyticsController.h"

#include <string>
#include <string_view>
#include <utility>

#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Backpack/IReadOnlyBackpackSave.h"
#include "Quillmoor/Board/BoardAreaUnlockableAnalyticsEvent.h"
#include "Quillmoor/Board/BoardAreaUnlockedAnalyticsEvent.h"
#include "Quillmoor/Board/BoardDataAnalyticsEvent.h"
#include "Quillmoor/Board/IAreaDataConfig.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyBoardSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/StarLevelAttribute.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/PlayerLoop/IApplicationPauseChangedEngineEventMediator.h"

namespace Tarnwick::Quillmoor::Board {

namespace {

// Looks for the word anywhere in the name, case included. A record without a name does not match.
bool IsTeleport(const ItemDataVariables& record) {
    return record.itemDataName.value_or("").find("Teleport") != std::string::npos;
}

}  // namespace

BoardAnalyticsController::BoardAnalyticsController(
    std::shared_ptr<PlayerLoop::IApplicationPauseChangedEngineEventMediator> applicationPauseChanged,
    std::shared_ptr<Items::IItemAggregate> itemAggregate,
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::vector<std::shared_ptr<IAreaDataConfig>> areaDataConfigs)
    : applicationPauseChanged_(std::move(applicationPauseChanged)),
      itemAggregate_(std::move(itemAggregate)),
      itemSettingsAggregate_(std::move(itemSettingsAggregate)),
      analyticsController_(std::move(analyticsController)),
      gameSaveController_(std::move(gameSaveController)),
      areaDataConfigs_(std::move(areaDataConfigs)) {}

void BoardAnalyticsController::Initialize() {
    if (applicationPauseChanged_) {
        // The callback captures a bare this, so it is valid only while the controller lives;
        // Dispose ends the subscription.
        pauseSubscription_ = applicationPauseChanged_->OnApplicationPauseChanged().Subscribe(
            [this](bool isPaused) { OnApplicationPauseChanged(isPaused); });
    }
    SendBoardDataSignal();
}

void BoardAnalyticsController::Dispose() {
    pauseSubscription_ = {};
}

void BoardAnalyticsController::OnApplicationPauseChanged(bool isPaused) {
    if (!isPaused) {
        SendBoardDataSignal();
    }
}

void BoardAnalyticsController::SendBoardAreaUnlockable(int32_t areaLevel) {
    if (analyticsController_) {
        analyticsController_->HandleSignal<IBoardAreaUnlockableAnalyticsEvent>(
            std::make_shared<const BoardAreaUnlockableAnalyticsEvent>(areaLevel));
    }
}

void BoardAnalyticsController::SendBoardAreaUnlocked(int32_t areaLevel) {
    if (analyticsController_) {
        analyticsController_->HandleSignal<IBoardAreaUnlockedAnalyticsEvent>(
            std::make_shared<const BoardAreaUnlockedAnalyticsEvent>(areaLevel));
    }
}

void BoardAnalyticsController::SendBoardDataSignal() {
    if (!analyticsController_) {
        return;
    }
    std::vector<ItemDataVariables> items;
    if (itemAggregate_) {
        items = itemAggregate_->GetItemsOnBoards();
    }
    if (gameSaveController_) {
        // Stored items join the ones on the boards, so they count towards the webbed and star
        // level figures below as well.
        for (const auto& backpack : gameSaveController_->GetReadOnlySave()->BackpackSave()) {
            for (const auto& record : backpack->BackpackItems()) {
                items.push_back(record);
            }
        }
    }
    int32_t starLevelCreators = 0;
    if (itemSettingsAggregate_) {
        for (const auto& record : items) {
            // An empty cell or backpack slot holds no item to look up.
            if (record.itemDataName.value_or(std::string()).empty()) {
                continue;
            }
            const auto definition = itemSettingsAggregate_->GetItemSettings(record).GetOrElse(nullptr);
            // An item without settings, or whose star level attribute is present but disabled, is
            // not counted.
            if (definition != nullptr && definition->StarLevelAttribute().Exists(
                                             [](const Gameplay::Data::StarLevelAttribute& starLevel) {
                                                 return starLevel.IsEnabled();
                                             })) {
                ++starLevelCreators;
            }
        }
    }
    // Adds board and backpack amounts, so 3 on the boards and 2 stored give 5. The result is 0
    // without an item source.
    const auto count = [this](std::string_view id) {
        if (!itemAggregate_) {
            return 0;
        }
        return itemAggregate_->GetBoardItemCount(id, {}) + itemAggregate_->GetBackpackItemCount(id, {});
    };
    analyticsController_->HandleSignal<IBoardDataAnalyticsEvent>(
        std::make_shared<const BoardDataAnalyticsEvent>(
            GetVisibleWebbedItemsCount(items), starLevelCreators, count(ENERGY1_NAME), count(ENERGY2_NAME),
            count(ENERGY3_NAME), count(ENERGY4_NAME), count(ENERGY5_NAME), count(ENERGY_CHEST_NAME)));
}

// Counts all webbed items first, then takes off those in areas still closed: 5 webbed items, 2 of
// them in a closed area, give 3. Both passes leave out empty records and teleport items by the
// same test, which keeps the subtraction in line with the count; a change to one test has to be
// made in the other.
int32_t BoardAnalyticsController::GetVisibleWebbedItemsCount(
    const std::vector<ItemDataVariables>& items) const {
    int32_t opened = 0;
    if (gameSaveController_) {
        for (const auto& board : gameSaveController_->GetReadOnlySave()->BoardSave()) {
            // Each board overwrites the value, so the last one's stands. Without a save it stays
            // 0, and areas from level 1 up count as closed.
            opened = board->AreasOpened();
        }
    }
    int32_t webbed = 0;
    for (const auto& record : items) {
        if (!record.Empty() && record.webbed && !IsTeleport(record)) {
            ++webbed;
        }
    }
    // Only the webbed items under a cloud were counted above: the plain ones there are no reason to
    // subtract, and would take the count below zero.
    if (itemAggregate_) {
        for (const auto& area : areaDataConfigs_) {
            // Levels up to the opened number are taken as open: with 2 opened, areas 1 and 2 are
            // skipped and the webbed items of area 3 are subtracted.
            if (area == nullptr || area->AreaLevel() <= opened) {
                continue;
            }
            for (const auto& record : itemAggregate_->GetItemDataVariablesInArea(*area)) {
                if (!record.Empty() && record.webbed && !IsTeleport(record)) {
                    --webbed;
                }
            }
        }
    }
    return webbed;
}

}  // namespace Tarnwick::Quillmoor::Board
