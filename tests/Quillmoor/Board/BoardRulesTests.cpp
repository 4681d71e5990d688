#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Quillmoor/Board/BoardPosition.h"
#include "Quillmoor/Board/Controls.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/GameSave/BoardSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/Gameplay/Data/GridChanger.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/SelectorPresenter.h"
#include "Quillmoor/UI/Core/PopupTestSupport.h"
#include "Support/BoardFixture.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

using Gameplay::Data::ItemData;

class BoardRulesTest : public Platform::Testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Define("Tool1", "Tool", 1);
        Define("Tool2", "Tool", 2);
        Define("Plant1", "Plant", 1);
        // With level -1 the id is the type alone, so tests place these stairs as TeleportToRight.
        // The changer must be enabled and names board 1 as its target.
        Define("Stairs", "TeleportToRight", -1, [](ItemData& d) {
            auto changer = std::make_shared<Gameplay::Data::GridChanger>();
            changer->SetIsEnabled(true);
            changer->TargetGridIndex = 1;
            d.GridChanger = changer;
        });
    }

    [[nodiscard]] std::size_t SavedSlots() {
        return saveController->Document().BoardSave().GetOrElse(nullptr)->BoardItems().size();
    }
};

TEST_F(BoardRulesTest, AddItemSavesTheWholeBoardAndChecksTheTasks) {
    int changes = 0;
    auto subscription = Manager().BoardStateChanged.Subscribe([&changes] { ++changes; });

    auto* cell = Manager().AddItem(12, *Manager().SearchDataByString("Tool1"));

    ASSERT_EQ(cell, &Cell(12));
    // The save covers every cell although one item was placed, and slot 12 holds the very record
    // the cell uses.
    EXPECT_EQ(SavedSlots(), 126U);
    EXPECT_EQ(saveController->Document().BoardSave().GetOrElse(nullptr)->BoardItems()[12],
              DataAt(12).itemDataVariables);
    EXPECT_EQ(saveController->boardWrites, saveController->boardWritesWithSave);
    EXPECT_EQ(saveController->boardWrites, 2);  // the placement's own, then the board change's
    EXPECT_EQ(taskManager->checks, 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(BoardRulesTest, IgnoringTheBoardChangeSavesOnceAndRaisesNothing) {
    int changes = 0;
    auto subscription = Manager().BoardStateChanged.Subscribe([&changes] { ++changes; });
    // A matchable cell is planted beforehand, so the test can see whether the hint list was
    // cleared.
    Manager().matchableItems.push_back(&Cell(3));

    // The last argument leaves out the board change: the second write, the event and the hint
    // reset fall away. The placement's own write and the task check still happen.
    Manager().AddItem(&Cell(12), *Manager().SearchDataByString("Tool1"), Cell(12).WorldPosition(), false,
                      false, BubbleReason::Undefined, true);

    EXPECT_EQ(saveController->boardWrites, 1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Manager().matchableItems.size(), 1U);  // the hint is not reset
    EXPECT_EQ(taskManager->checks, 1);
}

TEST_F(BoardRulesTest, AThrowingTaskCheckIsLoggedAndTheItemStays) {
    // The error must stay inside AddItem. The item is already on its cell when the check fails, so
    // it is logged and the placement stands.
    taskManager->throws = true;
    Manager().AddItem(12, *Manager().SearchDataByString("Tool1"));
    EXPECT_EQ(IdAt(12), "Tool1");
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception, "task check failed"), 1);
}

TEST_F(BoardRulesTest, AddItemWithoutACellPlacesNothing) {
    // Three ways to end up without a cell: a null pointer, an index beyond 125, and a world point
    // on a board with no empty cell. Each gives null and writes nothing.
    EXPECT_EQ(Manager().AddItem(nullptr, *Manager().SearchDataByString("Tool1"), {}), nullptr);
    EXPECT_EQ(Manager().AddItem(500, *Manager().SearchDataByString("Tool1")), nullptr);
    Fill(0);
    EXPECT_EQ(Manager().AddItem(*Manager().SearchDataByString("Tool1"), Cell(0).WorldPosition()), nullptr);
    EXPECT_EQ(saveController->boardWrites, 0);
}

TEST_F(BoardRulesTest, ADroppedItemTakesTheTargetAndTheDisplacedOneTheNearestEmptyCell) {
    // Leaves these four cells of board 0 open. After the two placements 1 and 31 are empty: 1 lies
    // beside the start, while 31 lies directly below the target in column 3, so the choice shows
    // which cell the search starts from.
    Fill(0, {0, 1, 30, 31});
    Place(0, "Plant1");
    Place(30, "Tool1");
    const auto plantRecord = DataAt(0).itemDataVariables;
    const auto toolRecord = DataAt(30).itemDataVariables;

    Manager().SwapItemPositions(Cell(0), Cell(30));

    EXPECT_TRUE(Cell(0).IsEmpty());
    EXPECT_EQ(DataAt(30).itemDataVariables, plantRecord);
    EXPECT_EQ(DataAt(31).itemDataVariables, toolRecord);  // nearest to the target, not the start
}

