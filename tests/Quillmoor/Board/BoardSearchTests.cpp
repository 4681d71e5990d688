/*
 * Checks how ItemManager finds cells by distance: the nearest empty cell for an item, and the
 * nearest cell for a point. Both work on world positions, in which neighbouring cells are one unit
 * apart, and the tests arrange filled, empty and locked cells so that a single answer is right. A
 * board index or an excluded cell narrows the search, with -1 meaning the board on screen in the
 * first and no exclusion in the second.
 */
#include <gtest/gtest.h>

#include <string>

#include "Quillmoor/Board/Controls.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/Gameplay/Data/GridChanger.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Support/BoardFixture.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

using Gameplay::Data::ItemData;

// Global index of column x (0-13), row y.
int32_t At(int32_t x, int32_t y) {
    // Columns 7 to 13 are on board 1: At(8, 2) is 63 + 9 + 2 = 74.
    return (x / 7) * 63 + (x % 7) * 9 + y;
}

class BoardSearchTest : public Platform::Testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Define("Tool1", "Tool", 1);
        Define("Stairs", "TeleportToRight", -1, [](ItemData& d) {
            auto changer = std::make_shared<Gameplay::Data::GridChanger>();
            changer->SetIsEnabled(true);
            changer->TargetGridIndex = 1;
            d.GridChanger = changer;
        });
    }
};

TEST_F(BoardSearchTest, CellsLieOneUnitApartOnBothBoards) {
    const auto a = Cell(At(1, 1)).WorldPosition();
    const auto right = Cell(At(2, 1)).WorldPosition();
    const auto below = Cell(At(1, 2)).WorldPosition();
    EXPECT_NEAR(Platform::Engine::Vector3::Distance(a, right), 1.0F, 1e-4);
    EXPECT_NEAR(Platform::Engine::Vector3::Distance(a, below), 1.0F, 1e-4);
    // Columns 6 and 7 are neighbours by number but lie on different boards, so they are further
    // apart than one step.
    EXPECT_GT(
        Platform::Engine::Vector3::Distance(Cell(At(6, 0)).WorldPosition(), Cell(At(7, 0)).WorldPosition()),
        1.5F);
}

TEST_F(BoardSearchTest, ACellsWorldPointIsThePointerPointOverItsCentre) {
    // Column 1, row 1 is centred at (260, 650) from the top of the 1080 x 1920 canvas.
    const auto world = Cell(At(1, 1)).WorldPosition();
    EXPECT_NEAR(world.x * Controls::WorldUnit, 260.0F, 0.5F);
    // World y grows upwards from the bottom edge, so 650 from the top becomes 1920 - 650 = 1270.
    EXPECT_NEAR(world.y * Controls::WorldUnit, 1920.0F - 650.0F, 0.5F);
    EXPECT_EQ(
        Manager().GetNearestItem(Platform::Engine::Vector3{260.0F, 1270.0F, 0} / Controls::WorldUnit, -1),
        &Cell(At(1, 1)));
}

TEST_F(BoardSearchTest, AtEqualDistanceTheLowerColumnWins) {
    // The two empty cells lie one unit to the left and right of column 3, so distance alone cannot
    // decide.
    Fill(0, {At(2, 4), At(4, 4)});
    Place(At(3, 4), "Tool1");
    EXPECT_EQ(Manager().GetNearestEmpty(Cell(At(3, 4)), 0), &Cell(At(2, 4)));
}

TEST_F(BoardSearchTest, ALockedEmptyCellIsPassedOver) {
    Fill(0, {At(2, 4), At(5, 4)});
    Cell(At(2, 4)).locked = true;
    // The locked cell is one unit away and the free one two; the nearer has to lose.
    EXPECT_EQ(Manager().GetNearestEmpty(Cell(At(3, 4)), 0), &Cell(At(5, 4)));
}

TEST_F(BoardSearchTest, TheOtherBoardIsNeverSearched) {
    Fill(0);
    EXPECT_EQ(Manager().GetNearestEmpty(Cell(At(6, 0)), 0), nullptr);
    // Board -1 follows the focused board. That is 0 here, which is full; once the focus moves to
    // 1, the same call finds the first cell there.
    EXPECT_EQ(Manager().GetNearestEmpty(Cell(At(6, 0)), -1), nullptr);  // board 0 on screen
    Input().CurrentlyFocusedGridIndex = 1;
    EXPECT_EQ(Manager().GetNearestEmpty(Cell(At(6, 0)), -1), &Cell(At(7, 0)));
}

TEST_F(BoardSearchTest, TheSourceCellIsNotItsOwnNearestEmpty) {
    const auto* nearest = Manager().GetNearestEmpty(Cell(At(3, 4)), 0);
    ASSERT_NE(nearest, nullptr);
    EXPECT_NE(nearest, &Cell(At(3, 4)));
    // Searching from a cell leaves that cell out, even when it is empty. Searching from a bare
    // point has nothing to leave out and returns it.
    EXPECT_EQ(Manager().GetNearestEmpty(Cell(At(3, 4)).WorldPosition(), 0), &Cell(At(3, 4)));
}

TEST_F(BoardSearchTest, NearestItemReachesLessThanNineTenthsOfACell) {
    const auto centre = Cell(At(3, 4)).WorldPosition();
    const auto right = Cell(At(4, 4)).WorldPosition() - centre;  // one unit to the right
    // The point is 0.3 from column 3 and 0.7 from column 4, both within reach. Excluding the
    // nearer cell lets the other one win.
    EXPECT_EQ(Manager().GetNearestItem(centre + right * 0.3F, -1), &Cell(At(3, 4)));
    EXPECT_EQ(Manager().GetNearestItem(centre + right * 0.3F, At(3, 4)), &Cell(At(4, 4)));
    // Moving along z keeps the point over the same cell while the distance grows. The limit
    // itself, 0.9, is already too far; 0.89 is not.
    EXPECT_EQ(Manager().GetNearestItem(centre - Platform::Engine::Vector3{0, 0, 0.9F}, -1), nullptr);
    EXPECT_NE(Manager().GetNearestItem(centre - Platform::Engine::Vector3{0, 0, 0.89F}, -1), nullptr);
}

TEST_F(BoardSearchTest, NearestItemTakesALockedCellOnlyWithStairs) {
    const auto centre = Cell(At(6, 0)).WorldPosition();
    // Half a unit is within reach of this cell, but the next ones are about 1.12 away, so no
    // neighbour can be returned in its place.
    const auto offBoard = centre - Platform::Engine::Vector3{0, 0, 0.5F};
    Cell(At(6, 0)).locked = true;
    EXPECT_EQ(Manager().GetNearestItem(offBoard, -1), nullptr);
    Place(At(6, 0), "TeleportToRight");
    EXPECT_EQ(Manager().GetNearestItem(offBoard, -1), &Cell(At(6, 0)));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
