/*
 * Checks how the stairs and the backpack change their look, and how cell numbers map to the two
 * boards. Cells run column by column with nine rows each, and board 1 starts at cell 63. The
 * stairs tests start a drag, launch the visual behaviour and step frames until it has seen the
 * drag end. The backpack tests steer the board through a replacement controller bound in SetUp.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Async/Forget.h"
#include "Quillmoor/Backpack/IBackpackController.h"
#include "Quillmoor/Board/AreaDataConfig.h"
#include "Quillmoor/Board/Controls.h"
#include "Quillmoor/Board/IAreaDataConfig.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/Gameplay/Data/BackpackAttribute.h"
#include "Quillmoor/Gameplay/Data/GridChanger.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/ItemPresenter.h"
#include "Support/BoardFixture.h"
#include "Support/ItemViewProbe.h"
#include "Support/NullBackpackController.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

using Gameplay::Data::ItemData;

// One flag answers both the room question and the attempt to add, so the two cannot disagree.
// IsOpen stays false even after OpenBackpack, which only counts the request.
class RoomyBackpack final : public Tarnwick::Quillmoor::Testing::NullBackpackController {
public:
    [[nodiscard]] bool HasRoom() const override { return room; }
    [[nodiscard]] bool TryAddItemToBackpack(std::shared_ptr<Board::ItemDataVariables> /*item*/) override {
        return room;
    }
    [[nodiscard]] bool IsOpen() const override { return false; }
    [[nodiscard]] Platform::Async::Task<> OpenBackpack(Platform::Async::CancellationToken /*ct*/) override {
        ++opened;
        return Platform::Async::Task<>::CompletedTask();
    }
    bool room = true;
    int opened = 0;
};

// A plain rectangle in columns and rows; both levels are 0.
class Area final : public IAreaDataConfig {
public:
    Area(int32_t x, int32_t y, int32_t w, int32_t h) : x_(x), y_(y), w_(w), h_(h) {}
    [[nodiscard]] int32_t StartX() const override { return x_; }
    [[nodiscard]] int32_t StartY() const override { return y_; }
    [[nodiscard]] int32_t Width() const override { return w_; }
    [[nodiscard]] int32_t Height() const override { return h_; }
    [[nodiscard]] int32_t AreaLevel() const override { return 0; }
    [[nodiscard]] int32_t UnlockLevel() const override { return 0; }

private:
    int32_t x_, y_, w_, h_;
};

class HoverLookTest : public Platform::Testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Define("Tool1", "Tool", 1);
        // The level of -1 makes the type serve as the id, which is why the tests place
        // "TeleportToRight" and not "Stairs". Target grid 1 is the board on the other side.
        Define("Stairs", "TeleportToRight", -1, [](ItemData& d) {
            auto changer = std::make_shared<Gameplay::Data::GridChanger>();
            changer->SetIsEnabled(true);
            changer->TargetGridIndex = 1;
            d.GridChanger = changer;
        });
        Define("backpack1", "backpack", 1, [](ItemData& d) {
            auto backpack = std::make_shared<Gameplay::Data::BackpackAttribute>();
            backpack->SetIsEnabled(true);
            d.BackpackAttribute = backpack;
        });
        backpack = std::make_shared<RoomyBackpack>();
        // The replacement has to be in services before Rebind, which hands the services to the
        // board.
        services.backpackController = backpack;
        Rebind();
    }

    std::shared_ptr<RoomyBackpack> backpack;
};

