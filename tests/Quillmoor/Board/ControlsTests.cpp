/*
 * Plays pointer gestures on a merge board and checks what the input component makes of them: tap,
 * drag, drop, merge, or nothing. The pointer driver runs a frame as it goes, so the input
 * component sees each gesture over several frames, as in play. Popups, blocking screens and input
 * blocks are fakes that a test switches to take control away from the board. Results are read from
 * the cells, the manager's selection, the dragged cell and the logged events.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "MergeTestSupport.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Board/Controls.h"
#include "Quillmoor/Gameplay/Data/BackpackAttribute.h"
#include "Quillmoor/UI/BackgroundPresenter.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/InfoManager.h"
#include "Quillmoor/UI/NavigationBarPresenter.h"
#include "Quillmoor/UI/NavigationBarTemplate.h"
#include "Quillmoor/UI/SocialFoldoutPresenter.h"
#include "Support/BoardPointerDriver.h"
#include "Support/FakeUIBlockController.h"

namespace Tarnwick::Quillmoor::Board::Testing {
namespace {

using Platform::Engine::Vector2;

// Lets a test open and close a popup by flipping a flag, with no popup object in the scene.
class SwitchablePopups final : public UI::UIController {
public:
    [[nodiscard]] bool IsAnyPopupActive() const override { return active; }
    bool active = false;
};

// Stands in for the root screens; Show does nothing, so the blocking flag changes only when a test
// sets it.
class SwitchableRoots final : public Tarnwick::UI::IUIRootController {
public:
    [[nodiscard]] bool HasAnyBlockingUI() const override { return blocking; }
    void Show(ShowUIRequest /*request*/) override {}
    bool blocking = false;
};

class ControlsTest : public MergeBoardFixture {
protected:
    void SetUp() override {
        MergeBoardFixture::SetUp();
        // Defined before Ready so that the item is already in the catalogue when the board starts.
        Define("Backpack1", "Backpack", 1, [](ItemData& d) {
            d.BackpackAttribute = std::make_shared<Gameplay::Data::BackpackAttribute>();
            d.BackpackAttribute->SetIsEnabled(true);
        });
        Ready();
        auto* background = Platform::Engine::GameObject::Create("Background");
        Input().backgroundPresenter = &background->AddComponent<UI::BackgroundPresenter>();
        // The order matters: board 0 uses the first background and board 1 the third, with the
        // town's in between. The toggle test expects indices 0 and 2 for that reason.
        for (const char* key : {"Backgrounds/Board1", "Backgrounds/Town", "Backgrounds/Board2"}) {
            Input().backgroundPresenter->Backgrounds.push_back(Platform::Ui::Sprite::Create(key));
        }
        Input().Setup(eventSender, saveController, blocks, roots, popups);
        RunFrame();  // the board takes control: the idle event of the start
        // Cleared after the start's own idle event so that tests count only the events they cause.
        log.idleEvents = 0;
    }

    [[nodiscard]] Vector2 At(int32_t index) const { return pointer.CentreOf(Cell(index)); }
    [[nodiscard]] bool Selected(int32_t index) const { return Manager().selected == &Cell(index); }

    // Each step of the pointer runs a frame through this callback, so a gesture needs no RunFrame
    // calls of its own.
    Platform::Testing::BoardPointerDriver pointer{[this] { RunFrame(); }};
    std::shared_ptr<Quillmoor::Testing::FakeUIBlockController> blocks =
        std::make_shared<Quillmoor::Testing::FakeUIBlockController>();
    std::shared_ptr<SwitchableRoots> roots = std::make_shared<SwitchableRoots>();
    std::shared_ptr<SwitchablePopups> popups = std::make_shared<SwitchablePopups>();
};

// The threshold is 20 pixels. This release is 19 away, the two tests after it use exactly 20 and
// then 25.
TEST_F(ControlsTest, AReleaseWithinTheThresholdIsATap) {
    Place(0, "Tool1");
    pointer.Press(At(0));
    pointer.MoveTo(At(0) + Vector2{19, 0}, 3);
    pointer.Release();

    EXPECT_TRUE(Selected(0));
    EXPECT_EQ(IdAt(0), "Tool1");
    EXPECT_EQ(Input().dragged, nullptr);
}

