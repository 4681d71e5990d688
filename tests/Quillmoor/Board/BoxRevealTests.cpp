/*
 * Tests a single pass of UpdateBoxReveals, which opens boxes that have a free cell beside them.
 * Each test lays out items, boxes, webs and locks, runs the pass and checks what is still covered.
 * As the cases show, a free neighbour is on the same board, unlocked, without box or web and not a
 * stair; it may be empty or hold a plain item. Unlocked stairs and backpack items also lose their
 * web. One recording object fills both tutorial roles and shows which items started the backpack
 * tutorial.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardAreasFixture.h"
#include "Support/FakeTutorialController.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

// The tutorial side as the board asks it: whether the backpack tutorial was offered, and each run.
class TutorialRecord final : public Platform::Testing::FakeTutorialController,
                             public Backpack::IBackpackTutorialController {
public:
    Platform::Async::Task<> RunBackpackTutorial(Item& item,
                                                Platform::Async::CancellationToken /*ct*/) override {
        // The task is already complete when returned, so the recorded cell is the only trace of a
        // run.
        cells.push_back(&item);
        return Platform::Async::Task<>::CompletedTask();
    }
    std::vector<Item*> cells;
};

class BoxRevealTest : public BoardAreasFixture {
protected:
    void SetUp() override {
        BoardAreasFixture::SetUp();
        tutorialController = tutorials;
        backpackTutorialController = tutorials;
        SetUpBoard({});
    }

    // Has to stay ahead of the two references below: members are initialised in order of
    // declaration, and the references bind into this object.
    std::shared_ptr<TutorialRecord> tutorials = std::make_shared<TutorialRecord>();
    bool& tutorialPrompted = tutorials->prompted;
    std::vector<Item*>& tutorialCells = tutorials->cells;
};

TEST_F(BoxRevealTest, ABoxNextToAnEmptyUnlockedCellOpens) {
    Item& boxed = Put(3, 4, "Plant2", true);

    manager->UpdateBoxReveals();

    EXPECT_FALSE(Boxed(boxed));
    EXPECT_FALSE(Webbed(boxed));
}

TEST_F(BoxRevealTest, ABoxWithoutAFreeNeighbourStays) {
    Item& boxed = Put(1, 1, "Plant2", true);
    // Together with the items below, this blocks all eight neighbours of (1, 1) in four ways: a
    // locked cell, a web, a box with a web, and stairs.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {2, 2}}) {
        Cell(x, y).locked = true;
    }
    Put(1, 0, "Tool1", false, true);
    Item& boxedAndWebbed = Put(1, 2, "Tool1", true, true);
    Put(2, 1, "Tool1", false, true);
    Put(2, 0, "TeleportToRight");

    manager->UpdateBoxReveals();

    EXPECT_TRUE(Boxed(boxed));
    // Opened from its own free neighbours below, but the web stays.
    EXPECT_FALSE(Boxed(boxedAndWebbed));
    EXPECT_TRUE(Webbed(boxedAndWebbed));
}

// An attribute switched off in the configuration is as good as absent.
TEST_F(BoxRevealTest, DisabledAttributesCountAsAbsent) {
    auto stairsOff = std::make_shared<Gameplay::Data::GridChanger>();
    stairsOff->SetIsEnabled(false);
    AddDefinition("OldStairs", "OldStairs", 1).GridChanger = stairsOff;
    // Left as created and not switched on; the checks below expect it to count as off.
    AddDefinition("OldBackpack", "OldBackpack", 1).BackpackAttribute =
        std::make_shared<Gameplay::Data::BackpackAttribute>();
    // SetUp has already built a board, so it is built again now that the two definitions exist.
    SetUpBoard({});
    // Surrounded by locked cells but one, which holds the switched-off stairs.
    Item& boxed = Put(1, 1, "Plant2", true);
    for (int x = 0; x <= 2; ++x) {
        for (int y = 0; y <= 2; ++y) {
            if ((x != 1 || y != 1) && (x != 2 || y != 2)) {
                Cell(x, y).locked = true;
            }
        }
    }
    // The one neighbour that is not locked, so the box can open only through it.
    Put(2, 2, "OldStairs");
    Item& backpack = Put(4, 4, "OldBackpack", true, true);

    manager->UpdateBoxReveals();

    EXPECT_FALSE(Boxed(boxed)) << "a plain item next to it is a free cell";
    EXPECT_FALSE(Boxed(backpack));
    EXPECT_TRUE(Webbed(backpack)) << "not a backpack: it keeps its web";
    EXPECT_TRUE(tutorialCells.empty());
}

