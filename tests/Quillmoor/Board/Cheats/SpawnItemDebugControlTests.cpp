/*
 * Checks the debug control that spawns an item by id against the fixture's item manager and gift
 * box save. SetUp defines the items first, then builds the control from that catalogue, with the
 * manager reached through the scene container. The tests spawn an item and read the outcome from
 * the board cells, the saved gift list and the log counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Di/Lazy.h"
#include "Platform/Engine/LogType.h"
#include "Quillmoor/Board/Cheats/SpawnItemDebugControl.h"
#include "Quillmoor/GameSave/GiftBoxSave.h"
#include "Quillmoor/Gameplay/Settings/GlobalGameConfig.h"
#include "Support/BoardFixture.h"

namespace Tarnwick::Quillmoor::Board {
namespace {

// Global index of column x (0-13), row y (0 the top row).
int32_t At(int32_t x, int32_t y) {
    // A board is 7 columns of 9 cells, numbered down each column, so board 1 starts at 63. At(3,
    // 8) is 3 * 9 + 8 = 35; At(8, 2) is 63 + 9 + 2 = 74.
    return (x / 7) * 63 + (x % 7) * 9 + y;
}

class SpawnItemDebugControlTest : public Platform::Testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // The ids are deliberately out of order, otherwise the sorting test would pass without any
        // sorting.
        for (const char* id : {"Tool3", "Bread1", "Tool1", "Apple2"}) {
            Define(id, std::string(id).substr(0, std::string(id).size() - 1), 1);
        }
        SceneContainer()->Bind<ItemManager>().FromInstance(Platform::Di::NonOwning<ItemManager>(&Manager()));
        // Built from the definitions present at this point, so items must be defined before it.
        items = std::make_shared<SpawnItemDebugControl::ItemList>(services.itemDatas.begin(),
                                                                  services.itemDatas.end());
        control = std::make_shared<SpawnItemDebugControl>(
            items, services.itemSettingsAggregate,
            Platform::Di::Lazy<ItemManager>(SceneContainer(), "", &typeid(SpawnItemDebugControl)));
    }
    [[nodiscard]] std::vector<std::string> Gifts() const {
        const auto box = saveController->Document().GiftBoxSave().GetOrElse(nullptr);
        return box ? box->ItemIDs() : std::vector<std::string>{};
    }

    std::shared_ptr<SpawnItemDebugControl::ItemList> items;
    std::shared_ptr<SpawnItemDebugControl> control;
};

TEST_F(SpawnItemDebugControlTest, TheItemsAreListedByIdInAscendingOrder) {
    EXPECT_EQ(control->GetAllItems(), (std::vector<std::string>{"Apple2", "Bread1", "Tool1", "Tool3"}));
}

TEST_F(SpawnItemDebugControlTest, AnItemLandsOnTheEmptyCellNearestBelowTheBoard) {
    // Cells 27 and 35, the top and bottom of column 3, stay free, so the item has a real choice.
    Fill(0, {At(3, 0), At(3, 8)});
    control->SpawnItem("Tool3");
    EXPECT_EQ(IdAt(At(3, 8)), "Tool3");
    EXPECT_EQ(IdAt(At(3, 0)), "");
    EXPECT_TRUE(Gifts().empty());
}

TEST_F(SpawnItemDebugControlTest, OnAFullBoardTheItemWaitsInTheGiftBoxBehindTheGifts) {
    Fill(0);
    Manager().AddToGifts("Bread1");
    control->SpawnItem("Tool3");
    // The box hands gifts out from the end of its list: Bread1 first, then the spawned item.
    EXPECT_EQ(Gifts(), (std::vector<std::string>{"Tool3", "Bread1"}));
}

TEST_F(SpawnItemDebugControlTest, AnIdTheCatalogueLacksSpawnsNothingWithOneWarning) {
    // One free cell is left so that a wrongly spawned item would have somewhere to land and show
    // up below.
    Fill(0, {At(3, 8)});
    for (const char* id : {"Unicorn9", ""}) {
        Logs().Clear();
        control->SpawnItem(id);
        EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning), 1) << id;
        EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Error), 0) << id;
    }
    EXPECT_EQ(IdAt(At(3, 8)), "");
    EXPECT_TRUE(Gifts().empty());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board
