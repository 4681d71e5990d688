/*
 * Checks the board tables that ship with the game for mistakes that would show up only in play.
 * ShippedBoardContentTest writes the shipped document as the applied configuration, and its tests
 * read typed rows from it through Table. They compare the tables with one another, with the
 * board's geometry and with a migration resource. One further test uses the plain fixture and a
 * document of its own, to show what happens when the setup table is absent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "Platform/Di/Container.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Board/AreaDataConfig.h"
#include "Quillmoor/Board/BoardException.h"
#include "Quillmoor/Board/BoardInstaller.h"
#include "Quillmoor/Board/BoardItemsSetupConfig.h"
#include "Quillmoor/Board/BoardSwitchingController.h"
#include "Quillmoor/Board/BoardTestSupport.h"
#include "Quillmoor/Board/IBoardItemsSetupController.h"
#include "Quillmoor/Board/IBoardSwitchingController.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/Gameplay/Data/DuplicatorAttribute.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Support/GameConfigFixture.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

// The shipped configuration, read as the game reads the applied one.
class ShippedBoardContentTest : public Platform::Testing::GameConfigFixture {
protected:
    void SetUp() override {
        GameConfigFixture::SetUp();
        WriteDocument(ShippedDocument());
    }
    // Makes a new factory for each call, so the rows come from the document written in SetUp.
    template <class Row>
    [[nodiscard]] static std::vector<Row> Table(const char* name) {
        return NewFactory()->CreateConfigList<Row>(name);
    }
};

using BoardAreasInstallerTest = Platform::Testing::GameConfigFixture;

TEST_F(BoardAreasInstallerTest, WithoutTheSetUpTableTheFirstBoardCannotBeSetUp) {
    WriteDocument(R"({"AreaData":[]})");
    const auto container = NewContainer();
    // The container needs a save controller for these bindings. This one works in memory on an
    // empty player save.
    container->Bind<GameSave::IGameSaveController>().FromInstance(
        std::make_shared<MemorySaveController>(std::make_shared<GameSave::PlayerSave>()));
    BoardInstaller().InstallBindings(*container);

    const auto setup = container->Resolve<IBoardItemsSetupController>();

    // Installing and resolving have already succeeded without the table; the failure comes when
    // the first board is requested. Switching boards still resolves.
    EXPECT_THROW(setup->SetupInitialBoard(), BoardException);
    EXPECT_NE(container->Resolve<IBoardSwitchingController>(), nullptr);
}

TEST_F(ShippedBoardContentTest, AreasKeepTheStairsFreeAndFollowTheUnlockOrder) {
    const auto areas = Table<AreaDataConfig>("AreaData");

    ASSERT_EQ(areas.size(), 5U);
    for (const auto& area : areas) {
        // Columns run on across boards that are 7 wide, so the first and last column must give the
        // same quotient. Start 5 with width 2 ends in column 6 and fits, while width 3 would reach
        // column 7 on the next board.
        EXPECT_EQ(area.StartX() / 7, (area.StartX() + area.Width() - 1) / 7) << "area " << area.AreaLevel();
        EXPECT_LE(area.StartY() + area.Height(), 9);
        // True for an area that includes column 6 in row 0 or 1. Start 4 with width 3 spans
        // columns 4 to 6, so it has to begin at row 2 or lower.
        const bool coversUpperStairs =
            area.StartX() <= 6 && area.StartX() + area.Width() > 6 && area.StartY() < 2;
        EXPECT_FALSE(coversUpperStairs) << "area " << area.AreaLevel();
    }
}

TEST_F(ShippedBoardContentTest, EveryFirstRunEntryNamesAnItemAndAFreeCell) {
    std::set<std::string> ids;
    for (const auto& item : Table<Gameplay::Data::ItemData>("ItemData")) {
        ids.insert(item.GetId());
    }

    const auto entries = Table<BoardItemsSetupConfig>("BoardItemsSetupConfig");

    ASSERT_EQ(entries.size(), 17U);
    for (const auto& entry : entries) {
        EXPECT_TRUE(ids.contains(entry.ItemIdentifier())) << entry.ItemIdentifier();
        // Free means here that the position is not one of the cells used for switching boards.
        EXPECT_FALSE(BoardSwitchingController::IsSwitchCell(entry.BoardPosition())) << entry.ItemIdentifier();
    }
}

// The migrations turn stray stairs and extra backpacks into this duplicator: without its row those cells
// would come back empty.
TEST_F(ShippedBoardContentTest, TheMigrationsDuplicatorIsADuplicatorOfTheCatalogue) {
    // QUILL_SOURCE_DIR has to be set in the environment and name the folder that contains content.
    std::ifstream file(std::filesystem::path(std::getenv("QUILL_SOURCE_DIR")) / "content" / "Resources" /
                       "Migration" / "Migrate_1_0_1_RemoveExtraTeleportsAndReplaceWithDuplicatorsData.json");
    std::stringstream text;
    text << file.rdbuf();
    const std::string id = Platform::Json::Parse(text.str())
                               .Value()["duplicatorItemBoardDefinition"]["Identifier"]
                               .get<std::string>();
    ASSERT_EQ(id, "Duplicator1");

    const auto items = Table<Gameplay::Data::ItemData>("ItemData");
    const auto found =
        std::find_if(items.begin(), items.end(), [&id](const auto& item) { return item.GetId() == id; });
    ASSERT_NE(found, items.end());
    // An item of that name is not enough: it needs an enabled duplicator attribute with a maximum
    // target level above 1.
    ASSERT_NE(found->DuplicatorAttribute, nullptr);
    EXPECT_TRUE(found->DuplicatorAttribute->IsEnabled());
    EXPECT_GT(found->DuplicatorAttribute->TargetMaxLevel, 1);
}

// A box out in the open would open at the first start; the shipped ones wait under a cloud.
TEST_F(ShippedBoardContentTest, BoxedFirstRunItemsStartUnderAnArea) {
    const auto areas = Table<AreaDataConfig>("AreaData");
    const auto entries = Table<BoardItemsSetupConfig>("BoardItemsSetupConfig");

    // Counted so that the test cannot pass on a table without boxed entries.
    int boxed = 0;
    for (const auto& entry : entries) {
        if (!entry.IsBoxed()) {
            continue;
        }
        ++boxed;
        const int32_t x = entry.BoardPosition().GlobalX();
        const int32_t y = entry.BoardPosition().Y();
        // The start is included and the end is not: an area from column 2 with width 3 covers 2, 3
        // and 4. GlobalX is used because the areas count columns across boards as well.
        const bool covered = std::any_of(areas.begin(), areas.end(), [&](const AreaDataConfig& area) {
            return x >= area.StartX() && x < area.StartX() + area.Width() && y >= area.StartY() &&
                   y < area.StartY() + area.Height();
        });
        EXPECT_TRUE(covered) << entry.ItemIdentifier();
    }
    EXPECT_GT(boxed, 0);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