// Both comparisons are strict: 20 is no longer near enough for a tap and not yet far enough for a
// drag. The item stays and nothing is selected.
TEST_F(ControlsTest, AReleaseExactlyAtTheThresholdIsNeitherTapNorDrop) {
    Place(0, "Tool1");
    pointer.Press(At(0));
    pointer.MoveTo(At(0) + Vector2{20, 0}, 4);
    pointer.Release();

    EXPECT_EQ(Manager().selected, nullptr);
    EXPECT_EQ(IdAt(0), "Tool1");
    EXPECT_EQ(Input().dragged, nullptr);
}

TEST_F(ControlsTest, LeavingTheThresholdOnceMakesItADragEvenBackNearThePress) {
    Place(0, "Tool1");
    pointer.Press(At(0));
    pointer.MoveTo(At(0) + Vector2{25, 0}, 2);
    // The escape is remembered for the whole press. Without that, the return to 5 pixels would
    // look like a tap and select the cell.
    EXPECT_TRUE(Input().MouseEscapeRecorded());
    pointer.MoveTo(At(0) + Vector2{5, 0}, 2);
    pointer.Release();

    // A drag released over its own cell with no other cell in reach: cancelled, not tapped.
    EXPECT_EQ(Manager().selected, nullptr);
    EXPECT_EQ(IdAt(0), "Tool1");
}

TEST_F(ControlsTest, AHoldOutOfReachOfEveryCellSendsTheItemBackForTheRestOfThePress) {
    Place(0, "Tool1");
    pointer.Press(At(0));
    // A screen corner away from the cells. The item is sent back while the button is still down,
    // and moving on to an empty cell must not pick it up again.
    pointer.MoveTo({1075, 5}, 5);
    EXPECT_EQ(Input().dragged, nullptr);

    pointer.MoveTo(At(1), 5);  // an empty cell
    pointer.Release();

    EXPECT_EQ(IdAt(0), "Tool1");
    EXPECT_TRUE(Cell(1).IsEmpty());
    EXPECT_EQ(Manager().selected, nullptr);
}

TEST_F(ControlsTest, ADropOnAnEmptyCellMovesTheItemAndSelectsIt) {
    auto& start = Place(0, "Tool1");
    // Taken before the drag, because the start cell is empty afterwards. The comparison below
    // shows that the item's own record travels with it and is not replaced by a fresh one.
    const auto record = start.ItemData()->itemDataVariables;
    pointer.Drag(At(0), At(10));

    EXPECT_TRUE(Cell(0).IsEmpty());
    EXPECT_EQ(IdAt(10), "Tool1");
    EXPECT_EQ(Cell(10).ItemData()->itemDataVariables, record);
    EXPECT_TRUE(Selected(10));
}

TEST_F(ControlsTest, ADropOnAnEqualItemMergesAndSelectsTheTarget) {
    Place(0, "Tool1");
    Place(10, "Tool1");
    pointer.Drag(At(0), At(10));

    EXPECT_TRUE(Cell(0).IsEmpty());
    EXPECT_EQ(IdAt(10), "Tool2");
    EXPECT_TRUE(Selected(10));
}

TEST_F(ControlsTest, ADropOnAnotherItemSendsThatItemToTheEmptyCellNearestTheTarget) {
    Place(20, "Tool1");      // column 2, row 2
    Place(40, "Cleaning1");  // column 4, row 4
    // Of the target's four nearest cells only cell 49 (column 5) stays empty.
    for (const int32_t neighbour : {39, 41, 31}) {
        // Cells 39 and 41 lie above and below the target and 31 to its left. Filling them leaves
        // one possible answer, so the check does not depend on how equal distances are settled.
        Place(neighbour, "Cleaning3");
    }
    pointer.Drag(At(20), At(40));

    EXPECT_EQ(IdAt(40), "Tool1");
    EXPECT_TRUE(Cell(20).IsEmpty());
    EXPECT_EQ(IdAt(49), "Cleaning1");
    EXPECT_TRUE(Selected(40));
}

