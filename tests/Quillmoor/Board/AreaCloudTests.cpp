/*
 * Checks how locked board areas are laid out, drawn and opened. A test describes the areas to
 * SetUpBoard, has GenerateAreas build them, then inspects each tile found by its area level
 * together with its VisualCounterpart, the cloud. The number of opened areas and the player's
 * level, both kept in the save, decide which cloud can be opened, so tests that depend on them set
 * them before building the board. Reactions such as bouncing and dimming need frames to run.
 */
#include <gtest/gtest.h>

#include "BoardAreasFixture.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/PointerEventData.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Board/AreaTile.h"
#include "Quillmoor/Board/GameBoardAreaCloudPresenter.h"
#include "Quillmoor/PlayerLevel/PlayerLevelUpSignal.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

using Platform::Engine::Vector2;

class AreaCloudTest : public BoardAreasFixture {
protected:
    static const Platform::Ui::RectTransform& RectOf(const AreaTile& tile) {
        return *tile.GetGameObject().GetComponent<Platform::Ui::RectTransform>();
    }
    static float Alpha(const AreaTile& tile) { return tile.VisualCounterpart->DimGroup->Alpha(); }
    // Sends only the pointer-down, with no release or click, so the tile shows its pressed look
    // without opening.
    static void Press(AreaTile& tile) {
        Platform::Ui::PointerEventData data;
        tile.OnPointerDown(data);
    }
};

TEST_F(AreaCloudTest, TilesCoverTheirCellsAndCloudsShowTheUnlockLevel) {
    // Each row gives column, row, width, height, area level and unlock level. A cell is 140 units
    // and y grows downwards as a negative value: the second area is 1 by 7 cells, so 140 by 980,
    // at 6 * 140 = 840 and -2 * 140 = -280.
    SetUpBoard({{4, 0, 2, 5, 1, 1}, {6, 2, 1, 7, 3, 5}});

    auto& generator = GenerateAreas();

    const auto& first = RectOf(*generator.FindTile(1));
    EXPECT_EQ(first.SizeDelta(), Vector2(280, 700));
    EXPECT_EQ(first.AnchoredPosition(), Vector2(560, 0));
    const auto& second = RectOf(*generator.FindTile(3));
    EXPECT_EQ(second.SizeDelta(), Vector2(140, 980));
    EXPECT_EQ(second.AnchoredPosition(), Vector2(840, -280));
    const auto* cloud = generator.FindTile(3)->VisualCounterpart;
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->LevelText->GetText(), "5");
    EXPECT_EQ(cloud->CloudRect->SizeDelta(), Vector2(140, 980));
    EXPECT_EQ(cloud->CloudRect->AnchoredPosition(), Vector2(840, -280));
}

TEST_F(AreaCloudTest, BoardOneTilesArePlacedInTheirOwnBoard) {
    SetUpBoard({{7, 4, 7, 5, 5, 10}});

    auto& generator = GenerateAreas();

    const auto& tile = RectOf(*generator.FindTile(5));
    // Columns run on across boards. Column 7 is the first column of the second board, hence x 0,
    // and row 4 gives -4 * 140 = -560. The area spans columns 7 to 13, so column 6 stays unlocked.
    EXPECT_EQ(tile.GetTransform().Parent(), boards->Boards[1]->AreasParent);
    EXPECT_EQ(tile.AnchoredPosition(), Vector2(0, -560));
    EXPECT_TRUE(Cell(13, 8).locked);
    EXPECT_FALSE(Cell(6, 8).locked);
}

TEST_F(AreaCloudTest, LowerUnlockLevelsAreDrawnOnTop) {
    SetUpBoard({{4, 0, 2, 5, 1, 1}, {4, 5, 2, 4, 2, 3}, {4, 2, 3, 5, 3, 5}});

    auto& generator = GenerateAreas();

    const auto index = [&](int32_t areaLevel) {
        return generator.FindTile(areaLevel)->VisualCounterpart->GetTransform().GetSiblingIndex();
    };
    // Later siblings are drawn over earlier ones, so the index must rise as the unlock level
    // falls: 5, then 3, then 1.
    EXPECT_LT(index(3), index(2));
    EXPECT_LT(index(2), index(1));
}

