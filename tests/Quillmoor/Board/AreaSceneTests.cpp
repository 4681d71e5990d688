/*
 * Builds the boards with BoardSceneBuilder, gives ItemManager two area rows and lets AreaGenerator
 * make their tiles and clouds, then compares screen rectangles and taps the first tile. The order
 * matters: ItemManager needs the built boards, and AreaGenerator is not handed the rows itself, so
 * ItemManager must be set up before it. The test keeps its own pointer to the board save, so it
 * can read the effect of the tap there directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Board/AreaDataConfig.h"
#include "Quillmoor/Board/AreaGenerator.h"
#include "Quillmoor/Board/AreaTile.h"
#include "Quillmoor/Board/BoardSceneBuilder.h"
#include "Quillmoor/Board/BoardTestSupport.h"
#include "Quillmoor/Board/BoardView.h"
#include "Quillmoor/Board/BoardsCollectionView.h"
#include "Quillmoor/Board/GameBoardAreaCloudPresenter.h"
#include "Quillmoor/Board/GameBoardVisualSettings.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/GameSave/BoardSave.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

using Platform::Engine::Rect;
using Platform::Ui::RectTransform;

// The boards as the main scene lays them out, with the shipped visual settings.
class AreaSceneTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The settings come from the source tree, so this environment variable must be set. A
        // failed ASSERT_NE leaves SetUp at once, before a null pointer can reach the path.
        const char* source = std::getenv("QUILL_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        std::ifstream file(std::filesystem::path(source) / "content" / "Resources" /
                           (std::string(GameBoardVisualSettings::ResourcePath) + ".json"));
        std::stringstream text;
        text << file.rdbuf();
        Platform::Engine::Resources::RegisterText(std::string(GameBoardVisualSettings::ResourcePath),
                                                  text.str());
    }
    void TearDown() override {
        // The text registered in SetUp outlives the fixture object, so it is dropped here to keep
        // it from reaching the next test.
        Platform::Engine::Resources::Clear();
        UiFixture::TearDown();
    }
};

TEST_F(AreaSceneTest, CloudsCoverExactlyTheirCellsAndATapOpensTheFirst) {
    auto save = std::make_shared<GameSave::PlayerSave>();
    auto general = std::make_shared<GameSave::GeneralSave>();
    general->SetLevel(1);
    save->SetGeneralSave(general);
    auto boardSave = std::make_shared<GameSave::BoardSave>();
    save->SetBoardSave(boardSave);
    const auto saveController = std::make_shared<MemorySaveController>(save);

    const auto objects = BoardSceneBuilder::Build(Root());
    auto& manager = Platform::Engine::GameObject::Create("ItemManager", &Root())->AddComponent<ItemManager>();
    manager.Boards = objects.boards;
    // No level aggregate: the player counts as level 0, so the first area needs none.
    BoardServices services;
    services.gameSaveController = saveController;
    // A row reads start column, start row, width, height, area level, unlock level. The first
    // covers columns 4 to 5 and rows 0 to 4; the second covers column 6, rows 2 to 8, and needs
    // player level 5.
    services.areaDataConfigs = {std::make_shared<AreaDataConfig>(4, 0, 2, 5, 1, 0),
                                std::make_shared<AreaDataConfig>(6, 2, 1, 7, 2, 5)};
    manager.SetupWith(std::move(services));
    auto& generator =
        Platform::Engine::GameObject::Create("AreaGenerator", &Root())->AddComponent<AreaGenerator>();
    generator.Setup(nullptr, objects.boards, nullptr);
    generator.CreateAreaObjects();
    LayOut();

    const auto cellRect = [&](int x, int y) {
        return ScreenRect(*objects.boards->Boards[0]->GetItem(x, y)->GetComponent<RectTransform>());
    };
    // Rows count downwards while screen y grows upwards, so YMax is compared with row 0 and y with
    // the last row. The far corner is cell (5, 4), from 4 + 2 - 1 and 0 + 5 - 1.
    const Rect tile = ScreenRect(*generator.FindTile(1)->GetComponent<RectTransform>());
    const Rect topLeft = cellRect(4, 0);
    const Rect bottomRight = cellRect(5, 4);
    EXPECT_NEAR(tile.x, topLeft.x, 0.5F);
    EXPECT_NEAR(tile.XMax(), bottomRight.XMax(), 0.5F);
    EXPECT_NEAR(tile.YMax(), topLeft.YMax(), 0.5F);
    EXPECT_NEAR(tile.y, bottomRight.y, 0.5F);
    const Rect cloud = ScreenRect(*generator.FindTile(2)->VisualCounterpart->CloudRect);
    EXPECT_NEAR(cloud.x, cellRect(6, 2).x, 0.5F);
    EXPECT_NEAR(cloud.y, cellRect(6, 8).y, 0.5F);

    Tap(ScreenCenter(*generator.FindTile(1)->GetComponent<RectTransform>()));
    RunFrame();

    EXPECT_EQ(boardSave->AreasOpened(), 1);
    EXPECT_FALSE(objects.boards->Boards[0]->GetItem(4, 0)->locked);
    // Area 2 lies above the opened level 1, so its cells must stay locked.
    EXPECT_TRUE(objects.boards->Boards[0]->GetItem(6, 2)->locked);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
