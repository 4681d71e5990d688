/*
 * Runs BoardInstaller against configuration documents and looks at what the container then hands
 * out. A test writes its document first and calls Install() afterwards, because the bindings are
 * made over the configuration applied at that moment. The area table becomes the IAreaDataConfig
 * bindings and feeds the one shared controller. The last test leaves the installer aside and reads
 * the shipped item rows through the configuration factory.
 */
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
#include "Quillmoor/Board/IAreaDataConfig.h"
#include "Quillmoor/GameSave/BoardSave.h"
#include "Quillmoor/Gameplay/Data/GridChanger.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Support/GameConfigFixture.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

class BoardInstallerTest : public Platform::Testing::GameConfigFixture {
protected:
    // The board's bindings over the applied configuration as it is now.
    std::shared_ptr<Platform::Di::Container> Install() {
        // The opened level is not set here, so tests run at its default, where the area of level 0
        // is open and the one of level 1 is closed. The save controller is bound by the test,
        // since the board controller reads its records through it.
        auto save = std::make_shared<GameSave::PlayerSave>();
        auto board = std::make_shared<GameSave::BoardSave>();
        board->SetBoardItems(EmptyRecords(126));
        save->SetBoardSave(board);
        auto container = NewContainer();
        container->Bind<GameSave::IGameSaveController>().FromInstance(
            std::make_shared<MemorySaveController>(save));
        BoardInstaller().InstallBindings(*container);
        return container;
    }
};

TEST_F(BoardInstallerTest, BindsOneControllerOverTheAppliedAreaTable) {
    WriteDocument(
        R"({"AreaData":[{"StartX":0,"StartY":0,"Width":7,"Height":9,"AreaLevel":0,"UnlockLevel":1},)"
        R"({"StartX":7,"StartY":0,"Width":7,"Height":9,"AreaLevel":1,"UnlockLevel":5}]})");
    const auto container = Install();

    const auto controller = container->Resolve<IBoardController>();
    EXPECT_EQ(controller, container->Resolve<IBoardController>());
    // Board 0 has 63 cells less two stairs. Board 1 gives 0 because its area has level 1, yet that
    // area is still listed for the board below.
    EXPECT_EQ(controller->GetCountOfAccessibleEmptySlots(0), 61);
    EXPECT_EQ(controller->GetCountOfAccessibleEmptySlots(1), 0);
    EXPECT_EQ(controller->GetAreasForBoard(1).size(), 1U);
    EXPECT_EQ(container->ResolveAll<IAreaDataConfig>().size(), 2U);
}

TEST_F(BoardInstallerTest, AMissingTableOrAnUnreadableDocumentMeansNoAreas) {
    // The first document is readable but has no AreaData, the second cannot be parsed. Both must
    // still leave a controller that resolves and simply has no areas.
    for (const char* document : {R"({"ItemData":[]})", "{"}) {
        SCOPED_TRACE(document);
        WriteDocument(document);
        const auto container = Install();
        EXPECT_TRUE(container->Resolve<IBoardController>()->GetAreasForBoard(0).empty());
        EXPECT_TRUE(container->ResolveAll<IAreaDataConfig>().empty());
    }
}

// The shipped catalogue: every row reads, the stairs carry their target board.
TEST_F(BoardInstallerTest, ShippedCatalogueRowsReadWithTheirIds) {
    WriteDocument(ShippedDocument());

    const auto rows = NewFactory()->CreateConfigList<Gameplay::Data::ItemData>("ItemData");

    // The map points into rows, so rows has to stay alive and unchanged while byId is used. If two
    // rows shared an id, the later one would replace the earlier.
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