// An ordinary item of another kind would be pushed aside, as in the test before. A webbed one
// holds its cell, so the dragged item has to go home.
TEST_F(ControlsTest, ADropOnAWebbedItemItCannotMergeWithSendsItBack) {
    Place(0, "Tool1");
    Place(10, "Cleaning1").ItemData()->itemDataVariables->webbed = true;
    pointer.Drag(At(0), At(10));

    EXPECT_EQ(IdAt(0), "Tool1");
    EXPECT_EQ(IdAt(10), "Cleaning1");
}

// Screen y grows upwards, so -60 moves down towards row 1. The cell under the pointer is the
// item's own, which is no target, and the nearest other cell within reach takes the drop.
TEST_F(ControlsTest, AReleaseOverItsOwnCellDropsOnTheNearestOtherCellInReach) {
    Place(0, "Tool1");
    pointer.Press(At(0));
    pointer.MoveTo(At(0) + Vector2{0, -60}, 3);  // towards row 1, still over cell 0
    pointer.Release();

    EXPECT_TRUE(Cell(0).IsEmpty());
    EXPECT_EQ(IdAt(1), "Tool1");
}

TEST_F(ControlsTest, ADropOnTheStairsMovesTheItemToTheOtherBoardUnlessItIsFull) {
    Place(10, "stairs_1");
    Place(0, "Tool1");
    pointer.Drag(At(0), At(10));
    EXPECT_TRUE(Cell(0).IsEmpty());
    // Counts over all of board 1, cells 63 to 125, since the landing cell is not fixed here.
    // Exactly one also rules out a duplicated item.
    int onBoardOne = 0;
    for (int32_t i = 63; i < 126; ++i) {
        onBoardOne += IdAt(i) == "Tool1" ? 1 : 0;
    }
    EXPECT_EQ(onBoardOne, 1);

    Fill(1);
    // Another kind of item than the one already sent across, so its return cannot be confused with
    // the first drag.
    Place(0, "Cleaning1");
    pointer.Drag(At(0), At(10));
    EXPECT_EQ(IdAt(0), "Cleaning1");
}

TEST_F(ControlsTest, TheDraggedIconNearTheStairsIsToldApartFromElsewhere) {
    Place(10, "stairs_1");
    Place(0, "Tool1");
    // Before a press nothing is dragged, and the query must answer false in that state too.
    EXPECT_FALSE(Input().IsDraggingNearStairs());

    pointer.Press(At(0));
    pointer.MoveTo(At(10), 5);
    RunFrame();  // the icon follows the pointer
    EXPECT_TRUE(Input().IsDraggingNearStairs());
    EXPECT_EQ(Input().GetNearestToDragged(), &Cell(10));

    pointer.MoveTo(At(30), 5);
    RunFrame();
    EXPECT_FALSE(Input().IsDraggingNearStairs());
    EXPECT_EQ(Input().GetNearestToDragged(), &Cell(30));
    pointer.Release();
}

// The drop goes to the main screen's drop handler, which has no backpack here: the item flies back.
TEST_F(ControlsTest, ADropOnTheBackpackItemNobodyTakesKeepsTheItem) {
    Place(10, "Backpack1");
    Place(0, "Tool1");
    pointer.Drag(At(0), At(10));

    EXPECT_EQ(IdAt(0), "Tool1");
    EXPECT_EQ(IdAt(10), "Backpack1");
    EXPECT_EQ(Input().dragged, nullptr);
}

// Selection happens on the press itself, before any release, and no drag begins, so moving to an
// empty cell leaves the item in place.
TEST_F(ControlsTest, APressOnAWebbedItemOnlySelectsIt) {
    Place(0, "Tool1").ItemData()->itemDataVariables->webbed = true;
    pointer.Press(At(0));
    EXPECT_TRUE(Selected(0));
    EXPECT_EQ(Input().dragged, nullptr);
    pointer.MoveTo(At(10), 5);
    EXPECT_EQ(Input().dragged, nullptr);
    pointer.Release();

    EXPECT_EQ(IdAt(0), "Tool1");
    EXPECT_TRUE(Cell(10).IsEmpty());
}

