/*
 * Checks which daily chains can be given, which chain is running and what a chain pays, by putting
 * questions to a DailyTaskAggregate. Each aggregate test builds a DailyWorld from Chain rows and,
 * where a chain must already be registered, a save whose ModelJson entry holds its completed count
 * and deadline. The world starts on Monday at 10:00 local time with the player exactly at the
 * unlock level. Several tests then move the level or the clock and ask the same aggregate again,
 * so its answers have to follow the current state, not the state at construction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Debug.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskChainModel.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTestSupport.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {
namespace {

using namespace Testing;  // NOLINT(google-build-using-namespace): the daily fixtures
using Platform::DateTime;
using Platform::DateTimeKind;
using Kind = DailyTaskDataRewardEntry::ResourceTypeEnum;

class DailyTaskAggregateTest : public Platform::Testing::EngineFixture {
protected:
    // Keeps the order of the configs, so comparing the result with a list checks the order of the
    // rows as well as which rows are present.
    static std::vector<std::string> Ids(const DailyTaskAggregate::Configs& configs) {
        std::vector<std::string> ids;
        for (const auto& config : configs) {
            ids.push_back(config->Identifier());
        }
        return ids;
    }
    // Currency entries made with an empty id come out as empty strings here, which is why the test
    // that mixes gems and items compares single fields instead.
    static std::vector<std::string> Ids(const DailyTaskAggregate::Rewards& rewards) {
        std::vector<std::string> ids;
        for (const auto& reward : rewards) {
            ids.push_back(reward.ItemData);
        }
        return ids;
    }
};

// Unlocked means the level is 8 or higher, while being at the unlock level means it is exactly 8:
// level 9 is unlocked but no longer at it.
TEST_F(DailyTaskAggregateTest, DailyChainsOpenAtTheUnlockLevel) {
    struct Case {
        int32_t level;
        bool unlocked;
        bool atLevel;
    };
    DailyWorld world({});
    for (const Case& c : {Case{7, false, false}, Case{8, true, true}, Case{9, true, false}}) {
        world.level->level = c.level;
        EXPECT_EQ(world.aggregate->IsDailyTasksUnlocked(), c.unlocked) << c.level;
        EXPECT_EQ(world.aggregate->IsAtDailyTaskUnlockLevel(), c.atLevel) << c.level;
        EXPECT_EQ(world.aggregate->GetDailyTaskUnlockLevel(), 8);
    }
}

TEST_F(DailyTaskAggregateTest, AChainWithAllItsTasksDoneIsCompletedAndNoLongerActive) {
    // The deadline lies almost fourteen hours after the world's 10:00, so an inactive answer below
    // can't come from an expired model. The completed count has to cause it.
    const DateTime tonight = DailyTaskAggregate::EndOfDay(MondayLocal());
    // Three completed out of three listed tasks. The model stays registered, so GetModel still
    // finds it although no model counts as active.
    DailyWorld world({Chain("DailyA", {"DailyA1", "DailyA2", "DailyA3"})},
                     R"({"Tasks":[],"DailyTasks":[)" + ModelJson("DailyA", 3, tonight) + "]}");
    const auto model = world.aggregate->GetModel("DailyA");
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(world.aggregate->IsDailyTaskChainCompleted(*model));
    EXPECT_FALSE(world.aggregate->IsModelActive(*model));
    EXPECT_FALSE(world.aggregate->GetActiveModel().HasValue());
    EXPECT_FALSE(world.aggregate->GetActiveModelsActiveTaskData().HasValue());
    EXPECT_EQ(world.aggregate->GetCompletedTaskCount("DailyA"), 3);
    EXPECT_EQ(world.aggregate->GetTotalTaskCount("DailyA"), 3);
}

TEST_F(DailyTaskAggregateTest, TheRunningChainsCurrentTaskIsTheOneAfterTheDoneOnes) {
    const DateTime tonight = DailyTaskAggregate::EndOfDay(MondayLocal());
    // The completed count doubles as the index of the current task: with 1 done, index 1 of the
    // list is "DailyA2". The save's Tasks list is empty, so this answer rests on the chain and its
    // count and needs no started task.
    DailyWorld world({Chain("DailyA", {"DailyA1", "DailyA2", "DailyA3"})},
                     R"({"Tasks":[],"DailyTasks":[)" + ModelJson("DailyA", 1, tonight) + "]}");
    const auto current = world.aggregate->GetActiveModelsActiveTaskData().GetOrElse(nullptr);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetId(), "DailyA2");
    EXPECT_TRUE(world.aggregate->IsTaskActive(*current));
    EXPECT_TRUE(world.aggregate->IsLastTaskInDailyTaskChain("DailyA", "DailyA3"));
    EXPECT_FALSE(world.aggregate->IsLastTaskInDailyTaskChain("DailyA", "DailyA2"));
}

TEST_F(DailyTaskAggregateTest, OnlyTasksListedByAChainAreDailyTasks) {
    // The default save has no daily models, so these lookups are answered from the configured
    // chains and don't need a chain to be running.
    DailyWorld world({Chain("DailyA", {"DailyA1", "DailyA2", "DailyA3"})});
    EXPECT_TRUE(world.aggregate->HasDailyTaskSetting("DailyA2"));
    // Its definition says daily, but no chain lists it.
    EXPECT_FALSE(world.aggregate->HasDailyTaskSetting("Loose1"));
    // An unknown chain id gives an empty reward list, not an error.
    EXPECT_TRUE(world.aggregate->GetSetOfRewardsFromConfig("Unknown").empty());
    EXPECT_EQ(world.aggregate->GetConfigForTaskData("DailyA3").GetOrElse(nullptr)->Identifier(), "DailyA");
}

TEST_F(DailyTaskAggregateTest, AMondayChainStopsBeingActiveOnTuesdayAndAfterItsDeadline) {
    const DateTime tonight = DailyTaskAggregate::EndOfDay(MondayLocal());
    // Day 1 is Monday, the day the world starts on, so the chain is active until the clock is
    // moved.
    DailyWorld world({Chain("DailyA", {"DailyA1", "DailyA2", "DailyA3"}, Days({1}))},
                     R"({"Tasks":[],"DailyTasks":[)" + ModelJson("DailyA", 0, tonight) + "]}");
    const auto model = world.aggregate->GetModel("DailyA");
    EXPECT_TRUE(world.aggregate->IsModelActive(*model));

    // Tuesday 10:00 is past both limits at once: the chain doesn't list day 2, and the deadline
    // ended with Monday. IsChainActiveToday is asked by chain id, IsModelAlive by the model with
    // its deadline, and IsModelActive has to be false as well. The model fetched on Monday is
    // reused, so its state must be worked out at the time of the call.
    world.SetLocalNow(MondayLocal().AddDays(1));
    EXPECT_FALSE(world.aggregate->IsChainActiveToday("DailyA"));
    EXPECT_FALSE(world.aggregate->IsModelActive(*model));
    EXPECT_FALSE(world.aggregate->IsModelAlive(*model));
}

TEST_F(DailyTaskAggregateTest, ADeadlineReadBackTaggedUtcStaysALocalWallClockValue) {
    const DateTime tonight = DailyTaskAggregate::EndOfDay(MondayLocal());
    DailyWorld world({Chain("DailyA", {"DailyA1", "DailyA2", "DailyA3"})},
                     R"({"Tasks":[],"DailyTasks":[)" + ModelJson("DailyA", 0, tonight) + "]}");
    const auto model = world.aggregate->GetModel("DailyA");
    ASSERT_NE(model, nullptr);
    // The save's tick converter hands the value back tagged UTC.
    EXPECT_EQ(model->Deadline().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(model->Deadline().Ticks(), tonight.Ticks());

    EXPECT_EQ(tonight.ToIsoString(), "2026-01-05T23:59:59.9999999+02:00");
    world.SetLocalNow(MondayLocal(23, 59));
    EXPECT_TRUE(world.aggregate->IsModelAlive(*model));
    EXPECT_TRUE(world.aggregate->GetActiveModel().HasValue());
    // Midnight is one tick past the deadline. If the UTC tag were taken at its word, the deadline
    // would move by the zone's two hours to Tuesday 01:59:59 local, and the model would still be
    // alive here.
    world.SetLocalNow(MondayLocal().AddDays(1).Date());
    EXPECT_FALSE(world.aggregate->IsModelAlive(*model));
}

TEST_F(DailyTaskAggregateTest, ARegisteredChainIsNotEligibleAgainThatDay) {
    const DateTime tonight = DailyTaskAggregate::EndOfDay(MondayLocal());
    // Both chains run on Mondays, so the day can't be what removes DailyA. Its model can: even
    // with its single task done, a registered chain stays out of the choice for the rest of the
    // day.
    DailyWorld world({Chain("DailyA", {"DailyA1"}, Days({1})), Chain("DailyB", {"DailyB1"}, Days({1, 2}))},
                     R"({"Tasks":[],"DailyTasks":[)" + ModelJson("DailyA", 1, tonight) + "]}");
    EXPECT_EQ(Ids(world.aggregate->GetTodaysSettingsThatHaveNotBeenStarted()),
              std::vector<std::string>{"DailyB"});
    // With one candidate left the draw has a single possible result, whatever the generator
    // returns.
    EXPECT_EQ(world.aggregate->GetRandomTodaysSettingThatHasNotBeenStarted()->Identifier(), "DailyB");
}

TEST_F(DailyTaskAggregateTest, NothingIsEligibleOnADayNoChainRunsOn) {
    // Days 0 and 6 leave out Monday, so the only chain is ruled out by its days. The list is then
    // empty and the random pick returns null, which callers have to expect.
    DailyWorld world({Chain("DailyA", {"DailyA1"}, Days({0, 6}))});
    EXPECT_TRUE(world.aggregate->GetTodaysSettingsThatHaveNotBeenStarted().empty());
    EXPECT_EQ(world.aggregate->GetRandomTodaysSettingThatHasNotBeenStarted(), nullptr);
}

TEST_F(DailyTaskAggregateTest, ALevelFallbackReplacesTheChainBeforeTheDayAndRegistrationTests) {
    // "DailyA" runs on no day at all: only its fallback can be given.
    DailyWorld world({Chain("DailyA", {"DailyA1"}, Days({}), {}, Below(10, "DailyB", false)),
                      Chain("DailyB", {"DailyB1"}, Days({1}))});
    world.level->level = 5;
    EXPECT_EQ(Ids(world.aggregate->GetTodaysSettingsThatHaveNotBeenStarted()),
              std::vector<std::string>{"DailyB"});
    world.level->level = 10;
    EXPECT_EQ(Ids(world.aggregate->GetTodaysSettingsThatHaveNotBeenStarted()),
              std::vector<std::string>{"DailyB"});

    // At level 5 a Monday chain whose fallback is registered gives nothing.
    const DateTime tonight = DailyTaskAggregate::EndOfDay(MondayLocal());
    // Level 5 is under the bound of 10, so DailyA's row turns into DailyB, which is already
    // registered. DailyB's own row drops out for the same reason, and nothing remains. If
    // registration were tested on DailyA before the replacement, DailyA's row would pass, as it
    // runs on Mondays and has no model.
    DailyWorld registered({Chain("DailyA", {"DailyA1"}, Days({1}), {}, Below(10, "DailyB")),
                           Chain("DailyB", {"DailyB1"}, Days({1}))},
                          R"({"Tasks":[],"DailyTasks":[)" + ModelJson("DailyB", 1, tonight) + "]}");
    registered.level->level = 5;
    EXPECT_TRUE(registered.aggregate->GetTodaysSettingsThatHaveNotBeenStarted().empty());
}

TEST_F(DailyTaskAggregateTest, FallbackLoopsEndAtTheirFirstRepeat) {
    // The fallback names the chain itself. Following it must stop at the first repeat, or the
    // lookup would never end, and the chain is then given as usual.
    DailyWorld self({Chain("DailyA", {"DailyA1"}, EveryDay(), {}, Below(10, "DailyA"))});
    self.level->level = 5;
    EXPECT_EQ(Ids(self.aggregate->GetTodaysSettingsThatHaveNotBeenStarted()),
              std::vector<std::string>{"DailyA"});

    DailyWorld mutual({Chain("DailyA", {"DailyA1"}, EveryDay(), {}, Below(10, "DailyB")),
                       Chain("DailyB", {"DailyB1"}, EveryDay(), {}, Below(10, "DailyA"))});
    mutual.level->level = 5;
    // A goes to B and back to A, where it stops; B goes to A and back to B.
    EXPECT_EQ(Ids(mutual.aggregate->GetTodaysSettingsThatHaveNotBeenStarted()),
              (std::vector<std::string>{"DailyA", "DailyB"}));
    // A fallback naming no chain leaves the row as it is.
    DailyWorld missing({Chain("DailyA", {"DailyA1"}, EveryDay(), {}, Below(10, "Nowhere"))});
    missing.level->level = 5;
    EXPECT_EQ(Ids(missing.aggregate->GetTodaysSettingsThatHaveNotBeenStarted()),
              std::vector<std::string>{"DailyA"});
}

TEST_F(DailyTaskAggregateTest, AChainWithoutTasksOrWithAnUndefinedFirstTaskIsNeverGiven) {
    // Three rows, one usable. "Empty" lists no tasks, and "Broken" starts with a task the
    // catalogue doesn't define; its second task, DailyA2, is defined but doesn't save it, because
    // a chain has to begin with its first task.
    DailyWorld world(
        {Chain("Empty", {}), Chain("Broken", {"Missing1", "DailyA2"}), Chain("DailyA", {"DailyA1"})});
    EXPECT_EQ(Ids(world.aggregate->GetTodaysSettingsThatHaveNotBeenStarted()),
              std::vector<std::string>{"DailyA"});
    // The second query is made for its log output alone. The counts of 1 below show that a bad row
    // is warned about once, not on each query.
    static_cast<void>(world.aggregate->GetTodaysSettingsThatHaveNotBeenStarted());
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "\"Empty\""), 1);
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "\"Broken\""), 1);
}

TEST_F(DailyTaskAggregateTest, TheDrawKeepsEntriesByTheirChanceAndAtMostTheFirstSix) {
    // Chances of 1 and 0 make the draw certain, so the expected lists don't depend on the seed.
    std::vector<DailyTaskDataRewardEntry> eight;
    for (int index = 1; index <= 8; ++index) {
        eight.push_back(Entry("Item" + std::to_string(index), 1.0F));
    }
    DailyWorld world({Chain("Never", {"DailyA1"}, EveryDay(), {Entry("Chest1", 0.0F), Entry("Chest2", 0.0F)}),
                      Chain("Eight", {"DailyA1"}, EveryDay(), eight),
                      Chain("Twice", {"DailyA1"}, EveryDay(),
                            {Entry("Chest1", 1.0F), Entry("", 1.0F, Kind::Gem, 5), Entry("Chest1", 1.0F)})});
    // Repeated because a zero-chance entry that slipped through only now and then could easily be
    // missed in a single draw.
    for (int draw = 0; draw < 50; ++draw) {
        EXPECT_TRUE(world.aggregate->GetSetOfRewardsFromConfig("Never").empty());
    }
    // All eight entries pass their chance, so the limit alone cuts the list to six, and it keeps
    // them in row order instead of picking six at random.
    EXPECT_EQ(Ids(world.aggregate->GetSetOfRewardsFromConfig("Eight")),
              (std::vector<std::string>{"Item1", "Item2", "Item3", "Item4", "Item5", "Item6"}));
    const auto twice = world.aggregate->GetSetOfRewardsFromConfig("Twice");
    // Equal entries aren't merged: Chest1 is listed twice and paid twice, with the gems still
    // between them. The size is asserted first because the lines below index into the list.
    ASSERT_EQ(twice.size(), 3U);
    EXPECT_EQ(twice[0].ItemData, "Chest1");
    EXPECT_EQ(twice[1].resourceType, Kind::Gem);
    EXPECT_EQ(twice[1].ResourceAmount, 5);
    EXPECT_EQ(twice[2].ItemData, "Chest1");
}

TEST_F(DailyTaskAggregateTest, TheEndOfADayIsOneTickBeforeTheNextMidnight) {
    // From 15:30 the end is 23:59:59.9999999 on the same day, so one more tick gives 6 January
    // 00:00. EndOfDay is static and needs no world.
    const DateTime end = DailyTaskAggregate::EndOfDay(MondayLocal(15, 30));
    EXPECT_EQ(end.AddTicks(1), DateTime(2026, 1, 6, 0, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(end.Kind(), DateTimeKind::Local);
}

TEST_F(DailyTaskAggregateTest, RowsOfTheTableReadWithTheirRestrictionAndRewards) {
    // The second reward stores its type as the number 5 and must read as Gem, so the enum's
    // numbers are part of the table's format and can't be reordered freely.
    auto read = Platform::Json::FromJson<DailyTaskDataConfig>(R"({"Identifier": "DailyCleanup",
        "Tasks": ["DailyCleanup1", "DailyCleanup2"], "ActiveDays": [0, 6],
        "LevelRestriction": {"IsEnabled": true, "Min": {"Level": 10, "FallbackIdentifier": "DailyGarden"}},
        "Rewards": [{"RewardId": "Money2", "Amount": 1, "ResourceType": 1, "Probability": 0.5},
                    {"RewardId": "", "Amount": 5, "ResourceType": 5, "Probability": 1}]})");
    ASSERT_TRUE(read.Ok()) << read.Error().ToString();
    const DailyTaskDataConfig& row = read.Value();
    EXPECT_EQ(row.Tasks(), (std::vector<std::string>{"DailyCleanup1", "DailyCleanup2"}));
    EXPECT_EQ(row.ActiveDays(), Days({0, 6}));
    ASSERT_EQ(row.Rewards().size(), 2U);
    EXPECT_EQ(row.Rewards()[0].RewardId(), "Money2");
    EXPECT_FLOAT_EQ(row.Rewards()[0].Probability(), 0.5F);
    EXPECT_EQ(row.Rewards()[1].ResourceType(), Kind::Gem);
    EXPECT_TRUE(row.LevelRestriction().HasValue());

    // A row with nothing but an identifier still reads: a missing task list becomes empty and a
    // missing restriction has no value. Such a row parses without error, and it is the aggregate
    // that later refuses to give a chain without tasks.
    auto plain = Platform::Json::FromJson<DailyTaskDataConfig>(R"({"Identifier": "DailyBake"})");
    ASSERT_TRUE(plain.Ok());
    EXPECT_FALSE(plain.Value().LevelRestriction().HasValue());
    EXPECT_TRUE(plain.Value().Tasks().empty());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks
