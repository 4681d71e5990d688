#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "Platform/Di/Container.h"
#include "Quillmoor/Board/BoardController.h"
#include "Quillmoor/Board/BoardInstaller.h"
#include "Quillmoor/Board/BoardTestSupport.h"
#include "Quillmoor/Board/ConfigTableReader.h"
#include "Quillmoor/GameSave/BoardSave.h"
#include "Quillmoor/Gameplay/Data/GridChanger.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

TEST(BoardInstallerTest, BindsOneControllerOverTheAreaTable) {
    auto save = std::make_shared<GameSave::PlayerSave>();
    auto board = std::make_shared<GameSave::BoardSave>();
    board->SetBoardItems(EmptyRecords(126));
    save->SetBoardSave(board);
    const auto container = Platform::Di::Container::Create();
    container->Bind<GameSave::IGameSaveController>().FromInstance(
        std::make_shared<FakeBoardSaveController>(save));
    BoardInstaller installer(std::make_shared<const std::string>(
        R"({"AreaData":[{"StartX":0,"StartY":0,"Width":7,"Height":9,"AreaLevel":0,"UnlockLevel":1},)"
        R"({"StartX":7,"StartY":0,"Width":7,"Height":9,"AreaLevel":1,"UnlockLevel":5}]})"));

    installer.InstallBindings(*container);

    const auto controller = container->Resolve<IBoardController>();
    EXPECT_EQ(controller, container->Resolve<IBoardController>());
    EXPECT_EQ(controller->GetCountOfAccessibleEmptySlots(0), 61);
    EXPECT_EQ(controller->GetCountOfAccessibleEmptySlots(1), 0);
    EXPECT_EQ(controller->GetAreasForBoard(1).size(), 1U);
}

TEST(BoardInstallerTest, AMissingOrBrokenDocumentMeansNoAreas) {
    EXPECT_TRUE(BoardInstaller::ReadAreaDataConfigs("{").empty());
    EXPECT_TRUE(BoardInstaller::ReadAreaDataConfigs(R"({"AreaData":{}})").empty());
    EXPECT_TRUE(BoardInstaller::ReadAreaDataConfigs(R"({"ItemData":[]})").empty());
}

// The shipped catalogue: every row reads, the stairs carry their target board.
TEST(ShippedItemDataTest, CatalogueRowsReadWithTheirIds) {
    const char* source = std::getenv("QUILL_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::ifstream file(std::filesystem::path(source) / "content" / "game-config.json");
    ASSERT_TRUE(file.good());
    std::stringstream text;
    text << file.rdbuf();

    const auto rows =
        ConfigTableReader::TryReadList<Gameplay::Data::ItemData>(text.str(), "ItemData").GetOrElse({});

    std::map<std::string, const Gameplay::Data::ItemData*> byId;
    for (const auto& row : rows) {
        byId[row.GetId()] = &row;
    }
    for (const auto* id : {"Tool1", "Tool6", "ToolBox1", "Chest2", "Energy5", "experience1", "backpack1"}) {
        EXPECT_TRUE(byId.contains(id)) << id;
    }
    ASSERT_TRUE(byId.contains("TeleportToRight"));
    EXPECT_EQ(byId["TeleportToRight"]->GridChanger->TargetGridIndex, 1);
    EXPECT_EQ(byId["TeleportToLeftEmpty"]->GridChanger->TargetGridIndex, 0);
    EXPECT_TRUE(byId["Tool6"]->StarLevelAttribute().HasValue());
    EXPECT_TRUE(byId["ToolBox1"]->IsSpawner());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