TEST_F(ControlsTest, PressesAboveTheHeadersLowerEdgeAreNotTheBoards) {
    auto* header = Platform::Engine::GameObject::Create("HeaderContent", Manager().GetTransform().Parent());
    auto& rect = header->AddComponent<Platform::Ui::RectTransform>();
    // The two calls set one axis each: 600 high from the top, then 1080 wide from the left.
    rect.SetInsetAndSizeFromParentEdge(Platform::Ui::RectTransform::Edge::Top, 0, 600);  // over rows 0 and 1
    rect.SetInsetAndSizeFromParentEdge(Platform::Ui::RectTransform::Edge::Left, 0, 1080);
    Place(0, "Tool1");
    Place(5, "Tool1");

    // The same one-column drag twice: cells 0 to 9 in row 0, under the header, then 5 to 14 in row
    // 5, clear of it. Only the second may move its item.
    pointer.Drag(At(0), At(9));
    pointer.Drag(At(5), At(14));

    EXPECT_EQ(IdAt(0), "Tool1");
    EXPECT_TRUE(Cell(9).IsEmpty());
    EXPECT_TRUE(Cell(5).IsEmpty());
    EXPECT_EQ(IdAt(14), "Tool1");
}

TEST_F(ControlsTest, AReleaseOverEmptySpaceClearsTheSelection) {
    Place(0, "Tool1");
    Manager().SelectItem(&Cell(0));
    pointer.Tap(At(30));

    EXPECT_EQ(Manager().selected, nullptr);
}

TEST_F(ControlsTest, WhileAnythingTakesControlPressesDoNothingAndRegainingItIsAnnouncedOnce) {
    Place(0, "Tool1");
    auto* taskPopupObject = Platform::Engine::GameObject::Create("TaskPopup");
    // Starts inactive, since an active task popup would itself keep control from the board during
    // the other cases.
    taskPopupObject->SetActive(false);
    Input().taskPopup = taskPopupObject;
    std::shared_ptr<UIBlock::UIBlock> block;
    auto& bar = UI::NavigationBarTemplate::Build(
        Platform::Engine::GameObject::Create("Canvas")->GetTransform(), nullptr);
    auto& foldout = *bar.SocialFoldoutPresenter;
    UI::InfoManager::instance->NavigationBarPresenter = &bar;
    // Each entry takes control away with true and gives it back with false. The input block keeps
    // its handle between the two calls, so true has to come first.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> conditions = {
        {"popup", [this](bool on) { popups->active = on; }},
        {"blocking screen", [this](bool on) { roots->blocking = on; }},
        {"input block",
         [this, &block](bool on) {
             if (on) {
                 block = blocks->SetState(UIBlock::UIBlockState::Blocked);
             } else {
                 block->Dispose();
             }
         }},
        {"task popup", [taskPopupObject](bool on) { taskPopupObject->SetActive(on); }},
        {"boards inactive", [this](bool on) { Manager().Boards->GetGameObject().SetActive(!on); }},
        {"open social fold-out", [&foldout](bool on) { foldout.isExpanded = on; }},
    };
    for (const auto& [name, set] : conditions) {
        SCOPED_TRACE(name);
        log.idleEvents = 0;
        set(true);
        // The refused drag leaves the item in cell 0, so the next condition starts from the same
        // board.
        pointer.Drag(At(0), At(10));
        EXPECT_EQ(IdAt(0), "Tool1");
        EXPECT_EQ(log.idleEvents, 0);
        set(false);
        // Several frames, so that an event repeated in each frame would be counted more than once
        // and fail the check.
        RunFrames(3);
        EXPECT_EQ(log.idleEvents, 1);
    }
}

TEST_F(ControlsTest, APressInTheFrameAfterAPopupClosedWasMeantForThePopup) {
    Place(0, "Tool1");
    popups->active = true;
    RunFrame();
    popups->active = false;

    // No frame runs between closing the popup and this press, so the press falls into the frame in
    // which the board regains control and the whole gesture is dropped. The identical drag after
    // it works.
    pointer.Drag(At(0), At(10));
    EXPECT_EQ(IdAt(0), "Tool1");

    pointer.Drag(At(0), At(10));
    EXPECT_EQ(IdAt(10), "Tool1");
}

