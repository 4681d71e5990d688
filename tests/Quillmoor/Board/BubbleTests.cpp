/*
 * Tests item bubbles from creation to expiry: when a merge or a generator may produce one, what it
 * holds and what it turns into. Merges and generator spawns are counted separately in the save,
 * and a bubble needs ten counted ones first. The fixture runs the real counters and drop table
 * with a fixed level and count of free cells, and fixes the random draws so that each outcome is
 * known. The last tests take the two algorithms that choose a bubble's item by themselves, one
 * going by weight alone and one by what the tasks still lack.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/LogType.h"
#include "Quillmoor/Advertisement/IAdvertisementAggregate.h"
#include "Quillmoor/Board/BubbleConfig.h"
#include "Quillmoor/Board/BubbleController.h"
#include "Quillmoor/Board/DefaultRandomBubbleSpawnAlgorithm.h"
#include "Quillmoor/Board/GameBoardSettings.h"
#include "Quillmoor/Board/IBoardController.h"
#include "Quillmoor/Board/IBubbleAnalyticsController.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/Board/MergeDropTableConfig.h"
#include "Quillmoor/Board/TaskCompletionOptimizedRandomBubbleSpawnAlgorithm.h"
#include "Quillmoor/GameSave/BubbleSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/RandomBubbleSpawnAttribute.h"
#include "Quillmoor/Items/DefaultItemMergeOutputStrategy.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/Items/ItemsController.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Support/BoardFixture.h"
#include "Support/NullItemAggregate.h"
#include "Support/NullTaskManager.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

using Gameplay::Data::ItemData;
using Gameplay::Data::RandomBubbleSpawnAttribute;
using Platform::Engine::LogType;

// The lists may differ in length; some tests pass too many or too few weights on purpose.
RandomBubbleSpawnAttribute Attribute(std::vector<std::string> spawnables, std::vector<float> weights) {
    RandomBubbleSpawnAttribute attribute;
    attribute.SetIsEnabled(true);
    attribute.Spawnables = std::move(spawnables);
    attribute.Weights = std::move(weights);
    return attribute;
}

// The free cells the board reports, as the saved board would.
class CountedBoard final : public IBoardController {
public:
    [[nodiscard]] int32_t GetCountOfAccessibleEmptySlots(int32_t /*boardIndex*/) const override {
        return empty;
    }
    [[nodiscard]] AreaList GetUnlockedAreaDataConfigs(int32_t /*boardIndex*/) const override { return {}; }
    [[nodiscard]] AreaList GetAreasForBoard(int32_t /*boardIndex*/) const override { return {}; }
    [[nodiscard]] int32_t GetBoardIndexForCoordinate(int32_t /*x*/, int32_t /*y*/) const override {
        return 0;
    }
    [[nodiscard]] int32_t GetArrayIndexForBoardCoordinate(int32_t /*x*/, int32_t /*y*/) const override {
        return 0;
    }
    [[nodiscard]] int32_t GetBoardIndexForArea(const IAreaDataConfig& /*area*/) const override { return 0; }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const ItemDataVariables>> GetItem(
        int32_t /*x*/, int32_t /*y*/) const override {
        return {};
    }
    // Far above the two free cells that a merge bubble needs, so tests that leave it alone depend
    // on the counters.
    int32_t empty = 50;
};

class Level final : public PlayerLevel::IPlayerLevelAggregate {
public:
    [[nodiscard]] int32_t PlayerLevel() const override { return 5; }
    [[nodiscard]] int32_t PlayerExperience() const override { return 0; }
};

// Notes each event as its kind and the item's id, in the order sent, so tests can compare whole
// lists. The pop type is not kept.
class RecordingBubbleAnalytics final : public IBubbleAnalyticsController {
public:
    void SendBubbleCreated(const ItemData& itemData) override {
        events.push_back("created " + itemData.GetId());
    }
    void SendBubbleExpired(const ItemData& itemData) override {
        events.push_back("expired " + itemData.GetId());
    }
    void SendBubbleCollected(const ItemData& itemData, BubblePopType /*type*/) override {
        events.push_back("collected " + itemData.GetId());
    }
    std::vector<std::string> events;
};

