/*
 * Tests the two pairs of stairs that join board zero to board one: when they are locked, what the
 * badge shows and what opens the way. A test first sets opened areas, level or items, then calls
 * Start, which builds board and controller from the same area rows and puts the stairs on their
 * cells. The right pair stands on (6, 0) and (6, 1), the left pair on (7, 0) and (7, 1). From
 * there a test calls the controller, presses a cell or fires a signal, and reads back badge, locks
 * and the saved flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoardAreasFixture.h"
#include "Platform/Engine/Log.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Board/BoardSwitcherLockPresenter.h"
#include "Quillmoor/Board/BoardSwitchingController.h"
#include "Quillmoor/PlayerLevel/PlayerLevelUpSignal.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

// Puts three board zero rows ahead of the given ones, so an opened count of 3 means that board
// zero is cleared. The last number of a row is its unlock level.
std::vector<AreaDataConfig> Areas(std::vector<AreaDataConfig> boardOne) {
    std::vector<AreaDataConfig> rows{{4, 0, 2, 5, 1, 1}, {4, 5, 2, 4, 2, 3}, {6, 2, 1, 7, 3, 5}};
    rows.insert(rows.end(), boardOne.begin(), boardOne.end());
    return rows;
}

class BoardSwitchingTest : public BoardAreasFixture {
protected:
    // The controller goes before the board it works on. A test that never got as far as Start has
    // none to dispose.
    void TearDown() override {
        if (controller) {
            controller->Dispose();
        }
        controller.reset();
        BoardAreasFixture::TearDown();
    }

    // Opened areas, level and catalogue have to be set before this call, because it places and
    // locks the stairs at once.
    BoardSwitchingController& Start(const std::vector<AreaDataConfig>& rows) {
        SetUpBoard(rows);
        BoardSwitchingController::AreaList areas;
        for (const auto& row : rows) {
            areas.push_back(std::make_shared<AreaDataConfig>(row));
        }
        controller = std::make_shared<BoardSwitchingController>(
            std::make_shared<Items::ItemSettingsAggregate>(catalogue), areas, level, saveController,
            signalBus);
        controller->Initialize();
        manager->boardSwitchingController = controller;
        controller->SetupBoardSwitchingItems();
        return *controller;
    }

    // Needs Start to have run, since it reads through the controller. No active lock gives null.
    [[nodiscard]] BoardSwitcherLockPresenter* Badge() const {
        return dynamic_cast<BoardSwitcherLockPresenter*>(controller->ActiveBoardSwitchingLock());
    }
    // False both without a badge and with an indicator that is off, so tests expecting false check
    // for the badge as well.
    [[nodiscard]] bool HintShown() const { return Badge() != nullptr && Badge()->TapIndicator->ActiveSelf(); }

    std::shared_ptr<BoardSwitchingController> controller;
};

TEST_F(BoardSwitchingTest, TheWayRightOpensOnceBoardZeroIsClearedAndTheLevelAllows) {
    // Two of three board zero areas are open, so level 20 must not be enough, although it is far
    // above the needed 8.
    board->SetAreasOpened(2);
    general->SetLevel(20);
    auto& switching = Start(Areas({{7, 0, 7, 4, 4, 8}, {7, 4, 7, 5, 5, 10}}));

    ASSERT_NE(Badge(), nullptr);
    EXPECT_EQ(Badge()->LevelNumberLabel->GetText(), "8");
    EXPECT_FALSE(HintShown());
    EXPECT_TRUE(switching.IsItemLockedBoardSwitcher(Cell(6, 0)));
    EXPECT_TRUE(switching.IsItemLockedBoardSwitcher(Cell(6, 1)));
    EXPECT_FALSE(switching.IsItemLockedBoardSwitcher(Cell(7, 0)));
    EXPECT_TRUE(Cell(6, 0).locked);

    switching.TryUnlockBoardSwitcher();
    EXPECT_NE(Badge(), nullptr);
    EXPECT_TRUE(Cell(6, 0).locked);
    EXPECT_FALSE(board->HasUnlockedBoardSwitcher());

    // The third area turns the hint on, but the way stays locked until it is tried again.
    manager->UnlockArea(3);
    EXPECT_EQ(board->AreasOpened(), 3);
    EXPECT_TRUE(HintShown());

    // A touch on the lower stair opens the way just as the upper one does.
    ASSERT_TRUE(switching.IsItemLockedBoardSwitcher(Cell(6, 1)));
    switching.TryUnlockBoardSwitcher();
    // The lock object is looked up by name only after a frame has run.
    RunFrame();

    EXPECT_EQ(switching.ActiveBoardSwitchingLock(), nullptr);
    EXPECT_EQ(Cell(6, 0).GetTransform().Find("BoardSwitcherLock"), nullptr);
    EXPECT_FALSE(Cell(6, 0).locked);
    EXPECT_FALSE(Cell(6, 1).locked);
    EXPECT_TRUE(board->HasUnlockedBoardSwitcher());
    EXPECT_FALSE(switching.IsItemLockedBoardSwitcher(Cell(6, 0)));
    EXPECT_FALSE(switching.IsItemLockedBoardSwitcher(Cell(6, 1)));
}

TEST_F(BoardSwitchingTest, APressOnTheLockedStairsOpensTheWayInsteadOfSelectingThem) {
    board->SetAreasOpened(3);
    general->SetLevel(20);
    Start(Areas({{7, 0, 7, 4, 4, 8}, {7, 4, 7, 5, 5, 10}}));
    ASSERT_TRUE(HintShown());

    // The press takes the place of TryUnlockBoardSwitcher: areas and level already allow the way.
    Cell(6, 0).StartDragging();
    RunFrame();

    EXPECT_TRUE(board->HasUnlockedBoardSwitcher());
    EXPECT_FALSE(Cell(6, 0).locked);
    EXPECT_NE(manager->selected, &Cell(6, 0));
}

struct BadgeCase {
    const char* name;
    std::vector<AreaDataConfig> boardOne;
    std::string label;
};

// The lowest level wins wherever its row stands: 15 then 12 gives 12, and 9 then 12 gives 9.
class BadgeLevelTest : public BoardSwitchingTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(BadgeLevelTest, ShowsTheLowestUnlockLevelOfBoardOne) {
    Start(Areas(GetParam().boardOne));

    ASSERT_NE(Badge(), nullptr);
    EXPECT_EQ(Badge()->LevelNumberLabel->GetText(), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(
    BoardSwitching, BadgeLevelTest,
    ::testing::Values(BadgeCase{"LowerLater", {{7, 0, 7, 4, 4, 15}, {7, 4, 7, 5, 5, 12}}, "12"},
                      BadgeCase{"LowerFirst", {{7, 0, 7, 4, 4, 9}, {7, 4, 7, 5, 5, 12}}, "9"},
                      BadgeCase{"Equal", {{7, 0, 7, 4, 4, 12}, {7, 4, 7, 5, 5, 12}}, "12"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardSwitchingTest, TheLevelUpSignalTurnsTheHintOnForGood) {
    // All board zero areas are open, which leaves level 7 against the needed 8 as the only
    // obstacle.
    board->SetAreasOpened(3);
    general->SetLevel(7);
    Start(Areas({{7, 0, 7, 4, 4, 8}}));
    ASSERT_NE(Badge(), nullptr);
    EXPECT_FALSE(HintShown());

    general->SetLevel(8);
    signalBus->Fire(PlayerLevel::PlayerLevelUpSignal{8});
    EXPECT_TRUE(HintShown());

    // Neither a signal with 7, below the needed 8, nor a direct update may turn the hint off
    // again.
    signalBus->Fire(PlayerLevel::PlayerLevelUpSignal{7});
    controller->TryUpdateActiveBoardSwitcherLock();
    EXPECT_TRUE(HintShown());
}

TEST_F(BoardSwitchingTest, AReadyWayShowsTheHintFromTheStart) {
    board->SetAreasOpened(3);
    general->SetLevel(8);
    Start(Areas({{7, 0, 7, 4, 4, 8}}));

    EXPECT_TRUE(HintShown());
}

struct LeftPairCase {
    const char* name;
    int32_t areasOpened;
    bool locked;
};

class LeftPairTest : public BoardSwitchingTest, public ::testing::WithParamInterface<LeftPairCase> {};

// With three board zero rows, an opened count of 3 includes nothing of board one and keeps the
// left pair locked. The fourth area is board one's row and frees both stairs.
TEST_P(LeftPairTest, OpensOnlyOnceBoardOneHasAnOpenArea) {
    board->SetAreasOpened(GetParam().areasOpened);
    Start(Areas({{7, 0, 7, 4, 4, 8}}));

    EXPECT_EQ(Cell(7, 0).ItemData()->GetId(), "TeleportToLeft");
    EXPECT_EQ(Cell(7, 1).ItemData()->GetId(), "TeleportToLeftEmpty");
    EXPECT_EQ(Cell(7, 0).locked, GetParam().locked);
    EXPECT_EQ(Cell(7, 1).locked, GetParam().locked);
}

INSTANTIATE_TEST_SUITE_P(BoardSwitching, LeftPairTest,
                         ::testing::Values(LeftPairCase{"BoardZeroCleared", 3, true},
                                           LeftPairCase{"OneMore", 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardSwitchingTest, AnUnlockedWayStartsOpenWithoutABadge) {
    // The saved flag is enough by itself: this test sets neither opened areas nor a level.
    board->SetHasUnlockedBoardSwitcher(true);
    auto& switching = Start(Areas({{7, 0, 7, 4, 4, 8}}));

    EXPECT_EQ(Badge(), nullptr);
    EXPECT_FALSE(Cell(6, 0).locked);
    EXPECT_FALSE(Cell(6, 1).locked);
    EXPECT_FALSE(switching.IsItemLockedBoardSwitcher(Cell(6, 0)));
    EXPECT_FALSE(switching.IsItemLockedBoardSwitcher(Cell(6, 1)));
}

TEST_F(BoardSwitchingTest, StairsAreNeverBoxedOrWebbed) {
    // Put there before Start, so that placing the stairs has to replace the plant along with its
    // box and web.
    Put(6, 0, "Plant2", true, true);

    Start(Areas({{7, 0, 7, 4, 4, 8}}));

    EXPECT_EQ(Cell(6, 0).ItemData()->GetId(), "TeleportToRight");
    EXPECT_FALSE(Boxed(Cell(6, 0)));
    EXPECT_FALSE(Webbed(Cell(6, 0)));
    EXPECT_EQ(controller->CreatedSwitcherItems().size(), 4U);
}

TEST_F(BoardSwitchingTest, WithoutTheUpperStairDefinitionThereIsNoBadge) {
    // Cut before Start, which builds the item settings from the catalogue. The lower stair is
    // still placed, but without a badge it does not count as a locked switcher.
    std::erase_if(catalogue, [](const auto& data) { return data->GetId() == "TeleportToRight"; });

    auto& switching = Start(Areas({{7, 0, 7, 4, 4, 8}}));

    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning,
                           "Unable to spawn item: No item data found for 'TeleportToRight'"),
              1);
    EXPECT_EQ(Badge(), nullptr);
    EXPECT_FALSE(switching.IsItemLockedBoardSwitcher(Cell(6, 1)));
    EXPECT_EQ(Cell(6, 1).ItemData()->GetId(), "TeleportToRightEmpty");
}

TEST_F(BoardSwitchingTest, WithoutAreaRowsNoBadgeIsMadeAndTheLeftPairFollowsTheOpenedCount) {
    // Without rows board zero has 0 areas to clear, so a single opened area already frees the left
    // pair.
    board->SetAreasOpened(1);
    Start({});

    EXPECT_EQ(Badge(), nullptr);
    EXPECT_TRUE(Cell(6, 0).locked);
    EXPECT_FALSE(Cell(7, 0).locked);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
