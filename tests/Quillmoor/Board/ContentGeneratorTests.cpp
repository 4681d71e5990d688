/*
 * Checks how the board generator counts columns, decides which screen heights belong to the grid,
 * and fills board views with coloured cells and icons. Its input is a list of board
 * configurations, built here in code; the JSON reader for the same settings is tested on its own.
 * The last test covers the container binding of the icon generator.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Board/BoardView.h"
#include "Quillmoor/Board/BoardsCollectionView.h"
#include "Quillmoor/Board/ContentGenerator.h"
#include "Quillmoor/Board/GameBoardVisualSettings.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemVisualGenerator.h"
#include "Quillmoor/Items/ItemPresenter.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

using Platform::Engine::GameObject;

// Rows is left at its default, which the tests rely on being 9. Red and black are easy to tell
// apart when the alternation is checked.
GameBoardVisualConfig Board(int columns) {
    GameBoardVisualConfig config;
    config.Columns = columns;
    config.tileNormalColor = Platform::Ui::Color::Red();
    config.tileVariableColor = Platform::Ui::Color::Black();
    return config;
}

class ContentGeneratorTest : public Platform::Testing::EngineFixture {
protected:
    ContentGenerator& Generator(std::vector<GameBoardVisualConfig> boards) {
        auto& generator = GameObject::Create("ContentGenerator")->AddComponent<ContentGenerator>();
        generator.BoardSettings.BoardConfigs = std::move(boards);
        return generator;
    }
};

TEST_F(ContentGeneratorTest, CountsColumnsAcrossBoards) {
    struct Case {
        int first, second, total, perScreen;
    };
    // Unequal boards show that the total is a sum, 7 + 8 = 15, while the per-screen count stays 7.
    for (const auto& c : {Case{7, 7, 14, 7}, Case{7, 8, 15, 7}}) {
        const auto& generator = Generator({Board(c.first), Board(c.second)});
        EXPECT_EQ(generator.BoardsCount(), 2);
        EXPECT_EQ(generator.RowCount(), 9);
        EXPECT_EQ(generator.TotalColumnCount(), c.total);
        EXPECT_EQ(generator.ColumnsPerScreen(), c.perScreen);
    }
    // The lookup is static, so it answers from shared state and not from a generator passed in.
    // The 8 belongs to the second board of the last case; the case before it would have given 7.
    EXPECT_EQ(ContentGenerator::GetConfigForGrid(1).Map([](const auto& c) { return c.Columns; }).GetOrElse(0),
              8);
    // Two boards have indices 0 and 1; an index outside that range gives an empty option and no
    // fallback configuration.
    EXPECT_FALSE(ContentGenerator::GetConfigForGrid(2).HasValue());
    EXPECT_FALSE(ContentGenerator::GetConfigForGrid(-1).HasValue());
}

TEST_F(ContentGeneratorTest, TheBandEdgesAreOffTheGrid) {
    auto& generator = Generator({Board(7)});
    // Arguments are the lower edge, the upper edge and the screen height in pixels. A full-height
    // safe area leaves the band at 0.1 to 0.79, with both edges themselves outside.
    generator.UpdateSafeBand(0, 1920, 1920);
    EXPECT_FALSE(generator.IsMouseOnGrid(0.1F));
    EXPECT_FALSE(generator.IsMouseOnGrid(0.79F));
    EXPECT_TRUE(generator.IsMouseOnGrid(0.5F));
    // 96 / 1920 = 0.05, so the lower edge rises from 0.1 to 0.15: 0.12 is now off the grid and
    // 0.16 is on it.
    generator.UpdateSafeBand(96, 1824, 1920);  // 5% insets at both ends
    EXPECT_FALSE(generator.IsMouseOnGrid(0.12F));
    EXPECT_TRUE(generator.IsMouseOnGrid(0.16F));
}

TEST_F(ContentGeneratorTest, TheBandFollowsTheScreensSafeArea) {
    auto& generator = Generator({Board(7)});
    Platform::Engine::Screen::SetSafeAreaInsets(90, 0);  // a notch of 90 of 1920 pixels
    generator.ApplySafeArea();
    // The insets are global to the screen, so they are reset at once. The checks below therefore
    // also show that the generator stored its band and does not read the screen again.
    Platform::Engine::Screen::Reset();

    // 90 / 1920 is about 0.047, which puts the upper edge near 0.743, between the two heights
    // probed below. The lower edge does not move, as the bottom inset is 0.
    EXPECT_FLOAT_EQ(generator.topOfPort, 0.79F - 90.0F / 1920.0F);
    EXPECT_FLOAT_EQ(generator.botOfPort, 0.1F);
    EXPECT_FALSE(generator.IsMouseOnGrid(0.75F));
    EXPECT_TRUE(generator.IsMouseOnGrid(0.74F));
}

TEST_F(ContentGeneratorTest, EachBoardGetsItsCellsInAlternatingColoursWithIcons) {
    auto& generator = Generator({Board(7), Board(7)});
    auto* root = GameObject::Create("Boards");
    auto& area = root->AddComponent<Platform::Ui::RectTransform>();
    // 980 / 7 and 1260 / 9 both give 140, so the area divides into square cells. The icon size
    // expected below is 135, a little under that.
    area.SetSizeDelta({980, 1260});
    auto& boards = root->AddComponent<BoardsCollectionView>();
    for (int b = 0; b < 2; ++b) {
        auto* boardObject = GameObject::Create("Board", &root->GetTransform());
        boardObject->AddComponent<Platform::Ui::RectTransform>();
        auto& board = boardObject->AddComponent<BoardView>();
        board.TilesParent = &GameObject::Create("Tiles", &boardObject->GetTransform())->GetTransform();
        board.ItemsParent = &GameObject::Create("Items", &boardObject->GetTransform())->GetTransform();
        boards.Boards.push_back(&board);
    }
    const auto& icons = GameObject::Create("Icons")->AddComponent<ItemVisualGenerator>();

    generator.Generate(boards, icons);

    for (int b = 0; b < 2; ++b) {
        const auto cells = boards.Item(static_cast<std::size_t>(b)).GetItems();
        ASSERT_EQ(cells.size(), 63U);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // Position in the Boards list decides the grid index that the cells of a board
            // receive.
            EXPECT_EQ(cells[i]->GridIndex, b);
            ASSERT_NE(cells[i]->Presenter, nullptr);
            const auto color = cells[i]->GetComponent<Platform::Ui::Image>()->GetColor();
            // The colours restart on each board: the first cell of board 1 is red, although its
            // global index, 63, is odd. Because 7 and 9 are both odd, alternating by index gives a
            // chessboard.
            EXPECT_EQ(color, i % 2 == 0 ? Platform::Ui::Color::Red() : Platform::Ui::Color::Black()) << i;
        }
        const auto* icon = cells[0]->Presenter->GetComponent<Platform::Ui::RectTransform>();
        EXPECT_FLOAT_EQ(icon->SizeDelta().x, 135.0F);
    }
}

TEST(GameBoardVisualSettingsTest, ReadsColoursAsHexAndRefusesBrokenText) {
    const auto settings = GameBoardVisualSettings::FromJson(
        R"({"BoardConfigs":[{"Rows":9,"Columns":7,"tileNormalColor":"#FF0000"}]})");
    // Must come first: MatchSome runs nothing on an empty option, so the checks inside it would be
    // skipped without a failure.
    ASSERT_TRUE(settings.HasValue());
    settings.MatchSome([](const GameBoardVisualSettings& s) {
        ASSERT_EQ(s.BoardConfigs.size(), 1U);
        EXPECT_EQ(s.BoardConfigs[0].tileNormalColor, Platform::Ui::Color::Red());
    });
    EXPECT_FALSE(GameBoardVisualSettings::FromJson("{").HasValue());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests

#include "Platform/Di/Container.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

// The first Setup wins. A second generator on the same container must neither replace the binding
// nor fail, so resolving the id still gives the first one.
TEST_F(ContentGeneratorTest, TheIconGeneratorIsBoundOnceUnderItsId) {
    const auto container = Platform::Di::Container::Create();
    auto& first = GameObject::Create("Icons")->AddComponent<ItemVisualGenerator>();
    auto& second = GameObject::Create("MoreIcons")->AddComponent<ItemVisualGenerator>();

    first.Setup(container);
    second.Setup(container);

    EXPECT_EQ(container->ResolveId<ItemVisualGenerator>("Board").get(), &first);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