TEST_F(AreaCloudTest, AfterALevelUpTheLowestCloudBouncesFromTheNextFrame) {
    board->SetAreasOpened(1);
    general->SetLevel(2);
    SetUpBoard({{4, 0, 2, 5, 1, 1}, {4, 5, 2, 4, 2, 3}, {6, 2, 1, 7, 3, 3}});
    auto& generator = GenerateAreas();
    RunFrame();
    auto* openable = generator.FindTile(2);
    ASSERT_FALSE(openable->VisualCounterpart->IsBouncing());
    ASSERT_FALSE(openable->VisualCounterpart->TapIndicator->ActiveSelf());

    // The save is raised before the signal, so a listener finds both in agreement. Nothing bounces
    // within the Fire call itself; the change shows after the next frame.
    general->SetLevel(3);
    signalBus->Fire(PlayerLevel::PlayerLevelUpSignal{3});
    EXPECT_FALSE(openable->VisualCounterpart->IsBouncing());
    RunFrame();

    EXPECT_TRUE(openable->VisualCounterpart->IsBouncing());
    EXPECT_TRUE(openable->VisualCounterpart->TapIndicator->ActiveSelf());
    // Same unlock level, but not the lowest: it waits.
    EXPECT_FALSE(generator.FindTile(3)->VisualCounterpart->IsBouncing());
    EXPECT_FALSE(generator.FindTile(3)->VisualCounterpart->TapIndicator->ActiveSelf());
    RunFrames(40);
    EXPECT_GT(openable->VisualCounterpart->UnlockLevelTransform->LocalScale().x, 1.0F);
}

TEST_F(AreaCloudTest, PressingDimsOnlyAnOpenableCloud) {
    board->SetAreasOpened(1);
    general->SetLevel(3);
    SetUpBoard({{4, 0, 2, 5, 1, 1}, {4, 5, 2, 4, 2, 3}, {6, 2, 1, 7, 3, 3}});
    auto& generator = GenerateAreas();
    RunFrame();

    // Area 3 has the same unlock level as area 2 but is not the lowest locked one, so its press
    // must leave the alpha at 1. The frames afterwards let the dimming run to 0.5.
    Press(*generator.FindTile(3));
    Press(*generator.FindTile(2));
    RunFrames(15);

    EXPECT_FLOAT_EQ(Alpha(*generator.FindTile(3)), 1.0F);
    EXPECT_FLOAT_EQ(Alpha(*generator.FindTile(2)), 0.5F);
}

TEST_F(AreaCloudTest, ATapOnTheOpenableCloudOpensItsArea) {
    board->SetAreasOpened(0);
    general->SetLevel(1);
    SetUpBoard({{4, 0, 2, 5, 1, 1}, {4, 5, 2, 4, 2, 3}});
    auto& generator = GenerateAreas();
    // The boxed item at column 3, row 2 borders area 1, which covers columns 4 and 5 and rows 0 to
    // 4. Opening that area must unbox it.
    Item& boxed = Put(3, 2, "Plant2", true);
    Put(2, 1, "Tool1", false, true);
    Put(2, 2, "Tool1", false, true);
    Put(2, 3, "Tool1", false, true);
    Put(3, 1, "Tool1", false, true);
    Put(3, 3, "Tool1", false, true);
    LayOut();
    RunFrame();

    ASSERT_TRUE(ClickPath("Canvas/Boards/Board0/Areas/Area1"));
    RunFrame();

    EXPECT_EQ(board->AreasOpened(), 1);
    EXPECT_FALSE(generator.FindTile(1)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(generator.FindTile(1)->VisualCounterpart->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Cell(4, 0).locked);
    EXPECT_FALSE(Boxed(boxed));
    // The mark passes to area 2 although the player's level 1 is below its unlock level 3, so it
    // depends on the order of areas and not on the level.
    EXPECT_TRUE(generator.FindTile(2)->isLowestLockedArea);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