// Clearing one of two conditions is not enough, and clearing the second announces idle once, not
// once per condition.
TEST_F(ControlsTest, AllConditionsMustClearBeforeTheBoardIsIdleAgain) {
    popups->active = true;
    roots->blocking = true;
    RunFrame();
    popups->active = false;
    RunFrames(2);
    EXPECT_EQ(log.idleEvents, 0);
    roots->blocking = false;
    RunFrames(2);
    EXPECT_EQ(log.idleEvents, 1);
}

TEST_F(ControlsTest, ADragCutOffByABlockIsCancelledSoTheNextDragIsItsOwn) {
    Place(0, "Tool1");   // A
    Place(20, "Tool3");  // B
    pointer.Press(At(0));
    // 60 pixels is well past the threshold, so a real drag is under way when the block arrives.
    pointer.MoveTo(At(0) + Vector2{60, 0}, 3);
    ASSERT_EQ(Input().dragged, &Cell(0));

    auto block = blocks->SetState(UIBlock::UIBlockState::Blocked);
    RunFrame();
    pointer.Release();  // not seen: the board has no control
    block->Dispose();
    // This frame lets the board regain control first; a press in that same frame would be ignored
    // and the next drag would prove nothing.
    RunFrame();

    // Had the first drag survived the block, this release could drop the item of cell 0 instead of
    // the one from cell 20.
    pointer.Drag(At(20), At(30));
    EXPECT_EQ(IdAt(30), "Tool3");
    EXPECT_TRUE(Cell(20).IsEmpty());
    EXPECT_EQ(IdAt(0), "Tool1");
}

TEST_F(ControlsTest, ADraggedMergeSoundsOnTheSignalBusAndReachesTheGameplayEvents) {
    Place(0, "Tool3");
    Place(10, "Tool3");

    pointer.Drag(At(0), At(10));

    ASSERT_EQ(IdAt(10), "Tool4");
    ASSERT_EQ(sounds.size(), 1U);
    EXPECT_EQ(sounds[0].SoundType, SoundType::Merge);
    EXPECT_FLOAT_EQ(sounds[0].Weight, 3.0F);
    // One merge gives one sound and one event, and the event names the result, Tool4, not the two
    // Tool3 that went into it.
    EXPECT_EQ(log.mergedEventIds, std::vector<std::string>{"Tool4"});
}

// Board 0 is already showing, so focusing it again must not shift it. The small tolerance allows
// for float rounding in the layout.
TEST_F(ControlsTest, ShowingTheBoardOnScreenAgainLeavesItWhereTheLayoutPutIt) {
    const auto firstCellOnScreen = Cell(0).WorldPosition();

    Input().ToggleGridView(0);

    EXPECT_LT(Platform::Engine::Vector3::Distance(Cell(0).WorldPosition(), firstCellOnScreen), 0.01F);
}

TEST_F(ControlsTest, ToggleGridShowsTheOtherBoardWithItsBackgroundAndClearsTheSelection) {
    Place(0, "Tool1");
    Manager().SelectItem(&Cell(0));
    const auto firstCellOnScreen = Cell(0).WorldPosition();

    Input().ToggleGrid();
    // Board 1 takes board 0's place on screen.
    EXPECT_LT(Platform::Engine::Vector3::Distance(Cell(63).WorldPosition(), firstCellOnScreen), 0.01F);
    EXPECT_EQ(Input().CurrentlyFocusedGridIndex, 1);
    EXPECT_EQ(Manager().Boards->GetActiveBoardIndex(), 1);
    EXPECT_EQ(Input().backgroundPresenter->CurrentIndex(), 2);
    EXPECT_EQ(Manager().selected, nullptr);

    // Selected again so that the way back is tested as well; otherwise the last check would pass
    // on a selection that was already empty.
    Manager().SelectItem(&Cell(0));
    Input().ToggleGrid();
    EXPECT_EQ(Input().CurrentlyFocusedGridIndex, 0);
    EXPECT_EQ(Manager().Boards->GetActiveBoardIndex(), 0);
    EXPECT_LT(Platform::Engine::Vector3::Distance(Cell(0).WorldPosition(), firstCellOnScreen), 0.01F);
    EXPECT_EQ(Input().backgroundPresenter->CurrentIndex(), 0);
    EXPECT_EQ(Manager().selected, nullptr);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Testing