TEST_F(BoardRulesTest, OnAFullBoardTheTwoItemsTrade) {
    Place(0, "Plant1");
    Place(30, "Tool1");
    Fill(0);
    const auto plantRecord = DataAt(0).itemDataVariables;
    const auto toolRecord = DataAt(30).itemDataVariables;

    // No empty cell is left for the displaced item, so it goes to the cell the dropped one came
    // from.
    Manager().SwapItemPositions(Cell(0), Cell(30));

    EXPECT_EQ(DataAt(30).itemDataVariables, plantRecord);
    EXPECT_EQ(DataAt(0).itemDataVariables, toolRecord);
}

TEST_F(BoardRulesTest, MovingToAFullBoardMovesNothing) {
    Place(5, "Tool1");
    Fill(1);
    // The result is false when the target board has no room. The item must not be taken off its
    // cell before a place is found, or it would be lost.
    EXPECT_FALSE(Manager().MoveItemToGrid(1, Cell(5)));
    EXPECT_EQ(IdAt(5), "Tool1");
    EXPECT_EQ(saveController->boardWrites, 0);
}

TEST_F(BoardRulesTest, MovingToTheOtherBoardKeepsTheRecord) {
    Place(5, "Tool1");
    const auto record = DataAt(5).itemDataVariables;
    ASSERT_TRUE(Manager().MoveItemToGrid(1, Cell(5)));
    EXPECT_TRUE(Cell(5).IsEmpty());
    // Top right of board 1 on screen: the last column, the top row.
    EXPECT_EQ(DataAt(63 + 54).itemDataVariables, record);
}

TEST_F(BoardRulesTest, CoordinatesOutsideABoardLogAndGiveNone) {
    // Row 9 must be refused before the index is worked out: 6 * 9 + 9 = 63 is a valid slot, but it
    // is the first cell of board 1.
    EXPECT_EQ(Manager().GetItemByCoordinates(6, 9), nullptr);
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception,
                           "Failed to get item with index: (6, 9) - boardIndex 0"),
              1);
    EXPECT_EQ(Manager().GetItemByCoordinates(7, 0), &Cell(63));
    EXPECT_EQ(Manager().GetItemByCoordinates(13, 8), &Cell(125));
    EXPECT_EQ(Manager().GetItemByBoardPosition(BoardPosition(1, 2, 3)).GetOrElse(nullptr),
              &Cell(63 + 2 * 9 + 3));
}

TEST_F(BoardRulesTest, ItemIdsJoinTypeAndLevel) {
    EXPECT_EQ(Manager().GetItemId("Energy", 1), "Energy1");
    // The lookup ignores case here: tool2 finds Tool2. An id that is not defined gives an empty
    // type.
    EXPECT_EQ(Manager().GetItemLevel("tool2"), 2);
    EXPECT_EQ(Manager().GetItemType("Tool2"), "Tool");
    EXPECT_EQ(Manager().GetItemType("Nothing"), "");
}

TEST_F(BoardRulesTest, SelectingStairsSwitchesTheBoardWithoutFrameAndReportsTheTap) {
    auto analytics = std::make_shared<UI::Testing::RecordingUIAnalytics>();
    services.uiAnalyticsController = analytics;
    // Services have to be replaced before Rebind, so that the manager reports the tap to this
    // recorder.
    Rebind();
    auto& stairs = Place(55, "TeleportToRight");
    auto* frame = Manager().SelectorPresenter();
    ASSERT_NE(frame, nullptr);
    // Hidden first, so that the last check can tell whether selecting the stairs brought the frame
    // up.
    frame->SetActive(false);
    Manager().SelectItem(&stairs);

    EXPECT_EQ(Input().CurrentlyFocusedGridIndex, 1);
    EXPECT_EQ(analytics->events, std::vector<std::string>{"board/stairs_2/tap"});
    EXPECT_FALSE(frame->GetGameObject().ActiveSelf());
}

TEST_F(BoardRulesTest, SelectingACellMovesTheFrameAndForgetsTheSale) {
    auto& tool = Place(3, "Tool1");
    Manager().lastSoldItem = &Cell(4);
    Manager().SelectItem(&tool);
    EXPECT_EQ(Manager().SelectorPresenter()->Target(), &tool.GetTransform());
    EXPECT_TRUE(Manager().SelectorPresenter()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Manager().lastSoldItem, nullptr);
}