// The drop chance of 1 and the fixture's roll of 0 leave the item level and the merge counter to
// decide whether something drops.
DropTableElement InBubble(const std::string& item, int32_t minItemLevel) {
    DropTableElement element;
    element.DropChance = 1.0F;
    element.Item = item;
    element.MinItemLevel = minItemLevel;
    element.InBubble = true;
    return element;
}

// The board with the real bubble counters over the fixture's save, no "BubbleConfig" row, a merge drop
// table whose one element drops Tool2 in a bubble from level 3 on, and a generator that may give bubbles.
class BubbleTest : public Platform::Testing::BoardFixture {
protected:
    // The services are filled in before Rebind. The items controller is built from the item
    // settings in the services afterwards, so it takes another SetupWith to reach the manager.
    void SetUp() override {
        BoardFixture::SetUp();
        for (int level = 1; level <= 4; ++level) {
            Define("Tool" + std::to_string(level), "Tool", level);
        }
        Define("Money1", "Money", 1, [](ItemData& d) { d.Collectable = true; });
        // Its only normal item is Tool1, so a Tool2 on the board must come from the bubble
        // attribute.
        Define("ToolBox1", "ToolBox", 1, [](ItemData& d) {
            d.SetIsSpawner(true);
            d.SetItemCount(100);
            d.SetRechargeTime(300);
            d.SetSpawnables({"Tool1"});
            d.SetRates({1.0F});
            d.SetRandomBubbleSpawnAttribute(
                std::make_shared<RandomBubbleSpawnAttribute>(Attribute({"Tool2", "Tool3"}, {1, 1})));
        });
        Define("ToolBox0", "ToolBox", 0, [](ItemData& d) {
            d.SetIsSpawner(true);
            d.SetItemCount(100);
            d.SetRechargeTime(300);
            d.SetSpawnables({"Tool1"});
        });
        // No scripted tutorial runs.
        tutorial->SetEnabled(false);
        // The lambda reads roll anew on each draw, so changing the member takes effect without
        // building the settings again.
        settings = std::make_shared<GameBoardSettings>(MergeDropTableConfig{{InBubble("Tool2", 3)}},
                                                       [this] { return roll; });
        bubbles = std::make_shared<BubbleController>(saveController, board,
                                                     std::make_shared<const BubbleController::ConfigOption>(),
                                                     std::make_shared<Level>(), settings);
        services.gameBoardSettings = settings;
        services.playerLevelAggregate = std::make_shared<Level>();
        services.bubbleController = bubbles;
        services.bubbleAnalyticsController = analytics;
        services.randomBubbleSpawnAlgorithm =
            std::make_shared<DefaultRandomBubbleSpawnAlgorithm>([](float /*max*/) { return 0.0F; });
        Rebind();
        // Merges make the next level of a chain.
        services.itemsController = std::make_shared<Items::ItemsController>(
            std::make_shared<Items::DefaultItemMergeOutputStrategy>(services.itemSettingsAggregate));
        Manager().SetupWith(services);
    }

