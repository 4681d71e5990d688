/*
 * Tests how the boards number their cells, find neighbours, size a cell and take over saved
 * records. The fixture builds two boards of 7 by 9 cells and remembers the slot of each cell, so
 * results can be compared as numbers. Slots run down a column first: 9 * x + y on board 0, with
 * board 1 going on from 63. The loading tests add a resource manager, which is set up with item
 * settings and boards before it gets 126 records, one for each slot.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Image.h"
#include "Quillmoor/Board/BoardTestSupport.h"
#include "Quillmoor/Board/BoardView.h"
#include "Quillmoor/Board/BoardsCollectionView.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/ItemPresenter.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/PlayerResources/ResourceManager.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

using Platform::Engine::GameObject;

// Two boards of 63 cells, each cell with an icon, built the way the scene builds them.
class BoardViewTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* root = GameObject::Create("Boards");
        boards_ = &root->AddComponent<BoardsCollectionView>();
        for (int b = 0; b < 2; ++b) {
            auto* boardObject = GameObject::Create("Board" + std::to_string(b), &root->GetTransform());
            auto& board = boardObject->AddComponent<BoardView>();
            board.TilesParent = &GameObject::Create("Tiles", &boardObject->GetTransform())->GetTransform();
            board.ItemsParent = &GameObject::Create("Items", &boardObject->GetTransform())->GetTransform();
            for (int i = 0; i < 63; ++i) {
                auto& cell = GameObject::Create("Tile", board.TilesParent)->AddComponent<Item>();
                cell.GridIndex = b;
                // Creation order is slot order, so the first cell of board 1 gets 63 * 1 + 0 = 63.
                slotOf_[&cell] = 63 * b + i;
                auto* icon = GameObject::Create("Icon", board.ItemsParent);
                icon->AddComponent<Platform::Ui::Image>();
                cell.Presenter = &icon->AddComponent<Items::ItemPresenter>();
            }
            boards_->Boards.push_back(&board);
        }
    }

    // Keeps the order in which the neighbours come back, because a test compares whole lists. The
    // slot must exist, since its cell is dereferenced unchecked.
    [[nodiscard]] std::vector<int> NeighbourIndices(int slot) {
        std::vector<int> indices;
        for (const auto* cell : boards_->GetNeighbouringItems(*boards_->GetItemWithIndex(slot))) {
            indices.push_back(slotOf_.at(cell));
        }
        return indices;
    }

    BoardsCollectionView* boards_ = nullptr;
    std::map<const Item*, int> slotOf_;
};

TEST_F(BoardViewTest, SlotsRunColumnByColumnAcrossBothBoards) {
    // Slot 62 is column 6, row 8 (6 * 9 + 8), the last cell of board 0.
    EXPECT_EQ(boards_->GetItemWithIndex(62), boards_->Item(0).GetItem(6, 8));
    EXPECT_EQ(boards_->GetItemWithIndex(63), boards_->Item(1).GetItem(0, 0));
    EXPECT_EQ(slotOf_.at(boards_->GetItemWithIndex(125)), 125);
    EXPECT_EQ(boards_->GetItemWithIndex(125)->GridIndex, 1);
    // Slots outside 0 to 125 and columns beyond the board give null, whereas a board number out of
    // range throws.
    EXPECT_EQ(boards_->GetItemWithIndex(126), nullptr);
    EXPECT_EQ(boards_->GetItemWithIndex(-1), nullptr);
    EXPECT_EQ(boards_->Item(0).GetItem(7, 0), nullptr);
    EXPECT_EQ(boards_->GetItems().size(), 126U);
    EXPECT_THROW((void)boards_->Item(2), std::out_of_range);
}

TEST_F(BoardViewTest, NeighboursFollowTheOffsetOrderAndStayOnTheirBoard) {
    EXPECT_EQ(NeighbourIndices(0), (std::vector<int>{1, 10, 9}));     // (0,1), (1,1), (1,0)
    EXPECT_EQ(NeighbourIndices(62), (std::vector<int>{53, 52, 61}));  // (5,8), (5,7), (6,7)
    // Slot 10 is (1, 1), an inner cell with all eight neighbours. Slot 58 is (6, 4), with three in
    // column 5 and two in its own column.
    EXPECT_EQ(NeighbourIndices(10).size(), 8U);
    EXPECT_EQ(NeighbourIndices(58).size(), 5U);  // right edge of board 0: nothing from board 1
    // Slot 63 borders on column 6 of board 0, so a search that ignored the boards would return
    // slots below 63.
    for (const int index : NeighbourIndices(63)) {
        EXPECT_GE(index, 63);
    }
}

TEST(BoardCellSizeTest, LargestSquareThatFitsRoundedDown) {
    EXPECT_FLOAT_EQ(BoardView::CalculateMaxCellSize(700, 900, 7, 9), 100.0F);
    // 705 / 7 is about 100.7. Rounding up would make seven cells wider than the space.
    EXPECT_FLOAT_EQ(BoardView::CalculateMaxCellSize(705, 900, 7, 9), 100.0F);
    EXPECT_FLOAT_EQ(BoardView::CalculateMaxCellSize(980, 1260, 7, 9), 140.0F);
    // The gap of 10 counts between columns only: (720 - 6 * 10) / 7 is about 94.3, less than the
    // 900 / 9 = 100 that the height allows, and is cut to 94.
    EXPECT_FLOAT_EQ(BoardView::CalculateMaxCellSize(720, 900, 7, 9, 10, 0), 94.0F);
}

std::shared_ptr<Gameplay::Data::ItemData> Definition(const std::string& id, const std::string& type,
                                                     int level) {
    auto data = std::make_shared<Gameplay::Data::ItemData>();
    data->Identifier = id;
    data->SetType(type);
    data->SetLevel(level);
    return data;
}

TEST_F(BoardViewTest, LoadingPutsTheSavedRecordOnItsCellAndSkipsTheStairs) {
    auto settings = std::make_shared<Items::ItemSettingsAggregate>(
        std::vector{Definition("Tool3", "Tool", 3), Definition("Cleaning1", "Cleaning", 1)});
    auto& resources = GameObject::Create("Resources")->AddComponent<PlayerResources::ResourceManager>();
    resources.Setup(settings, boards_);
    auto records = EmptyRecords(126);
    // Slots 54 and 63 are the stairs' cells (6, 0) and (7, 0). Their records name an item the
    // catalogue has, so a missing definition cannot be why they stay empty.
    for (const int slot : {10, 54, 63}) {
        records[slot]->itemDataName = slot == 10 ? "Tool3" : "Cleaning1";
    }

    resources.LoadBoardState(records);

    const auto* cell = boards_->GetItemWithIndex(10);
    ASSERT_NE(cell->ItemData(), nullptr);
    // Compares addresses: the cell must hold the very record that was loaded, not an equal copy.
    EXPECT_EQ(cell->ItemData()->itemDataVariables.get(), records[10].get());
    EXPECT_EQ(cell->ItemData()->GetId(), "Tool3");
    EXPECT_EQ(boards_->GetItemWithIndex(54)->ItemData(), nullptr);
    EXPECT_EQ(boards_->GetItemWithIndex(63)->ItemData(), nullptr);
    EXPECT_EQ(boards_->GetItemWithIndex(11)->ItemData(), nullptr);
}

TEST_F(BoardViewTest, ARecordTheCatalogueLacksLoadsAsAnEmptyCellWithOneExceptionLog) {
    auto& resources = GameObject::Create("Resources")->AddComponent<PlayerResources::ResourceManager>();
    resources.Setup(
        std::make_shared<Items::ItemSettingsAggregate>(std::vector{Definition("Tool3", "Tool", 3)}), boards_);
    auto records = EmptyRecords(126);
    records[0]->itemDataName.reset();  // a record without any name
    records[1]->itemDataName = "Gone";
    // Counted before the load so that earlier exceptions stay out of the sum, which is one for the
    // nameless record and one for "Gone".
    const int before = Logs().Count(Platform::Engine::LogType::Exception);

    resources.LoadBoardState(records);

    EXPECT_EQ(boards_->GetItemWithIndex(0)->ItemData(), nullptr);
    EXPECT_EQ(boards_->GetItemWithIndex(1)->ItemData(), nullptr);
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception) - before, 2);
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception, "Gone"), 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