TEST_F(HoverLookTest, TheStairsShowWhetherTheOtherBoardHasRoomWhileADragRuns) {
    auto& stairs = Place(55, "TeleportToRight");
    auto& tool = Place(3, "Tool1");
    // The drag must be running before the behaviour starts, since the behaviour lasts only as long
    // as something is dragged.
    ASSERT_TRUE(Input().StartDragging(tool));

    // The work up to the first wait runs inside this call, so the flag and the hover picture can
    // be checked before a frame has passed. The rest continues with the frames.
    Platform::Async::Forget(Manager().StairVisualBehaviourWhenDragging());
    EXPECT_TRUE(Manager().StairVisualHandled);
    EXPECT_EQ(Platform::Testing::ItemViewProbe{*stairs.Presenter}.BigIcon(), "TeleportToRightHoverSprite");
    Platform::Async::Forget(Manager().StairVisualBehaviourWhenDragging());  // one at a time
    RunFrames(2);
    EXPECT_EQ(Platform::Testing::ItemViewProbe{*stairs.Presenter}.BigIcon(), "TeleportToRightHoverSprite");

    // Clearing the dragged item ends the drag without a drop. The behaviour notices on a later
    // frame, so frames must run before the normal picture and the released lock can be checked.
    Input().dragged = nullptr;
    RunFrames(2);
    EXPECT_FALSE(Manager().StairVisualHandled);
    EXPECT_EQ(Platform::Testing::ItemViewProbe{*stairs.Presenter}.BigIcon(), "TeleportToRight");
    EXPECT_FALSE(stairs.Presenter->IsBigIconLocked());
}

TEST_F(HoverLookTest, AFullOtherBoardShowsTheFullPicture) {
    auto& stairs = Place(55, "TeleportToRight");
    // Board 1, where the stairs lead, is filled; the dragged tool stays on board 0.
    Fill(1);
    auto& tool = Place(3, "Tool1");
    ASSERT_TRUE(Input().StartDragging(tool));
    Platform::Async::Forget(Manager().StairVisualBehaviourWhenDragging());
    EXPECT_EQ(Platform::Testing::ItemViewProbe{*stairs.Presenter}.BigIcon(),
              "TeleportToRightHoverFullSprite");
    // Lets the behaviour finish within the test, so that it is not still waiting on frames when
    // the fixture is torn down.
    Input().dragged = nullptr;
    RunFrames(2);
}

TEST_F(HoverLookTest, TheBackpackOpensItsLookOnlyWithRoom) {
    auto& bag = Place(20, "backpack1");
    backpack->room = false;
    const Platform::Testing::ItemViewProbe view{*bag.Presenter};
    Manager().OpenBackpack();
    EXPECT_FALSE(view.Enlarged());

    // No Rebind is needed: the board holds this same controller and asks it again on the next
    // call.
    backpack->room = true;
    Manager().OpenBackpack();
    EXPECT_TRUE(view.Enlarged());
    EXPECT_EQ(view.Icon(), "BackpackOpenSprite");

    Manager().CloseBackpack();
    EXPECT_FALSE(view.Enlarged());
    // Only the absence of the open picture is checked; which picture the closed backpack shows is
    // left open.
    EXPECT_NE(view.Icon(), "BackpackOpenSprite");
}

TEST_F(HoverLookTest, TappingTheBackpackOpensItsScreen) {
    auto& bag = Place(20, "backpack1");
    bag.Tapped();
    EXPECT_EQ(backpack->opened, 1);
    // The tap goes to opening the screen and must not leave the backpack selected.
    EXPECT_EQ(Manager().selected, nullptr);
}

TEST_F(HoverLookTest, AnAreaPastColumnSevenIsReadFromBoardOne) {
    Place(63 + 2 * 9 + 1, "Tool1");  // board 1, column 2, row 1
    Place(63 + 3 * 9 + 2, "Tool1");  // board 1, column 3, row 2
    Place(2 * 9 + 1, "Tool1");       // board 0, same place: outside the area
    // The area covers columns 9 and 10, rows 0 to 2. With seven columns per board these are
    // columns 2 and 3 of board 1, so cells 82 and 92 count. Cell 19 has the same column and row on
    // board 0 and must stay out.
    const auto inside = Manager().GetItemDataVariablesInArea(Area(9, 0, 2, 3));
    EXPECT_EQ(inside.size(), 2U);
    // Cells 62 and 63 are the last of board 0 and the first of board 1, the one place where an
    // off-by-one would show.
    EXPECT_EQ(Manager().GetIndexOfGridItemIsOn(Cell(62)), 0);
    EXPECT_EQ(Manager().GetIndexOfGridItemIsOn(Cell(63)), 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