    // -1 means that the save has no bubble part at all, which is not the same as a counter of 0.
    // Tests use it to show that nothing was ever counted.
    [[nodiscard]] int32_t Merges() {
        const auto save = saveController->Document().BubbleSave().GetOrElse(nullptr);
        return save ? save->NumberOfMergesAfterBubbleSpawn() : -1;
    }
    [[nodiscard]] int32_t Spawns() {
        const auto save = saveController->Document().BubbleSave().GetOrElse(nullptr);
        return save ? save->NumberOfCreatorSpawnsAfterBubbleSpawn() : -1;
    }
    // Two of `id` merged on cells 10 and 11; true when an item appeared beside the result.
    bool MergeTwo(const std::string& id) {
        // The counter lives in the save and is not reset here, so repeated calls build it up.
        Place(10, id);
        Place(11, id);
        EXPECT_TRUE(Manager().MergeItems(Cell(10), Cell(11)));
        // The result, and beside it whatever dropped.
        const bool dropped = Manager().GetBoardItems().size() == 2;
        // Back to an empty board around the cells for the next merge.
        for (auto* cell : Manager().GetItems()) {
            // Clears every cell, not just 10 and 11, because a dropped item takes a cell of its
            // own.
            cell->SetItemData(nullptr);
        }
        return dropped;
    }
    // Bubbled items on the board.
    [[nodiscard]] int Bubbles() const {
        int count = 0;
        for (const auto& data : Manager().GetBoardItems()) {
            // An item without variables counts as not bubbled.
            count += data->itemDataVariables && data->itemDataVariables->bubble ? 1 : 0;
        }
        return count;
    }

    double roll = 0.0;
    std::shared_ptr<CountedBoard> board = std::make_shared<CountedBoard>();
    std::shared_ptr<GameBoardSettings> settings;
    std::shared_ptr<BubbleController> bubbles;
    std::shared_ptr<RecordingBubbleAnalytics> analytics = std::make_shared<RecordingBubbleAnalytics>();
};

TEST_F(BubbleTest, WithoutASubSaveNoBubbleMayAppear) {
    // The 50 free cells would be enough; what is missing is a saved counter.
    EXPECT_FALSE(bubbles->CanSpawnBubbleFromMerge(0));
    EXPECT_FALSE(bubbles->CanSpawnBubbleFromCreators(0));
}

TEST_F(BubbleTest, AMergeBubbleNeedsTenCountedMergesAndTwoFreeCells) {
    // Two Tool3 make a Tool4, above the drop's level 3, so each merge counts. Only the merges
    // before it are checked: the tenth sees 9 and drops nothing.
    for (int merge = 1; merge <= 10; ++merge) {
        EXPECT_FALSE(MergeTwo("Tool3")) << "merge " << merge << " dropped";
    }
    EXPECT_EQ(Merges(), 10);
    // The counter stands at 10 now, so the free cells decide: 1 is too few, 2 is enough.
    board->empty = 1;
    EXPECT_FALSE(bubbles->CanSpawnBubbleFromMerge(0));
    board->empty = 2;
    EXPECT_TRUE(bubbles->CanSpawnBubbleFromMerge(0));

    EXPECT_TRUE(MergeTwo("Tool3"));
    EXPECT_EQ(Merges(), 1) << "reset by the bubble, then this merge counted";
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"created Tool2"}));
}

TEST_F(BubbleTest, TheMergeDropComesInABubbleOfReasonMerge) {
    for (int merge = 0; merge < 10; ++merge) {
        MergeTwo("Tool3");
    }
    // Done by hand, because MergeTwo would clear the board before the bubble could be looked at.
    Place(10, "Tool3");
    Place(11, "Tool3");
    ASSERT_TRUE(Manager().MergeItems(Cell(10), Cell(11)));
    ASSERT_EQ(Bubbles(), 1);
    for (const auto& data : Manager().GetBoardItems()) {
        if (data->itemDataVariables->bubble) {
            EXPECT_EQ(data->GetId(), "Tool2");
            EXPECT_EQ(data->itemDataVariables->bubbleReason, BubbleReason::Merge);
            // The test does not advance the clock after the merge, so the bubble's time stamp must
            // equal the current time.
            EXPECT_EQ(data->itemDataVariables->refillTime, Now());
        }
    }
}

TEST_F(BubbleTest, AMergeBelowEveryInBubbleDropIsNotCounted) {
    MergeTwo("Tool1");  // into Tool2: below the drop's level 3
    EXPECT_EQ(Merges(), -1) << "no command ran";
    // Makes a Tool3, exactly the drop's level 3. The minimum is inclusive and is held against the
    // result, not against the items merged.
    MergeTwo("Tool2");
    EXPECT_EQ(Merges(), 1);
}

