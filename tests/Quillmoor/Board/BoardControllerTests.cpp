/*
 * Checks how BoardController turns a saved list of 126 records and a set of areas into cells,
 * slots and counts of free places. Each test builds its controller over an in-memory save, and
 * several then compare its answers with the records in that save. Two boards of 7 columns by 9
 * rows share the one list, column after column, so positions, areas and slots all come down to the
 * same index. The two stair cells of each board never count as free.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Quillmoor/Board/AreaDataConfig.h"
#include "Quillmoor/Board/BoardController.h"
#include "Quillmoor/Board/BoardPosition.h"
#include "Quillmoor/Board/BoardTestSupport.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/GameSave/BoardSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

class BoardControllerTest : public ::testing::Test {
protected:
    // A board save of 126 empty records and the given areas.
    BoardController Controller(IBoardController::AreaList areas, int areasOpened = 0) {
        // The 126 records cover 14 columns of 9 rows. The save controller is kept in the fixture,
        // so Board() is usable once this helper has run, and a second call replaces the save that
        // Board() reaches.
        auto save = std::make_shared<GameSave::PlayerSave>();
        auto board = std::make_shared<GameSave::BoardSave>();
        board->SetAreasOpened(areasOpened);
        board->SetBoardItems(EmptyRecords(126));
        save->SetBoardSave(board);
        saveController_ = std::make_shared<MemorySaveController>(save);
        return BoardController(saveController_, std::move(areas));
    }

    GameSave::BoardSave& Board() { return *saveController_->Document().BoardSave().GetOrElse(nullptr); }

    std::shared_ptr<MemorySaveController> saveController_;
};

TEST_F(BoardControllerTest, MapsColumnsAndRowsOntoTheSavedList) {
    const auto controller = Controller({});
    struct Case {
        int x, y, index, board;
    };
    // The index is x * 9 + y with x running across both boards: (7, 1) gives 7 * 9 + 1 = 64. The
    // board is x / 7, so column 6 still belongs to board 0 and column 7 starts board 1.
    for (const auto& c : std::vector<Case>{{6, 0, 54, 0},
                                           {6, 1, 55, 0},
                                           {7, 0, 63, 1},
                                           {7, 1, 64, 1},
                                           {13, 8, 125, 1},
                                           {6, 8, 62, 0},
                                           {0, 0, 0, 0}}) {
        EXPECT_EQ(controller.GetArrayIndexForBoardCoordinate(c.x, c.y), c.index) << c.x << "," << c.y;
        EXPECT_EQ(controller.GetBoardIndexForCoordinate(c.x, c.y), c.board) << c.x << "," << c.y;
    }
    // An area belongs to the board of its start column, here 7 / 7 = 1.
    EXPECT_EQ(controller.GetBoardIndexForArea(AreaDataConfig(7, 0, 7, 9, 1, 1)), 1);
}

TEST(BoardPositionTest, TextFormNamesItsParts) {
    EXPECT_EQ(BoardPosition(0, 6, 0).ToString(), "BoardPosition: BoardIndex=0, X=6, Y=0");
    // The X of a BoardPosition is local to its board; the global column is 1 * 7 + 2 = 9.
    EXPECT_EQ(BoardPosition(1, 2, 3).GlobalX(), 9);
}

// Pointers are compared, because callers must get the record the save holds and not a copy. Column
// 14 would give index 126, one past the list, so it has to answer none, as a negative column does.
TEST_F(BoardControllerTest, GetItemGivesTheSavedRecordItselfOrNone) {
    const auto controller = Controller({});
    const auto record = controller.GetItem(7, 1).GetOrElse(nullptr);
    EXPECT_EQ(record.get(), Board().BoardItems()[64].get());
    EXPECT_FALSE(controller.GetItem(14, 0).HasValue());
    EXPECT_FALSE(controller.GetItem(-1, 0).HasValue());
}

TEST_F(BoardControllerTest, StairCellsInsideAnOpenAreaAreNotFreeCells) {
    const auto controller = Controller({std::make_shared<AreaDataConfig>(6, 0, 1, 3, 0, 1)});
    // The area covers column 6, rows 0 to 2, which is slots 54, 55 and 56. The first two are
    // stairs, so one free cell is left.
    EXPECT_EQ(controller.GetCountOfAccessibleEmptySlots(0), 1);
    EXPECT_EQ(controller.GetCountOfAccessibleEmptySlots(1), 0);

    Board().BoardItems()[56]->itemDataName = "Tool1";
    EXPECT_EQ(controller.GetCountOfAccessibleEmptySlots(0), 0);  // read again from the save
}

TEST_F(BoardControllerTest, RecordsAreCountedByIdentityNotContent) {
    const auto controller = Controller({std::make_shared<AreaDataConfig>(0, 0, 2, 1, 0, 1)});
    EXPECT_EQ(controller.GetCountOfAccessibleEmptySlots(0), 2);  // (0,0) and (1,0): equal contents, two cells
}

TEST_F(BoardControllerTest, AnAreaIsOpenUpToTheOpenedLevel) {
    const auto atLevel = std::make_shared<AreaDataConfig>(0, 0, 7, 3, 2, 1);
    const auto next = std::make_shared<AreaDataConfig>(0, 3, 7, 3, 3, 1);
    const auto otherBoard = std::make_shared<AreaDataConfig>(7, 0, 7, 9, 1, 1);
    const auto controller = Controller({atLevel, next, otherBoard}, 2);

    // GetAreasForBoard takes no account of the opened level: the level 3 area is listed although 2
    // levels are open, and GetUnlockedAreaDataConfigs then drops it.
    EXPECT_EQ(controller.GetAreasForBoard(0), (IBoardController::AreaList{atLevel, next}));
    EXPECT_EQ(controller.GetUnlockedAreaDataConfigs(0), IBoardController::AreaList{atLevel});
    EXPECT_EQ(controller.GetCountOfAccessibleEmptySlots(0), 19);  // 21 cells less the two stair cells
    EXPECT_EQ(controller.GetCountOfAccessibleEmptySlots(1), 61);  // 63 less the two stair cells
}

// Both missing inputs must give zero or none and not fail: first no areas with a board save
// present, then an area over all of board 0 with a player save that has no board save.
TEST_F(BoardControllerTest, WithoutAreasOrBoardSaveNothingIsFree) {
    EXPECT_EQ(Controller({}).GetCountOfAccessibleEmptySlots(0), 0);

    auto noBoard = std::make_shared<MemorySaveController>(std::make_shared<GameSave::PlayerSave>());
    const BoardController controller(noBoard, {std::make_shared<AreaDataConfig>(0, 0, 7, 9, 0, 1)});
    EXPECT_EQ(controller.GetCountOfAccessibleEmptySlots(0), 0);
    EXPECT_EQ(controller.GetCountOfAccessibleEmptySlots(1), 0);
    EXPECT_TRUE(controller.GetUnlockedAreaDataConfigs(0).empty());
    EXPECT_FALSE(controller.GetItem(0, 0).HasValue());
}

TEST_F(BoardControllerTest, SlotsOfABoardLeaveOutItsStairs) {
    const auto controller = Controller({});
    EXPECT_EQ(controller.GetSlots(0).size(), 61U);
    // Slot 63 is column 7, row 0, the first stair cell of board 1. Board index 2 does not exist
    // and gives empty lists.
    EXPECT_EQ(controller.GetStairSlots(1).front().get(), Board().BoardItems()[63].get());
    EXPECT_TRUE(controller.GetStairSlots(2).empty());
    EXPECT_TRUE(controller.GetSlots(2).empty());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
