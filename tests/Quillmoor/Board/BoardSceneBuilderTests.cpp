/*
 * Builds the board's scene from the shipped visual settings and checks the result: number of
 * boards and cells, their sizes, paging between boards, and the links from cells to icons. SetUp
 * reads the settings from the source tree and registers their text as a resource, which must
 * happen before Build(). Build() then hands a canvas to BoardSceneBuilder and returns the
 * generator and the board collection it made.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Board/BoardSceneBuilder.h"
#include "Quillmoor/Board/BoardView.h"
#include "Quillmoor/Board/BoardsCollectionView.h"
#include "Quillmoor/Board/ContentGenerator.h"
#include "Quillmoor/Board/GameBoardVisualSettings.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Items/ItemPresenter.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

using Platform::Engine::GameObject;
using Platform::Ui::RectTransform;

// The shipped visual settings, registered as the build resource (the fixture's content folder is empty).
class BoardSceneBuilderTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* source = std::getenv("QUILL_SOURCE_DIR");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // the settings; TearDown is still called.
        ASSERT_NE(source, nullptr);
        std::ifstream file(std::filesystem::path(source) / "content" / "Resources" /
                           (std::string(GameBoardVisualSettings::ResourcePath) + ".json"));
        std::stringstream text;
        text << file.rdbuf();
        // The resource name has no .json ending, unlike the file it was read from.
        Platform::Engine::Resources::RegisterText(std::string(GameBoardVisualSettings::ResourcePath),
                                                  text.str());
    }
    void TearDown() override {
        // The registered text is shared state outside the fixture, so it is cleared here to keep
        // it from reaching later tests.
        Platform::Engine::Resources::Clear();
        EngineFixture::TearDown();
    }

    BoardSceneBuilder::Objects Build() {
        auto* canvas = GameObject::Create("Canvas");
        // The canvas gets its size before the boards are built inside it, so the layout has a real
        // area to work with.
        canvas->AddComponent<RectTransform>().SetSizeDelta({1080, 1920});
        return BoardSceneBuilder::Build(canvas->GetTransform());
    }
};

TEST_F(BoardSceneBuilderTest, TheShippedSettingsGiveTwoBoardsOf140UnitCells) {
    const auto objects = Build();
    ASSERT_EQ(objects.generator->BoardsCount(), 2);
    ASSERT_EQ(objects.boards->Boards.size(), 2U);
    for (auto* board : objects.boards->Boards) {
        const auto cells = board->GetItems();
        ASSERT_EQ(cells.size(), 63U);
        // Cell 10 is column 1, row 1. The icon is 5 units smaller than its cell.
        EXPECT_FLOAT_EQ(cells[10]->GetComponent<RectTransform>()->GetRect().width, 140.0F);
        EXPECT_FLOAT_EQ(cells[10]->Presenter->GetComponent<RectTransform>()->GetRect().width, 135.0F);
    }
}

TEST_F(BoardSceneBuilderTest, BoardsChangeOnlyWhenTheBoardCodeAsks) {
    const auto objects = Build();
    EXPECT_EQ(objects.boards->GetActiveBoardIndex(), 0);
    objects.boards->ChangeBoard(1);
    EXPECT_EQ(objects.boards->GetActiveBoard(), objects.boards->Boards[1]);
    // Valid indices are 0 and 1. A request beyond them is ignored and board 1 stays active.
    objects.boards->ChangeBoard(2);  // no such page
    EXPECT_EQ(objects.boards->GetActiveBoardIndex(), 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests

#include "Platform/Ui/UiPath.h"
#include "Quillmoor/Board/ItemManager.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

TEST_F(BoardSceneBuilderTest, CellsTakeTheLookOfTheirBoardAndLinkToTheirIcons) {
    const auto objects = Build();
    auto& manager = GameObject::Create("ItemManager")->AddComponent<ItemManager>();
    manager.Boards = objects.boards;
    // Global index 70 is 70 - 63 = 7 on board 1. The presenter is cleared next, so the one found
    // later must come from LinkItemsToVisuals.
    auto* cell = objects.boards->GetItemWithIndex(70);
    cell->Presenter = nullptr;

    const auto& board = objects.boards->Item(1);
    manager.LinkItemsToVisuals(*board.TilesParent, *board.ItemsParent);

    ASSERT_NE(cell->Presenter, nullptr);
    EXPECT_EQ(cell->Presenter->GetTransform().Parent(), board.ItemsParent->GetChild(7));
    // The path names the icon below its tile, although its real parent is child 7 of ItemsParent
    // and not the tile.
    EXPECT_EQ(Platform::Ui::UiPath::Find("Board1/Tile_7/ItemVisual"), &cell->Presenter->GetGameObject());
    EXPECT_EQ(Platform::Ui::UiPath::Find("Board1/Tile_7"), &cell->GetGameObject());
    EXPECT_EQ(manager.GetTileNormalColor(*cell), Platform::Ui::Color::Parse("#F3E5C8").value());
    EXPECT_EQ(manager.GetTileWebbedOverlaySprite(*cell), "Icons/Web");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
