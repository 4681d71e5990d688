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
#include "Quillmoor/Board/AreaDataConfig.h"
#include "Quillmoor/Board/BoardException.h"
#include "Quillmoor/Board/BoardInstaller.h"
#include "Quillmoor/Board/BoardItemsSetupConfig.h"
#include "Quillmoor/Board/BoardSwitchingController.h"
#include "Quillmoor/Board/ConfigTableReader.h"
#include "Quillmoor/Board/FakeBoardSaveController.h"
#include "Quillmoor/Board/IBoardItemsSetupController.h"
#include "Quillmoor/Board/IBoardSwitchingController.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

std::string ShippedConfig() {
    const char* source = std::getenv("QUILL_SOURCE_DIR");
    if (source == nullptr) {
        return {};
    }
    std::ifstream file(std::filesystem::path(source) / "content" / "game-config.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(BoardAreasInstallerTest, WithoutTheSetUpTableTheFirstBoardCannotBeSetUp) {
    const auto container = Platform::Di::Container::Create();
    container->Bind<GameSave::IGameSaveController>().FromInstance(
        std::make_shared<FakeBoardSaveController>(std::make_shared<GameSave::PlayerSave>()));
    BoardInstaller installer(std::make_shared<const std::string>(R"({"AreaData":[]})"));
    installer.InstallBindings(*container);

    const auto setup = container->Resolve<IBoardItemsSetupController>();

    EXPECT_THROW(setup->SetupInitialBoard(), BoardException);
    EXPECT_NE(container->Resolve<IBoardSwitchingController>(), nullptr);
}

TEST(ShippedBoardContentTest, AreasKeepTheStairsFreeAndFollowTheUnlockOrder) {
    const auto document = ShippedConfig();
    ASSERT_FALSE(document.empty());

    const auto areas = ConfigTableReader::TryReadList<AreaDataConfig>(document, "AreaData").GetOrElse({});

    ASSERT_EQ(areas.size(), 5U);
    for (const auto& area : areas) {
        EXPECT_EQ(area.StartX() / 7, (area.StartX() + area.Width() - 1) / 7) << "area " << area.AreaLevel();
        EXPECT_LE(area.StartY() + area.Height(), 9);
        const bool coversUpperStairs =
            area.StartX() <= 6 && area.StartX() + area.Width() > 6 && area.StartY() < 2;
        EXPECT_FALSE(coversUpperStairs) << "area " << area.AreaLevel();
    }
}

TEST(ShippedBoardContentTest, EveryFirstRunEntryNamesAnItemAndAFreeCell) {
    const auto document = ShippedConfig();
    ASSERT_FALSE(document.empty());
    std::set<std::string> ids;
    for (const auto& item :
         ConfigTableReader::TryReadList<Gameplay::Data::ItemData>(document, "ItemData").GetOrElse({})) {
        ids.insert(item.GetId());
    }

    const auto entries =
        ConfigTableReader::TryReadList<BoardItemsSetupConfig>(document, "BoardItemsSetupConfig")
            .GetOrElse({});

    ASSERT_EQ(entries.size(), 9U);
    for (const auto& entry : entries) {
        EXPECT_TRUE(ids.contains(entry.ItemIdentifier())) << entry.ItemIdentifier();
        EXPECT_FALSE(BoardSwitchingController::IsSwitchCell(entry.BoardPosition())) << entry.ItemIdentifier();
    }
}

// A box out in the open would open at the first start; the shipped ones wait under a cloud.
TEST(ShippedBoardContentTest, BoxedFirstRunItemsStartUnderAnArea) {
    const auto document = ShippedConfig();
    ASSERT_FALSE(document.empty());
    const auto areas = ConfigTableReader::TryReadList<AreaDataConfig>(document, "AreaData").GetOrElse({});
    const auto entries =
        ConfigTableReader::TryReadList<BoardItemsSetupConfig>(document, "BoardItemsSetupConfig")
            .GetOrElse({});

    int boxed = 0;
    for (const auto& entry : entries) {
        if (!entry.IsBoxed()) {
            continue;
        }
        ++boxed;
        const int32_t x = entry.BoardPosition().GlobalX();
        const int32_t y = entry.BoardPosition().Y();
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