TEST_F(BubbleTest, AGeneratorWithoutTheAttributeNeverCounts) {
    auto& plain = Place(30, "ToolBox0");
    for (int tap = 0; tap < 3; ++tap) {
        ASSERT_TRUE(plain.SpawnItem());
    }
    // Not 0 but -1: these spawns do not even create the counter.
    EXPECT_EQ(Spawns(), -1);
}

TEST_F(BubbleTest, TheEleventhSpawnOfABubbleGeneratorComesInABubble) {
    auto& generator = Place(30, "ToolBox1");
    nextRandom = 1.5F;  // of the weights {1 normal, 2 bubble}: the bubble
    // The draw favours the bubble from the start, so only the counter keeps the first ten spawns
    // normal.
    for (int spawn = 1; spawn <= 10; ++spawn) {
        ASSERT_TRUE(generator.SpawnItem());
    }
    EXPECT_EQ(Bubbles(), 0);
    EXPECT_EQ(Spawns(), 10);

    ASSERT_TRUE(generator.SpawnItem());
    ASSERT_EQ(Bubbles(), 1);
    // A spawn that gives a bubble is not counted itself, whereas a merge that gives one leaves its
    // counter at 1.
    EXPECT_EQ(Spawns(), 0);
    for (const auto& data : Manager().GetBoardItems()) {
        if (data->itemDataVariables->bubble) {
            EXPECT_EQ(data->GetId(), "Tool2");  // the algorithm's draw of 0 takes the first
            EXPECT_EQ(data->itemDataVariables->bubbleReason, BubbleReason::CreatorRandomBubble);
        }
    }
}

TEST_F(BubbleTest, NoGeneratorBubbleWhileATutorialRuns) {
    tutorial->SetEnabled(true);
    auto& generator = Place(30, "ToolBox1");
    nextRandom = 1.5F;
    // Twelve spawns go past the ten needed and the draw favours a bubble, so the tutorial is what
    // holds it back. Counting goes on meanwhile.
    for (int spawn = 1; spawn <= 12; ++spawn) {
        ASSERT_TRUE(generator.SpawnItem());
    }
    EXPECT_EQ(Bubbles(), 0);
    EXPECT_EQ(Spawns(), 12);
}

TEST_F(BubbleTest, TheNormalSideOfTheChoiceSpawnsAsUsual) {
    auto& generator = Place(30, "ToolBox1");
    nextRandom = 0.5F;  // within the normal weight
    // The eleventh spawn could give a bubble, but the draw falls on the normal item, so it is
    // counted like the others.
    for (int spawn = 1; spawn <= 11; ++spawn) {
        ASSERT_TRUE(generator.SpawnItem());
    }
    EXPECT_EQ(Bubbles(), 0);
    EXPECT_EQ(Spawns(), 11);
}

TEST_F(BubbleTest, AnExpiredBubbleTurnsIntoTheDecayReward) {
    // The config has to be in the services before Rebind. Calling the lambda on the spot lets it
    // be filled in before it is stored.
    services.bubbleConfig = [] {
        auto config = std::make_shared<BubbleConfig>();
        config->SetBubbleDecayRewardItemId("Money1");
        return config;
    }();
    Rebind();
    auto& cell = Place(20, "Tool3");
    Manager().SetItemBubbled(cell, BubbleReason::Merge);
    // At 59 seconds the bubble still holds. One more second makes 60, and the update then expires
    // it, so the limit itself counts as expired.
    AdvanceSeconds(59);
    cell.UpdateData(true);
    EXPECT_EQ(IdAt(20), "Tool3");

    AdvanceSeconds(1);
    // Taken just before the expiring update, so the increase belongs to the swap from Tool3 to
    // Money1.
    const int writes = saveController->boardWrites;
    cell.UpdateData(true);
    EXPECT_EQ(IdAt(20), "Money1");
    EXPECT_FALSE(RecordAt(20).bubble);
    EXPECT_GT(saveController->boardWrites, writes);
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"expired Tool3"}));
}

