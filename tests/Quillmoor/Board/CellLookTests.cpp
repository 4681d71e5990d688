/*
 * Places items on a fixture board, changes flags on the cell or on its saved record, and checks
 * what the player would then see: tile colour, icon, extra icons, clock and large picture. A flag
 * shows up after a refresh, so the tests call UpdateData or run frames between a change and a
 * check. Widgets are read through the cell's Presenter, partly with ItemViewProbe. The last test
 * measures distances instead, to follow an icon from its generator to the cell it belongs to.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/Gameplay/Data/GridChanger.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/ItemPresenter.h"
#include "Quillmoor/UI/InfoManager.h"
#include "Support/BoardFixture.h"
#include "Support/ItemViewProbe.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

using Gameplay::Data::ItemData;

// Compares the four channels exactly, with no tolerance. That suits colours that are set and read
// back unchanged; a blended or animated colour would need a margin.
bool SameColour(const Platform::Ui::Color& a, const Platform::Ui::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Looks at the direct children of the icon frame and counts those named "ExtraIcon", so the main
// icon does not add to the result. The object name is the link to the drawing code: renaming it
// there makes this return 0.
int ExtraIcons(const Item& cell) {
    int count = 0;
    auto& frame = *cell.Presenter->GetIconParent();
    for (int i = 0; i < frame.ChildCount(); ++i) {
        count += frame.GetChild(i)->GetGameObject().Name() == "ExtraIcon" ? 1 : 0;
    }
    return count;
}

class CellLookTest : public Platform::Testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Define("Tool1", "Tool", 1, [](ItemData& d) { d.extraIcons = 2; });
        Define("ToolBox1", "ToolBox", 1, [](ItemData& d) {
            d.SetIsSpawner(true);
            d.SetItemCount(6);
            d.SetSpawnables({"Tool1"});
        });
        Define("Chest1", "Chest", 1, [](ItemData& d) {
            d.SetIsChest(true);
            // A hundred seconds lets elapsed time read as a percentage in the clock test.
            d.OpeningTime = 100;
            d.SetItemCount(2);
        });
    }
};

TEST_F(CellLookTest, EmptyTilesAlternateByCellIndex) {
    RunFrames(2);
    const auto even = Manager().GetTileNormalColor(Cell(0));
    const auto odd = Manager().GetTileVariableColor(Cell(1));
    // Guards the checks below: if both colours were equal, they would pass without showing any
    // alternation.
    ASSERT_FALSE(SameColour(even, odd));
    EXPECT_TRUE(SameColour(Cell(0).TileImage()->GetColor(), even));
    EXPECT_TRUE(SameColour(Cell(1).TileImage()->GetColor(), odd));
    // Index 9 starts the second column, so it lies beside cell 0 and must differ from it. Parity
    // of the index is enough for this because a column has an odd number of rows.
    EXPECT_TRUE(SameColour(Cell(9).TileImage()->GetColor(), odd));  // a checkerboard: 9 rows a column
}

TEST_F(CellLookTest, AnArrivedWebbedItemTakesTheWebTileAndBoostWins) {
    Place(4, "Tool1");
    // Cell 4 gets no explicit refresh after this change, so its web tile has to come from the
    // frames run below.
    RecordAt(4).webbed = true;
    Place(5, "ToolBox1");
    RecordAt(5).webbed = true;
    // Cell 5 is webbed and boosted at once, which makes the order of precedence visible: the boost
    // colour must replace the web colour.
    RecordAt(5).spawnerBoosted = true;
    Cell(5).UpdateData(false);
    RunFrames(3);
    EXPECT_TRUE(SameColour(Cell(4).TileImage()->GetColor(), Manager().GetTileWebbedBackgroundColor(Cell(4))));
    EXPECT_TRUE(SameColour(Cell(5).TileImage()->GetColor(), Manager().GetTileSpawnerBoostColor(Cell(5))));
    EXPECT_EQ(Platform::Testing::ItemViewProbe{*Cell(5).Presenter}.SpawnerAmount(), "6");
    EXPECT_TRUE(Platform::Testing::ItemViewProbe::Shown(Cell(4).Presenter->LockImage));
}

TEST_F(CellLookTest, AnOpeningChestFillsItsClock) {
    auto& chest = Place(7, "Chest1");
    EXPECT_FALSE(Platform::Testing::ItemViewProbe{*chest.Presenter}.ActionText().empty());
    chest.StartOpening();
    AdvanceSeconds(25);
    chest.UpdateData(true);
    const Platform::Testing::ItemViewProbe view{*chest.Presenter};
    EXPECT_TRUE(view.Clock());
    // The fill is the share of time still to go: 25 of 100 seconds have passed, so 75 / 100 =
    // 0.75.
    EXPECT_FLOAT_EQ(view.ClockFill(), 0.75F);
    // 25 + 75 reaches the opening time exactly, and that is already enough to remove the clock and
    // make the chest ready.
    AdvanceSeconds(75);
    chest.UpdateData(true);
    EXPECT_FALSE(view.Clock());
    EXPECT_TRUE(DataAt(7).ReadyToSpawn());
}

TEST_F(CellLookTest, ItemIconsAreOnePlusTheExtrasAndBlackWhenLocked) {
    auto& tool = Place(3, "Tool1");
    EXPECT_EQ(ExtraIcons(tool), 2);
    tool.UpdateData(false);
    EXPECT_EQ(ExtraIcons(tool), 2);  // redrawn, not added
    EXPECT_TRUE(SameColour(tool.Presenter->GetIcon()->GetColor(), Platform::Ui::Color::White()));

    // The lock is a flag on the cell, while the box further down is a flag on the record. Both
    // need a refresh before the icon changes.
    tool.locked = true;
    tool.UpdateData(false);
    EXPECT_TRUE(SameColour(tool.Presenter->GetIcon()->GetColor(), Platform::Ui::Color::Black()));

    // Unlocked first, so that the box alone decides the look. It hides the contents: the extra
    // icons go and the main icon takes the box sprite.
    tool.locked = false;
    RecordAt(3).boxed = true;
    tool.UpdateData(false);
    EXPECT_EQ(ExtraIcons(tool), 0);
    ASSERT_NE(tool.Presenter->GetIcon()->GetSprite(), nullptr);
    EXPECT_EQ(tool.Presenter->GetIcon()->GetSprite()->Name(), "Board/Box");
}

TEST_F(CellLookTest, LockedStairsShowTheirBigPictureUnderTheBadgeWithoutTheBlackTint) {
    Define("TeleportToRight", "TeleportToRight", -1, [](ItemData& d) {
        auto changer = std::make_shared<Gameplay::Data::GridChanger>();
        changer->SetIsEnabled(true);
        changer->TargetGridIndex = 1;
        d.GridChanger = changer;
    });
    auto& stairs = Place(6, "TeleportToRight");
    // In the test above the same flag turns the icon black. An item with a grid changer takes
    // another path: the small icon is switched off and the large picture keeps its white tint.
    stairs.locked = true;
    stairs.UpdateData(false);

    const Platform::Testing::ItemViewProbe view{*stairs.Presenter};
    EXPECT_FALSE(stairs.Presenter->GetIconParent()->GetGameObject().ActiveSelf());  // no black small arrow
    EXPECT_EQ(view.BigIcon(), "TeleportToRight");
    EXPECT_FALSE(Platform::Testing::ItemViewProbe::Shown(
        stairs.Presenter->LockImage));  // the badge is the board switcher's
    auto* bigImage = stairs.Presenter->BigIconImage.Get();
    ASSERT_NE(bigImage, nullptr);
    EXPECT_TRUE(SameColour(bigImage->GetColor(), Platform::Ui::Color::White()));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

// Takes the midpoint of two opposite corners, which gives the middle of the rectangle wherever its
// pivot lies. Corners (0, 0) and (4, 2) give (2, 1). The object must carry a RectTransform.
Platform::Engine::Vector3 Centre(const Platform::Engine::Transform& transform) {
    const auto corners =
        transform.GetGameObject().GetComponent<Platform::Ui::RectTransform>()->GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5F;
}

TEST_F(CellLookTest, ASpawnedIconFliesFromItsGeneratorAndSettlesOnItsCell) {
    auto& generator = Place(10, "ToolBox1");
    ASSERT_TRUE(generator.SpawnItem());
    Item* spawned = nullptr;
    // The target cell is chosen by the board, so it is found by search: apart from the generator,
    // the spawned item is the one thing on the board.
    for (auto* cell : Manager().GetItems()) {
        if (cell != &generator && !cell->IsEmpty()) {
            spawned = cell;
        }
    }
    ASSERT_NE(spawned, nullptr);
    RunFrame();
    // Measures the icon against its own cell. After one frame it must still be well away, since
    // the flight begins at the generator; an icon placed straight on its cell would give about 0.
    const float early = Platform::Engine::Vector3::Distance(Centre(spawned->Presenter->GetTransform()),
                                                            Centre(spawned->GetTransform()));
    EXPECT_GT(early, 10.0F);
    RunFrames(60);
    EXPECT_NEAR(Platform::Engine::Vector3::Distance(Centre(spawned->Presenter->GetTransform()),
                                                    Centre(spawned->GetTransform())),
                0.0F, 0.5F);
    // The generator's own icon must also rest on its cell once the spawn is over.
    EXPECT_NEAR(Platform::Engine::Vector3::Distance(Centre(generator.Presenter->GetTransform()),
                                                    Centre(generator.GetTransform())),
                0.0F, 0.5F);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