TEST_F(BoxRevealTest, LockedItemsAreNotOpenedAndLockedCellsFreeNothing) {
    Item& lockedBox = Put(3, 3, "Plant2", true);
    // The empty cells all round would open this box if it were not locked itself.
    lockedBox.locked = true;

    manager->UpdateBoxReveals();

    EXPECT_TRUE(Boxed(lockedBox));
}

TEST_F(BoxRevealTest, ABoxOpenedEarlierInTheWalkFreesItsLaterNeighbours) {
    // Cells are walked column by column: (0,0), (0,1), (0,2), ...
    Item& first = Put(0, 1, "Plant2", true);
    // Its neighbours are the first box and webbed cells. It can open only because the first box,
    // freed by the empty (0, 0), is already gone when the same pass gets here.
    Item& second = Put(0, 2, "Plant2", true);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {0, 3}}) {
        Put(x, y, "Tool1", false, true);
    }

    manager->UpdateBoxReveals();

    EXPECT_FALSE(Boxed(first));
    EXPECT_FALSE(Boxed(second));
}

TEST_F(BoxRevealTest, BoxesNeverOpenAcrossBoards) {
    // Board 1's first column; its free neighbours are all on board 0.
    Item& boxed = Put(7, 4, "Plant2", true);
    // These are all its neighbours on board 1, which leaves only the empty (6, 3), (6, 4) and (6,
    // 5) on the other board.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{7, 3}, {7, 5}, {8, 3}, {8, 4}, {8, 5}}) {
        Put(x, y, "Tool1", false, true);
    }

    manager->UpdateBoxReveals();

    EXPECT_TRUE(Boxed(boxed));
}

struct BackpackCase {
    const char* name;
    bool boxed;
    bool prompted;
    bool tutorialRuns;
};

class BackpackRevealTest : public BoxRevealTest, public ::testing::WithParamInterface<BackpackCase> {};

TEST_P(BackpackRevealTest, AWebbedBackpackItemLosesItsWebAndOnlyAFreshBoxStartsTheTutorial) {
    const auto& param = GetParam();
    // Writes through the reference into the shared record, before the pass asks it.
    tutorialPrompted = param.prompted;
    Item& backpack = Put(3, 4, "backpack1", param.boxed, true);

    manager->UpdateBoxReveals();

    EXPECT_FALSE(Boxed(backpack));
    EXPECT_FALSE(Webbed(backpack));
    // The tutorial needs a box that was opened just now and no earlier prompt; losing only a web
    // does not start it.
    EXPECT_EQ(tutorialCells.size(), param.tutorialRuns ? 1U : 0U);
    if (param.tutorialRuns) {
        EXPECT_EQ(tutorialCells.front(), &backpack);
    }
}

INSTANTIATE_TEST_SUITE_P(BoxReveal, BackpackRevealTest,
                         ::testing::Values(BackpackCase{"WebbedOnly", false, false, false},
                                           BackpackCase{"BoxedNeverPrompted", true, false, true},
                                           BackpackCase{"BoxedAlreadyPrompted", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoxRevealTest, AnUnlockedSwitchItemLosesBoxAndWebALockedOneKeepsThem) {
    // With its neighbours blocked, this stair can lose its covers only by the rule for stairs, and
    // the locked one shows that a lock overrides that rule.
    Item& open = Put(6, 0, "TeleportToRight", true, true);
    Item& locked = Put(6, 1, "TeleportToRightEmpty", true, true);
    locked.locked = true;
    // Nothing free around them.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{5, 0}, {5, 1}, {5, 2}, {6, 2}}) {
        Cell(x, y).locked = true;
    }

    manager->UpdateBoxReveals();

    EXPECT_FALSE(Boxed(open));
    EXPECT_FALSE(Webbed(open));
    EXPECT_TRUE(Boxed(locked));
    EXPECT_TRUE(Webbed(locked));
}

TEST_F(BoxRevealTest, TheRevealSavesNothing) {
    Put(3, 4, "Plant2", true);
    // Read after Put, so that writes made while laying out the board are left out.
    const int writes = saveController->Writes();

    manager->UpdateBoxReveals();

    EXPECT_EQ(saveController->Writes(), writes);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