// Which placements play, as the test sets them.
class PlayingAds final : public Advertisement::IAdvertisementAggregate {
public:
    [[nodiscard]] bool IsAdPlaying(std::string_view placementName) const override {
        // The set holds std::string with the default ordering, so the view has to become a string
        // for the lookup.
        return playing.count(std::string(placementName)) > 0;
    }
    std::set<std::string> playing;
};

TEST_F(BubbleTest, NoBubbleExpiresWhileTheBubbleAdPlays) {
    services.bubbleConfig = [] {
        auto config = std::make_shared<BubbleConfig>();
        config->SetBubbleDecayRewardItemId("Money1");
        return config;
    }();
    const auto ads = std::make_shared<PlayingAds>();
    ads->playing = {"rewardedVideoPopBubble"};
    services.advertisementAggregate = ads;
    Rebind();
    auto& cell = Place(20, "Tool3");
    Manager().SetItemBubbled(cell, BubbleReason::Merge);
    // Twice the 60 seconds a bubble lasts, so only the running ad can be keeping it.
    AdvanceSeconds(120);
    cell.UpdateData(true);
    EXPECT_EQ(IdAt(20), "Tool3");
    EXPECT_TRUE(RecordAt(20).bubble);

    // Another placement's ad does not hold the bubble.
    ads->playing = {"rewardedVideoEnergyFill"};
    // No time passes after the ads change: the overdue bubble goes at the next update.
    cell.UpdateData(true);
    EXPECT_EQ(IdAt(20), "Money1");
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"expired Tool3"}));
}

TEST_F(BubbleTest, ADecayRewardWithoutDefinitionKeepsTheItemAndSaysSoOnce) {
    // No row: the default reward "gold1" is not in this catalogue.
    auto& cell = Place(20, "Tool3");
    Manager().SetItemBubbled(cell, BubbleReason::Merge);
    // Past the limit of 60 seconds. The two updates that follow must report the expiry only once,
    // in the log and in the analytics, although the item stays where it is.
    AdvanceSeconds(61);
    cell.UpdateData(true);
    cell.UpdateData(true);
    EXPECT_EQ(IdAt(20), "Tool3");
    EXPECT_EQ(Logs().Count(LogType::Exception, "gold1"), 1);
    EXPECT_EQ(analytics->events.size(), 1U);
}

TEST(DefaultRandomBubbleSpawnAlgorithmTest, WeightsWalkInOrderAndStopAtTheEnd) {
    // Weights 1 and 3 give running sums of 1 and 4, and the first sum not below the draw wins: 1.0
    // still gives A, 1.01 gives B, and 4.0 stays on B.
    const std::vector<std::pair<float, std::string>> draws = {
        {0.0F, "A"}, {1.0F, "A"}, {1.01F, "B"}, {4.0F, "B"}};
    for (const auto& [draw, expected] : draws) {
        DefaultRandomBubbleSpawnAlgorithm algorithm([value = draw](float /*max*/) { return value; });
        std::string id;
        EXPECT_TRUE(algorithm.TryGetItemToCreate(Attribute({"A", "B"}, {1, 3}), id));
        EXPECT_EQ(id, expected) << draw;
    }
}

