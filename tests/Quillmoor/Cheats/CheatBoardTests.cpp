/*
 * Adds items to a prepared board through CheatPresenter and checks where they end up: on the free
 * cell, in the gift box or nowhere. Fill occupies the board except for the listed cells, and Setup
 * lends the presenter the scene's container until TearDown takes it back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Quillmoor/Cheats/CheatPresenter.h"
#include "Quillmoor/GameSave/IReadOnlyGiftBoxSave.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Support/BoardFixture.h"

namespace Tarnwick::Quillmoor::Cheats {
namespace {

class CheatBoardTest : public Platform::Testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // The cheat throws for an id without a definition, so the item is defined first.
        Define("Duplicator1", "Duplicator", 1);
        SceneContainer()->Bind<Items::IItemSettingsAggregate>().FromInstance(services.itemSettingsAggregate);
        CheatPresenter::Setup(SceneContainer());
    }
    void TearDown() override {
        CheatPresenter::Setup(nullptr);
        BoardFixture::TearDown();
    }

    [[nodiscard]] std::vector<std::string> Gifts() const {
        const auto gifts = Manager().GiftBoxSave().GetOrElse(nullptr);
        return gifts != nullptr ? gifts->ItemIDs() : std::vector<std::string>{};
    }
    [[nodiscard]] int CountOnBoard(const std::string& id) const {
        int count = 0;
        // Covers cells 0 to 62.
        for (int32_t i = 0; i < 63; ++i) {
            count += IdAt(i) == id ? 1 : 0;
        }
        return count;
    }
};

TEST_F(CheatBoardTest, TheItemGoesOnTheOneEmptyCell) {
    Fill(0, {40});
    CheatPresenter::AddDuplicatorConsumable();
    EXPECT_EQ(IdAt(40), "Duplicator1");
    EXPECT_TRUE(Gifts().empty());
}

TEST_F(CheatBoardTest, OnAFullBoardExactlyOneGiftIsQueued) {
    Fill(0);
    CheatPresenter::AddItemToBoardOrGifts("Duplicator1");
    EXPECT_EQ(Gifts(), (std::vector<std::string>{"Duplicator1"}));
    // Together with the single gift this shows that the item was not added twice, once to each
    // place.
    EXPECT_EQ(CountOnBoard("Duplicator1"), 0);
}

TEST_F(CheatBoardTest, AnIdTheCatalogueLacksAddsNothing) {
    Fill(0, {40});
    EXPECT_THROW(CheatPresenter::AddItemToBoardOrGifts("NoSuchItem1"), std::runtime_error);
    // The throw has to come before any change: the free cell stays empty and no gift is queued.
    EXPECT_TRUE(Cell(40).IsEmpty());
    EXPECT_TRUE(Gifts().empty());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Cheats
