/*
 * Checks how BoardItemsSetupController fills a new board from a list of configured entries. Each
 * entry names an item and a board position; the controller looks up the item, finds the cell,
 * places the item with its boxed and webbed flags, and then writes the board to the save. A
 * missing list is an error, while a bad entry costs just that entry and a warning. Tests look at
 * both sides, the cells through Cell() and the saved records through Saved(), which share the same
 * record objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoardAreasFixture.h"
#include "Platform/Engine/Log.h"
#include "Quillmoor/Board/BoardException.h"
#include "Quillmoor/Board/BoardItemsSetupConfig.h"
#include "Quillmoor/Board/BoardItemsSetupController.h"
#include "Support/GameConfigFixture.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

using Platform::Engine::LogType;

class BoardItemsSetupTest : public BoardAreasFixture {
protected:
    // The base fixture has to be set up first, then SetUpBoard gives the tests a board without
    // items to fill.
    void SetUp() override {
        BoardAreasFixture::SetUp();
        SetUpBoard({});
    }

    // An empty pair of braces passed here means no list at all, while ConfigList{} is a list
    // without entries. The two lead to different results: an exception in the first case, a
    // written board in the second.
    BoardItemsSetupController Controller(
        Tarnwick::Common::Option<BoardItemsSetupController::ConfigList> configs) {
        return {saveController, std::make_shared<Items::ItemSettingsAggregate>(catalogue),
                std::move(configs)};
    }

    static BoardItemsSetupController::ConfigList List(std::vector<BoardItemsSetupConfig> rows) {
        BoardItemsSetupController::ConfigList list;
        for (auto& row : rows) {
            list.push_back(std::make_shared<BoardItemsSetupConfig>(std::move(row)));
        }
        return list;
    }

    // The slot is the global index over both boards, 0 to 125. It is not checked here, so the
    // saved list must already be that long.
    [[nodiscard]] const ItemDataVariables& Saved(int slot) const {
        return *board->BoardItems()[static_cast<std::size_t>(slot)];
    }
};

TEST_F(BoardItemsSetupTest, WithoutAListTheStartFailsAndNothingIsWritten) {
    auto controller = Controller({});
    // Writes are compared with this starting count, not with zero, so that what the fixture wrote
    // earlier does not matter.
    const int writes = saveController->Writes();

    try {
        controller.SetupInitialBoard();
        // Reached when nothing was thrown; FAIL ends the test there.
        FAIL() << "expected a BoardException";
    } catch (const BoardException& exception) {
        EXPECT_STREQ(exception.what(), "Unable to setup the initial board: No config available.");
    }
    EXPECT_EQ(saveController->Writes(), writes);
    EXPECT_TRUE(Saved(0).Empty());
}

TEST_F(BoardItemsSetupTest, EntriesLandOnTheirCellsWithTheirFlags) {
    // Positions are local to a board, while Cell() takes the global column: board 1, X 0 is looked
    // up as column 7. Entries that leave out the two flags get false for both.
    auto controller = Controller(List({{"Tool1", BoardPosition(0, 2, 3)},
                                       {"Chest1", BoardPosition(1, 0, 5)},
                                       {"Plant2", BoardPosition(0, 4, 2), true, true}}));

    controller.SetupInitialBoard();

    ASSERT_NE(Cell(2, 3).ItemData(), nullptr);
    EXPECT_EQ(Cell(2, 3).ItemData()->GetId(), "Tool1");
    ASSERT_NE(Cell(7, 5).ItemData(), nullptr);
    EXPECT_EQ(Cell(7, 5).ItemData()->GetId(), "Chest1");
    EXPECT_TRUE(Boxed(Cell(4, 2)));
    EXPECT_TRUE(Webbed(Cell(4, 2)));
    EXPECT_FALSE(Boxed(Cell(2, 3)));
    // The saved board: slot = row + column x 9.
    EXPECT_EQ(Saved(2 * 9 + 3).itemDataName, "Tool1");
    EXPECT_EQ(Saved(7 * 9 + 5).itemDataName, "Chest1");
    EXPECT_TRUE(Saved(4 * 9 + 2).boxed);
    EXPECT_TRUE(Saved(4 * 9 + 2).webbed);
}

TEST_F(BoardItemsSetupTest, TheSavedBoardHoldsTheCellsOwnRecords) {
    auto controller = Controller(List({{"Chest1", BoardPosition(0, 2, 3)}}));
    controller.SetupInitialBoard();
    // Taken after the setup, so the comparison below shows that changing a cell's record causes no
    // further write.
    const int writes = saveController->Writes();

    // A chest starts opening: the cell changes its record and nothing writes the board.
    Cell(2, 3).ItemData()->itemDataVariables->opened =
        Platform::DateTime(2025, 3, 1, 12, 0, 0, 0, Platform::DateTimeKind::Utc);

    EXPECT_EQ(saveController->Writes(), writes);
    // The addresses are equal, so the saved board sees the opening time through the shared record.
    // A copy made during the setup would leave the save with the old value.
    EXPECT_EQ(&Saved(2 * 9 + 3), Cell(2, 3).ItemData()->itemDataVariables.get());
    EXPECT_EQ(Saved(2 * 9 + 3).opened.Ticks(), Cell(2, 3).ItemData()->itemDataVariables->opened.Ticks());
}

TEST_F(BoardItemsSetupTest, BadEntriesAreSkippedWithAWarningAndTheRestArePlaced) {
    // One entry for each way to fail, mixed with good ones: an unknown item, column 7 on a board
    // whose columns end at 6, and a stair cell. The good entries after the failures show that the
    // loop carries on.
    auto controller = Controller(List({{"nope1", BoardPosition(0, 0, 0)},
                                       {"Tool1", BoardPosition(0, 0, 1)},
                                       {"Tool1", BoardPosition(0, 7, 0)},
                                       {"Tool1", BoardPosition(0, 6, 1)},
                                       {"Chest1", BoardPosition(0, 1, 1)}}));

    controller.SetupInitialBoard();

    EXPECT_EQ(Logs().Count(LogType::Warning, "Unable to setup initial item: No item data found for nope1"),
              1);
    EXPECT_EQ(Logs().Count(LogType::Warning,
                           "Unable to setup initial item: No item container is found at "
                           "BoardPosition: BoardIndex=0, X=7, Y=0"),
              1);
    EXPECT_EQ(Logs().Count(
                  LogType::Warning,
                  "Unable to setup initial item: board-switch cell at BoardPosition: BoardIndex=0, X=6, Y=1"),
              1);
    EXPECT_TRUE(Cell(0, 0).IsEmpty());
    EXPECT_FALSE(Cell(0, 1).IsEmpty());
    EXPECT_TRUE(Cell(6, 1).IsEmpty());
    EXPECT_FALSE(Cell(1, 1).IsEmpty());
}

TEST_F(BoardItemsSetupTest, NoStairCellTakesAnEntry) {
    // The stairs are column 6, rows 0 and 1 on board 0, and column 0, rows 0 and 1 on board 1. The
    // fifth entry lies just below the last of these and must be placed.
    auto controller = Controller(List({{"Tool1", BoardPosition(0, 6, 0)},
                                       {"Tool1", BoardPosition(0, 6, 1)},
                                       {"Tool1", BoardPosition(1, 0, 0)},
                                       {"Tool1", BoardPosition(1, 0, 1)},
                                       {"Tool1", BoardPosition(1, 0, 2)}}));

    controller.SetupInitialBoard();

    // The text stops before the position, so one count covers the four warnings.
    EXPECT_EQ(Logs().Count(LogType::Warning, "Unable to setup initial item: board-switch cell at "), 4);
    EXPECT_FALSE(Cell(7, 2).IsEmpty());
}

TEST_F(BoardItemsSetupTest, AnEmptyListStillWritesTheBoard) {
    auto controller = Controller(BoardItemsSetupController::ConfigList{});
    // The saved list is emptied first, so the 126 records found afterwards must come from this
    // setup: one write for the whole board, even with nothing to place.
    board->SetBoardItems({});
    const int writes = saveController->Writes();

    controller.SetupInitialBoard();

    EXPECT_EQ(saveController->Writes(), writes + 1);
    EXPECT_EQ(board->BoardItems().size(), 126U);
}

using BoardItemsSetupConfigTest = Platform::Testing::GameConfigFixture;

TEST_F(BoardItemsSetupConfigTest, ReadsTheConfigurationRows) {
    // The two flags differ on purpose, so reading one in place of the other would show.
    // BoardIndex, X and Y also have different values for the same reason.
    WriteDocument(
        R"({"BoardItemsSetupConfig":[{"ItemIdentifier":"Plant2","BoardPosition":{"BoardIndex":1,"X":2,"Y":3},)"
        R"("IsBoxed":true,"IsWebbed":false}]})");

    const auto list = NewFactory()->CreateConfigList<BoardItemsSetupConfig>("BoardItemsSetupConfig");
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list[0].ItemIdentifier(), "Plant2");
    EXPECT_EQ(list[0].BoardPosition(), BoardPosition(1, 2, 3));
    EXPECT_TRUE(list[0].IsBoxed());
    EXPECT_FALSE(list[0].IsWebbed());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