TEST(DefaultRandomBubbleSpawnAlgorithmTest, WeightsLongerThanTheItemsNeverPickPastTheEnd) {
    float asked = -1;
    // Notes the upper bound it is given and returns that same bound, the draw most likely to run
    // past the end.
    DefaultRandomBubbleSpawnAlgorithm algorithm([&asked](float max) {
        asked = max;
        return max;
    });
    std::string id;
    // The third weight has no item. Counted in, it would raise the bound from 2 to 7.
    EXPECT_TRUE(algorithm.TryGetItemToCreate(Attribute({"A", "B"}, {1, 1, 5}), id));
    EXPECT_EQ(id, "B");
    EXPECT_FLOAT_EQ(asked, 2.0F) << "only the weights of items count";
    EXPECT_FALSE(algorithm.TryGetItemToCreate(Attribute({}, {1}), id));
}

// Tasks that want fixed items; the boards hold a fixed list.
class WantedItems final : public Platform::Testing::NullTaskManager {
public:
    [[nodiscard]] std::vector<std::string> GetRequiredItems() const override { return wanted; }
    std::vector<std::string> wanted;
};
class BoardItems final : public Testing::NullItemAggregate {
public:
    [[nodiscard]] std::vector<std::string> GetAvailableItemsOnBoards() const override { return onBoards; }
    std::vector<std::string> onBoards;
};

class TaskOrientedBubbleTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::vector<std::shared_ptr<ItemData>> catalogue;
        // Two chains of four levels, so type and level tell which wanted item a candidate can
        // still be merged into.
        for (const char* type : {"Tool", "Plant"}) {
            for (int level = 1; level <= 4; ++level) {
                auto data = std::make_shared<ItemData>();
                data->Identifier = type + std::to_string(level);
                data->SetType(type);
                data->SetLevel(level);
                catalogue.push_back(data);
            }
        }
        // The algorithm shares tasks and items with the test, so lists filled in after SetUp still
        // count. The draw of 0 takes the first candidate left.
        algorithm = std::make_unique<TaskCompletionOptimizedRandomBubbleSpawnAlgorithm>(
            items, tasks, std::make_shared<Items::ItemSettingsAggregate>(catalogue),
            [](float /*max*/) { return 0.0F; });
    }

    std::shared_ptr<WantedItems> tasks = std::make_shared<WantedItems>();
    std::shared_ptr<BoardItems> items = std::make_shared<BoardItems>();
    std::unique_ptr<TaskCompletionOptimizedRandomBubbleSpawnAlgorithm> algorithm;
};

TEST_F(TaskOrientedBubbleTest, PrefersWhatLeadsToAMissingRequirement) {
    // The boards hold nothing, so both items are missing. Candidates keep the order of the
    // spawnables: Plant2 wins although Tool3 is listed first here and Tool2 would lead to it.
    tasks->wanted = {"Tool3", "Plant4"};
    std::string id;
    EXPECT_TRUE(algorithm->TryGetItemToCreate(Attribute({"Tool4", "Plant2", "Tool2"}, {1, 1, 1}), id));
    EXPECT_EQ(id, "Plant2") << "Tool4 is above the wanted Tool3; Plant2 comes first of the rest";
}

TEST_F(TaskOrientedBubbleTest, ChoosesNothingWhenTheBoardsHoldEveryRequirement) {
    // Tool1 and Tool2 could both lead to Tool3, but the boards already hold one, so nothing is
    // missing.
    tasks->wanted = {"Tool3"};
    items->onBoards = {"Tool3"};
    std::string id;
    EXPECT_FALSE(algorithm->TryGetItemToCreate(Attribute({"Tool1", "Tool2"}, {1, 1}), id));
    EXPECT_TRUE(id.empty());
}

TEST_F(TaskOrientedBubbleTest, ALengthMismatchIsLoggedAndChoosesNothing) {
    // A requirement is open, so the refusal comes from two items having one weight. The purely
    // weighted algorithm puts up with surplus weights, while this one takes a difference in length
    // as an error.
    tasks->wanted = {"Tool3"};
    std::string id;
    EXPECT_FALSE(algorithm->TryGetItemToCreate(Attribute({"Tool1", "Tool2"}, {1}), id));
    EXPECT_EQ(Logs().Count(LogType::Exception, "Collection length mismatch"), 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
