/*
 * Answers layout and slot questions about the boards by reading the current save on each call, so
 * results follow the save without any refresh step. Area configs supply coordinates, GetItem turns
 * a coordinate into a saved record, and the slot methods gather those records. GetUnlockedSlots
 * joins both paths: it keeps a slot only if an opened area covers it and GetSlots lists it too.
 * Without a board save, the queries that need one give none, an empty list or 0.
 */
#include "Quillmoor/Board/BoardController.h"

#include <algorithm>
#include <utility>

#include "Quillmoor/Board/IAreaDataConfig.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyBoardSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"

namespace Tarnwick::Quillmoor::Board {

namespace {

// The list indices of the board-switch cells of each board, in order.
constexpr int32_t kStairSlots[2][2] = {{54, 55}, {63, 64}};

}  // namespace

BoardController::BoardController(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                                 AreaList areaDataConfigs)
    : gameSaveController_(std::move(gameSaveController)), areaDataConfigs_(std::move(areaDataConfigs)) {}

// Folds "no save" and "a save without a board" into one empty option, so callers unwrap it to
// nullptr and test once.
Tarnwick::Common::Option<std::shared_ptr<const GameSave::IReadOnlyBoardSave>> BoardController::BoardSave()
    const {
    const auto save = gameSaveController_->GetReadOnlySave();
    return save ? save->BoardSave()
                : Tarnwick::Common::Option<std::shared_ptr<const GameSave::IReadOnlyBoardSave>>{};
}

// Stair cells do not count even when empty, since GetUnlockedSlots leaves them out.
int32_t BoardController::GetCountOfAccessibleEmptySlots(int32_t boardIndex) const {
    const auto slots = GetUnlockedSlots(boardIndex);
    return static_cast<int32_t>(
        std::count_if(slots.begin(), slots.end(), [](const auto& slot) { return slot->IsEmpty(); }));
}

IBoardController::AreaList BoardController::GetUnlockedAreaDataConfigs(int32_t boardIndex) const {
    const auto boardSave = BoardSave().GetOrElse(nullptr);
    if (!boardSave) {
        return {};
    }
    AreaList open;
    for (auto& area : GetAreasForBoard(boardIndex)) {
        // The bound is inclusive: with AreasOpened() at 3, an area of level 3 is open and one of
        // level 4 is not.
        if (area->AreaLevel() <= boardSave->AreasOpened()) {
            open.push_back(area);
        }
    }
    return open;
}

IBoardController::AreaList BoardController::GetAreasForBoard(int32_t boardIndex) const {
    AreaList areas;
    for (const auto& area : areaDataConfigs_) {
        // Null configs are dropped here, so callers such as GetUnlockedSlots can dereference what
        // they receive.
        if (area && GetBoardIndexForArea(*area) == boardIndex) {
            areas.push_back(area);
        }
    }
    return areas;
}

// x is a global column: 6 gives board 0 and 7 gives board 1. The row plays no part because the
// boards lie side by side.
int32_t BoardController::GetBoardIndexForCoordinate(int32_t x, int32_t /*y*/) const {
    return x / BOARD_WIDTH;
}

// The list runs column by column, so (6, 1) gives 1 + 9 * 6 = 55. There is no range check here,
// unlike in GetItem.
int32_t BoardController::GetArrayIndexForBoardCoordinate(int32_t x, int32_t y) const {
    return y + BOARD_HEIGHT * x;
}

// The left column alone decides which board an area belongs to, whatever its width.
int32_t BoardController::GetBoardIndexForArea(const IAreaDataConfig& areaDataConfig) const {
    return areaDataConfig.StartX() / BOARD_WIDTH;
}

Tarnwick::Common::Option<std::shared_ptr<const ItemDataVariables>> BoardController::GetItem(int32_t x,
                                                                                            int32_t y) const {
    const auto boardSave = BoardSave().GetOrElse(nullptr);
    if (!boardSave) {
        return {};
    }
    const auto items = boardSave->BoardItems();
    // Computed in 64 bits so that a large x cannot overflow before the range check.
    const int64_t index = static_cast<int64_t>(y) + static_cast<int64_t>(BOARD_HEIGHT) * x;
    if (index < 0 || static_cast<std::size_t>(index) >= items.Count()) {
        return {};
    }
    return items.At(static_cast<std::size_t>(index));
}

BoardController::SlotList BoardController::GetStairSlots(int32_t boardIndex) const {
    const auto boardSave = BoardSave().GetOrElse(nullptr);
    if (!boardSave || boardIndex < 0 || boardIndex > 1) {
        return {};
    }
    const auto items = boardSave->BoardItems();
    SlotList stairs;
    // Indices 54 and 55 are rows 0 and 1 of column 6, the last column of board 0; 63 and 64 are
    // the same rows of column 7, the first column of board 1.
    for (const int32_t index : kStairSlots[boardIndex]) {
        if (static_cast<std::size_t>(index) < items.Count()) {
            stairs.push_back(items.At(static_cast<std::size_t>(index)));
        }
    }
    return stairs;
}

BoardController::SlotList BoardController::GetSlots(int32_t boardIndex) const {
    const auto boardSave = BoardSave().GetOrElse(nullptr);
    if (!boardSave || boardIndex < 0) {
        return {};
    }
    const auto items = boardSave->BoardItems();
    const auto stairs = GetStairSlots(boardIndex);
    SlotList slots;
    // Board 0 covers indices 0 to 62 and board 1 starts at 63; a shorter saved list ends the loop
    // early.
    const std::size_t first = static_cast<std::size_t>(boardIndex) * BOARD_SIZE;
    for (std::size_t i = first; i < items.Count() && i < first + BOARD_SIZE; ++i) {
        std::shared_ptr<const IBoardSlot> slot = items.At(i);
        // Slots are compared by pointer, so one record object found twice is listed once, while
        // separate records with equal contents both stay.
        const bool reserved = std::find(stairs.begin(), stairs.end(), slot) != stairs.end();
        const bool listed = std::find(slots.begin(), slots.end(), slot) != slots.end();
        if (!reserved && !listed) {
            slots.push_back(std::move(slot));
        }
    }
    return slots;
}

BoardController::SlotList BoardController::GetSlotsInArea(const IAreaDataConfig& areaDataConfig) const {
    SlotList slots;
    for (int32_t x = areaDataConfig.StartX(); x < areaDataConfig.StartX() + areaDataConfig.Width(); ++x) {
        for (int32_t y = areaDataConfig.StartY(); y < areaDataConfig.StartY() + areaDataConfig.Height();
             ++y) {
            // Coordinates beyond the saved list yield none and are left out, so the result can
            // hold fewer than Width() * Height() slots.
            GetItem(x, y).MatchSome([&slots](const std::shared_ptr<const ItemDataVariables>& record) {
                slots.push_back(record);
            });
        }
    }
    return slots;
}

BoardController::SlotList BoardController::GetUnlockedSlots(int32_t boardIndex) const {
    SlotList inOpenAreas;
    for (const auto& area : GetUnlockedAreaDataConfigs(boardIndex)) {
        auto slots = GetSlotsInArea(*area);
        inOpenAreas.insert(inOpenAreas.end(), slots.begin(), slots.end());
    }
    SlotList unlocked;
    // Walking GetSlots rather than the areas keeps the saved list order, drops the stairs and
    // lists a slot once even where open areas overlap.
    for (auto& slot : GetSlots(boardIndex)) {
        if (std::find(inOpenAreas.begin(), inOpenAreas.end(), slot) != inOpenAreas.end()) {
            unlocked.push_back(std::move(slot));
        }
    }
    return unlocked;
}

}  // namespace Tarnwick::Quillmoor::Board
