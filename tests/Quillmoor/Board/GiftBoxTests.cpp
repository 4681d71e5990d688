/*
 * Exercises the gift queue from end to end: AddToGifts puts ids into the save's gift box,
 * CollectGift takes the front one to the board, and the holder shows count, icon and glow. The
 * tests compare these three places, because a gift may be queued without the holder hearing of it.
 * SetUp builds the holder and links it with the board in both directions before a test queues
 * anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Transform.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/GameSave/Commands/GiftBox/AddGiftCommand.h"
#include "Quillmoor/GameSave/GiftBoxSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gifts/GiftHolderPresenter.h"
#include "Quillmoor/UI/InfoManager.h"
#include "Support/BoardFixture.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

using Gameplay::Data::ItemData;
using Platform::Engine::LogType;
using SoundType = Gameplay::SoundDefinitions::SoundType;

// The board with the main screen's gift holder and info object, as the game scene has them.
class GiftBoxTest : public Platform::Testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        for (const char* id : {"A1", "B1", "C1", "D1"}) {
            // The type is the id's first letter, so "A1" becomes type "A" at level 1.
            Define(id, std::string(1, id[0]), 1);
        }
        // A chain's plain item: its id is its type.
        Define("", "Plain", -1);
        // The base SetUp has to come first: the canvas is dereferenced without a check, so it must
        // exist by now.
        auto* canvas = Platform::Engine::GameObject::Find("MainCanvas");
        holder = &Gifts::GiftHolderPresenter::Build(canvas->GetTransform());
        Manager().giftHolder = holder;
        // NonOwning gives the holder a pointer that does not keep the board alive; the board's
        // lifetime stays with the scene.
        holder->Setup(Platform::Di::NonOwning<Board::IItemManager>(&Manager()));
        Platform::Engine::GameObject::Create("Info", &canvas->GetTransform())
            ->AddComponent<UI::InfoManager>();
    }

    // Reads the save rather than the manager, so ids that have no definition show up too. A save
    // without a gift box counts as an empty queue.
    [[nodiscard]] std::vector<std::string> Queue() {
        const auto box = saveController->Document().GiftBoxSave();
        return box.HasValue() ? box.GetOrElse(nullptr)->ItemIDs() : std::vector<std::string>{};
    }
    // The ids on the board, in board order.
    [[nodiscard]] std::vector<std::string> BoardIds() const {
        std::vector<std::string> ids;
        for (auto* cell : Manager().GetItems()) {
            // Empty cells are skipped, so an empty result means an empty board.
            if (cell->ItemData()) {
                ids.push_back(cell->ItemData()->GetId());
            }
        }
        return ids;
    }
    // ActiveSelf reads the glow's own switch, not its parents'. A false here therefore means the
    // glow itself was switched off, not merely that something above it is hidden.
    [[nodiscard]] bool Glowing() const { return holder->GiftGlow->ActiveSelf(); }
    [[nodiscard]] int Icons() const { return holder->ItemsParent().ChildCount(); }
    [[nodiscard]] int GiftSounds() const {
        int count = 0;
        for (const auto& signal : sounds) {
            count += signal.SoundType == SoundType::GiftCollect ? 1 : 0;
        }
        return count;
    }

    Gifts::GiftHolderPresenter* holder = nullptr;
};

TEST_F(GiftBoxTest, GiftsComeOutInTheOrderAddedAndOneAddedFirstComesOutBeforeThem) {
    Manager().AddToGifts("A1");
    Manager().AddToGifts("B1");
    Manager().AddToGifts("C1");
    // The last flag puts the gift in front: A1, B1, C1 becomes D1, A1, B1, C1.
    Manager().AddToGifts("D1", false, true);

    std::vector<std::string> collected;
    for (int i = 0; i < 4; ++i) {
        const auto before = BoardIds();
        Manager().CollectGift();
        const auto after = BoardIds();
        // Exactly one item must have landed, otherwise the search below could find none or miss a
        // second one.
        ASSERT_EQ(after.size(), before.size() + 1);
        for (const auto& id : after) {
            // Board order does not tell which item is new, so the counts per id are compared. On
            // the second round D1 is there once before and once after, while A1 goes from 0 to 1
            // and is the one recorded.
            if (std::count(after.begin(), after.end(), id) > std::count(before.begin(), before.end(), id)) {
                collected.push_back(id);
                break;
            }
        }
    }
    EXPECT_EQ(collected, (std::vector<std::string>{"D1", "A1", "B1", "C1"}));
    EXPECT_TRUE(Queue().empty());
}

TEST_F(GiftBoxTest, ThreeFormsQueueByTheIdLookupsUse) {
    const auto plain = Manager().SearchDataByString("Plain");
    ASSERT_NE(plain, nullptr);
    // This item was defined with an empty identifier, so queueing that identifier would leave an
    // entry no lookup could resolve. The item form has to queue "Plain", just as the string form
    // does.
    Manager().AddToGifts(*plain, false, false);
    ItemDataVariables record;
    record.itemDataName = "B1";
    Manager().AddToGifts(record, false, false);
    Manager().AddToGifts("Plain");

    EXPECT_EQ(Queue(), (std::vector<std::string>{"Plain", "B1", "Plain"}));
    EXPECT_EQ(Manager().GiftsCount(), 3);
    const auto gifts = Manager().Gifts().GetOrElse({});
    ASSERT_EQ(gifts.size(), 3U);
    EXPECT_EQ(gifts[1]->GetId(), "B1");
    // Without loading visuals the holder is left as it was.
    EXPECT_EQ(holder->giftsCount, 0);
    EXPECT_FALSE(Glowing());
}

TEST_F(GiftBoxTest, AnIdWithoutDefinitionQueuesNothing) {
    Manager().AddToGifts("Nope1", true, false);
    ItemDataVariables record;
    record.itemDataName = "Nope2";
    Manager().AddToGifts(record, true, false);

    EXPECT_TRUE(Queue().empty());
    EXPECT_EQ(Logs().Count(LogType::Warning, "Nope1"), 1);
    EXPECT_EQ(Logs().Count(LogType::Warning, "Nope2"), 1);
    // With nothing queued the result has no value at all, rather than holding an empty list.
    EXPECT_FALSE(Manager().Gifts().HasValue());
}

TEST_F(GiftBoxTest, AQueuedIdWithoutDefinitionIsDroppedSoTheHolderNeverSticks) {
    Manager().AddToGifts("A1", false, false);
    {
        // The command writes the id straight into the save, past the definition check that
        // AddToGifts makes. The flag puts it ahead of A1, so it is the first to be collected.
        GameSave::General::Commands::GiftBox::AddGiftCommand gone("Removed7", true);
        saveController->ModifySave(gone, true);
    }
    Manager().LoadCurrentGiftVisual();
    // The holder counts queue entries, so the id without a definition is included until it is
    // collected.
    EXPECT_EQ(holder->giftsCount, 2);

    // This collect uses up the undefined entry: the queue shrinks and a warning is logged, but
    // nothing lands on the board. The next collect then reaches A1.
    Manager().CollectGift();
    EXPECT_EQ(Queue(), (std::vector<std::string>{"A1"}));
    EXPECT_TRUE(BoardIds().empty());
    EXPECT_EQ(Logs().Count(LogType::Warning, "Removed7"), 1);
    EXPECT_EQ(holder->giftsCount, 1);

    Manager().CollectGift();
    EXPECT_EQ(BoardIds(), (std::vector<std::string>{"A1"}));
}

TEST_F(GiftBoxTest, AFullBoardLeavesQueueCountAndSaveAsTheyWereAndPlaysNothing) {
    Fill(0);
    Manager().AddToGifts("A1", true, false);
    // Read after queueing, so that only writes made by CollectGift can change the number.
    const int writes = saveController->boardWrites;

    Manager().CollectGift();

    EXPECT_EQ(Queue(), (std::vector<std::string>{"A1"}));
    EXPECT_EQ(holder->giftsCount, 1);
    EXPECT_EQ(saveController->boardWrites, writes);
    EXPECT_EQ(GiftSounds(), 0);
    EXPECT_TRUE(haptics->played.empty());
}

TEST_F(GiftBoxTest, ACollectedGiftLandsNearTheHolderWithSoundHapticAndTutorialHook) {
    Manager().AddToGifts("A1", true, false);
    const int writes = saveController->boardWrites;

    Manager().CollectGift();

    // The holder sits under the board's bottom right corner: the gift takes that corner's cell.
    EXPECT_EQ(IdAt(62), "A1");
    EXPECT_EQ(BoardIds().size(), 1U);
    // Cell 62 is column 6, row 8 (6 * 9 + 8), the last cell of board 0. The hook must run once,
    // with the item on the cell where the gift landed.
    EXPECT_EQ(tutorial->giftsOn, (std::vector<Item*>{&Cell(62)}));
    EXPECT_GT(saveController->boardWrites, writes);
    EXPECT_EQ(GiftSounds(), 1);
    EXPECT_EQ(haptics->played, (std::vector<Haptics::HapticType>{Haptics::HapticType::MediumImpact}));
}

TEST_F(GiftBoxTest, TheLastGiftPutsTheGlowOutAndTakesTheIconAway) {
    Manager().AddToGifts("A1", false, false);
    // A1 was queued without touching the holder, yet the count becomes 2: loading visuals takes
    // the whole queue's count instead of adding one.
    Manager().AddToGifts("B1", true, false);
    EXPECT_EQ(holder->giftsCount, 2);
    EXPECT_TRUE(Glowing());
    EXPECT_EQ(Icons(), 1);

    Manager().CollectGift();
    EXPECT_EQ(holder->giftsCount, 1);
    // The holder shows a single icon however long the queue is, so B1's takes the place of A1's.
    EXPECT_EQ(Icons(), 1);

    Manager().CollectGift();
    EXPECT_EQ(holder->giftsCount, 0);
    EXPECT_FALSE(Glowing());
    EXPECT_EQ(Icons(), 0);
}

TEST_F(GiftBoxTest, AHiddenHolderNeverGlows) {
    holder->SetActive(false);
    // The count set while hidden is kept: switching the holder back on lights the glow without
    // another SetGiftsCount.
    holder->SetGiftsCount(3);
    EXPECT_FALSE(Glowing());

    holder->SetActive(true);
    EXPECT_TRUE(Glowing());

    // Hidden with its parent too.
    holder->GetTransform().Parent()->GetGameObject().SetActive(false);
    // The holder's own switch is still on here, so looking at that alone would light the glow; the
    // parents have to be considered as well.
    holder->SetGiftsCount(4);
    EXPECT_FALSE(Glowing());
}

TEST_F(GiftBoxTest, TheStartShowsTheSavedQueue) {
    for (const char* id : {"A1", "C1"}) {
        GameSave::General::Commands::GiftBox::AddGiftCommand add(id, true);
        saveController->ModifySave(add, true);
    }
    // The commands above changed only the save. This call is what brings the holder into line with
    // it.
    Manager().LoadGiftsFromPrefs();
    EXPECT_EQ(holder->giftsCount, 2);
    EXPECT_TRUE(Glowing());
    EXPECT_EQ(Icons(), 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