TEST_F(BoardRulesTest, DeselectWaitsWhileTheTutorialForbidsIt) {
    auto& tool = Place(3, "Tool1");
    Manager().SelectItem(&tool);
    tutorial->canDeselect = false;
    // A refused call leaves the selection as it is. The same call goes through once the tutorial
    // allows it, clearing the selection and hiding the frame.
    Manager().Deselect();
    EXPECT_EQ(Manager().selected, &tool);
    tutorial->canDeselect = true;
    Manager().Deselect();
    EXPECT_EQ(Manager().selected, nullptr);
    EXPECT_FALSE(Manager().SelectorPresenter()->GetGameObject().ActiveSelf());
}

TEST_F(BoardRulesTest, WebbedItemsAreNotAvailableButBubbledOnesAre) {
    Place(1, "Tool1");
    Place(2, "Tool2");
    Place(3, "Plant1");
    // One flag per cell: webbed removes an item from the list, bubble and boxed do not. The result
    // follows the order of the cells.
    RecordAt(1).webbed = true;
    RecordAt(2).bubble = true;
    RecordAt(3).boxed = true;
    EXPECT_EQ(Manager().GetAvailableItemsOnBoards(), (std::vector<std::string>{"Tool2", "Plant1"}));
}

TEST_F(BoardRulesTest, TheFirstRechargeTimeIsTheNearestOneInLocalTime) {
    Define("ToolBox1", "ToolBox", 1, [](ItemData& d) {
        d.SetIsSpawner(true);
        d.SetItemCount(1);
        d.SetRechargeTime(300);
    });
    Clock().SetLocalOffset(Platform::TimeSpan::FromHours(2));
    Place(1, "ToolBox1");
    Place(2, "ToolBox1");
    // A spawner recharges once nothing remains in it. refillTime is the moment the recharge began,
    // so the ready time is refillTime + 300 seconds: 300 - 270 = 30 for the first, 300 - 290 = 10
    // for the second.
    RecordAt(1).itemsRemaining = 0;
    RecordAt(1).refillTime = Now().AddSeconds(-270);  // 30 s left
    RecordAt(2).itemsRemaining = 0;
    RecordAt(2).refillTime = Now().AddSeconds(-290);  // 10 s left

    const auto ready = Manager().GetFirstSpawnerRechargeTime("ToolBox");

    ASSERT_TRUE(ready.has_value());
    EXPECT_EQ(ready->Kind(), Platform::DateTimeKind::Local);
    // The save times are compared in UTC while the answer is local, so the expected value is
    // shifted by the two-hour offset before the 10 seconds are added.
    EXPECT_EQ(ready->Ticks(), Now().ToLocalTime().AddSeconds(10).Ticks());
    EXPECT_TRUE(Manager().AnySpawnerRecharging("ToolBox"));
    EXPECT_FALSE(Manager().GetFirstSpawnerRechargeTime("Lamp").has_value());
}

TEST_F(BoardRulesTest, TheEarliestChestIsReadyAtItsOpeningPlusItsTime) {
    Define("Chest1", "Chest", 1, [](ItemData& d) {
        d.SetIsChest(true);
        d.OpeningTime = 600;
        d.SetItemCount(2);
    });
    // Without a chest being opened there is no time to give, so the answer is empty and not a zero
    // date.
    EXPECT_FALSE(Manager().GetLowestChestOpeningTime().has_value());
    Place(1, "Chest1");
    Place(2, "Chest1");
    RecordAt(1).opened = Now().AddSeconds(-100);
    RecordAt(2).opened = Now().AddSeconds(-500);
    EXPECT_TRUE(Manager().AnyChestOpening());
    // The chests are ready at -100 + 600 = 500 and -500 + 600 = 100 seconds from now, and the
    // smaller one wins.
    EXPECT_EQ(Manager().GetLowestChestOpeningTime(), Now().AddSeconds(100));
}

TEST_F(BoardRulesTest, AnEmptyBoardAnswersEmpty) {
    EXPECT_TRUE(Manager().GetItemsOnBoards().empty());
    EXPECT_TRUE(Manager().GetAvailableItemsOnBoards().empty());
    // The state keeps its full length with empty records, so positions stay valid, while the item
    // lists leave empty cells out.
    const auto state = Manager().GetBoardState();
    ASSERT_EQ(state.size(), 126U);
    EXPECT_TRUE(state[0].Empty());
    EXPECT_EQ(Manager().BoardItemInstances().size(), 126U);
    EXPECT_FALSE(Manager().AnyChestOpening());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
