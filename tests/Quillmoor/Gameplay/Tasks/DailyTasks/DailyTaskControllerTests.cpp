/*
 * Runs the daily task controller against fakes and a JSON save, covering the giving, expiry and
 * replacement of chains and the completion of their tasks. A test describes the starting state
 * with SaveWith, then calls UpdateModels or completes a task, directly or through a button signal
 * on the bus. The fakes write what they are asked to do into one shared event list, so comparing
 * that list checks the order of the steps as well as the steps themselves. The saved models are
 * then read back to confirm what was stored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Engine/Debug.h"
#include "Quillmoor/Gameplay/Tasks/DailyTaskCompleteButtonPressSignal.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyControllerTestSupport.h"
#include "Quillmoor/Haptics/HapticType.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {
namespace {

using namespace Testing;  // NOLINT(google-build-using-namespace): the daily fixtures
using Platform::DateTime;
using Strings = std::vector<std::string>;

// Set up before any test runs, and so before a world pins the device clock. The tests use just its
// ticks and whole-day shifts, which are wall-clock values.
const DateTime kTonight = DailyTaskAggregate::EndOfDay(MondayLocal());

// DailyA always pays Chest1 and 5 gems and never Money2, since the chances are 1 and 0, so the
// tests can name its exact rewards. DailyB pays nothing. Both run every day.
std::vector<std::shared_ptr<const IDailyTaskDataConfig>> TwoChains() {
    return {Chain("DailyA", {"DailyA1", "DailyA2", "DailyA3"}, EveryDay(),
                  {Entry("Chest1", 1.0F), Entry("", 1.0F, RewardKind::Gem, 5), Entry("Money2", 0.0F)}),
            Chain("DailyB", {"DailyB1", "DailyB2"})};
}

// The two arguments differ in form: `models` is a bare, comma-separated list that gets its
// brackets here, while `tasks` has to bring its own.
std::string SaveWith(const std::string& models, const std::string& tasks = "[]") {
    return R"({"Tasks":)" + tasks + R"(,"DailyTasks":[)" + models + "]}";
}

// One started task for the save's Tasks array.
std::string Active(const std::string& id) {
    return R"({"TaskID":")" + id + R"(","IsActive":true})";
}

class DailyTaskControllerTest : public Platform::Testing::EngineFixture {};

TEST_F(DailyTaskControllerTest, TheFirstUpdateAtTheUnlockLevelGivesOneOfTodaysChains) {
    DailyControllerWorld world(TwoChains());
    // A second generator with the world's seed foretells the controller's choice: Range(0, 2)
    // gives 0 or 1, the index of the chain in the table. This holds only while picking the chain
    // is the first thing the world's generator is used for.
    Platform::Random expected(DailyWorld::kSeed);
    const std::string drawn = expected.Range(0, 2) == 0 ? "DailyA" : "DailyB";
    const std::size_t levels = drawn == "DailyA" ? 3 : 2;

    world.controller->UpdateModels();

    // Before a chain starts, each of its tasks is discarded in level order, which clears what an
    // earlier run may have left. For DailyB that makes "discarded DailyB1", "discarded DailyB2",
    // "start DailyB1".
    Strings wanted;
    for (std::size_t level = 1; level <= levels; ++level) {
        wanted.push_back("discarded " + drawn + std::to_string(level));
    }
    wanted.push_back("start " + drawn + "1");
    EXPECT_EQ(world.events, wanted);
    const auto models = world.Models();
    ASSERT_EQ(models.size(), 1U);
    EXPECT_EQ(models[0]["Identifier"], drawn);
    EXPECT_EQ(models[0]["Deadline"].get<int64_t>(), kTonight.Ticks());
    // A date rebuilt from bare ticks has no zone, so its text ends without an offset.
    EXPECT_EQ(DateTime(models[0]["Deadline"].get<int64_t>()).ToIsoString(), "2026-01-05T23:59:59.9999999");
    EXPECT_TRUE(models[0]["HasMigratedEndTimeToDeadline"].get<bool>());
    ASSERT_EQ(world.Chains().size(), 1U);
    EXPECT_EQ(world.Chains()[0]["TaskChainID"], drawn);
    EXPECT_TRUE(world.controller->IsAnyDailyTaskActive());
}

TEST_F(DailyTaskControllerTest, BelowTheUnlockLevelAnUpdateChangesNothing) {
    // The model expired three days ago, so at the unlock level an update would have work to do. At
    // level 7 even this stale model must stay, and the whole save is compared as text to prove it.
    DailyControllerWorld world(TwoChains(), SaveWith(ModelJson("DailyA", 1, kTonight.AddDays(-3))));
    world.level->level = 7;
    const std::string before = world.saves->SubSaveJson("taskSave");

    world.controller->UpdateModels();

    EXPECT_TRUE(world.events.empty());
    EXPECT_EQ(world.saves->SubSaveJson("taskSave"), before);
}

TEST_F(DailyTaskControllerTest, TheNextDayYesterdaysChainGoesAndAChainOfTheNewDayIsGiven) {
    // On Tuesday both chains are possible, because DailyA runs every day and is free again once
    // its old model is gone. The test therefore fixes only the four cleanup events at the front
    // and the start event at the end, and reads the drawn chain from the save.
    DailyControllerWorld world(
        {Chain("DailyA", {"DailyA1", "DailyA2", "DailyA3"}), Chain("DailyB", {"DailyB1"}, Days({2}))},
        SaveWith(ModelJson("DailyA", 1, kTonight), "[" + Active("DailyA2") + "]"));
    world.SetLocalNow(MondayLocal(9).AddDays(1));
    world.controller->UpdateModels();

    const Strings cleanup{"discarded DailyA1", "discarded DailyA2", "discarded DailyA3",
                          "discard chain DailyA"};
    ASSERT_GE(world.events.size(), cleanup.size());
    EXPECT_EQ(Strings(world.events.begin(), world.events.begin() + 4), cleanup);
    const auto models = world.Models();
    ASSERT_EQ(models.size(), 1U);
    // A count of zero is left out of the saved JSON, so a missing key is the sign of a fresh
    // model.
    EXPECT_FALSE(models[0].contains("CompletedTaskCount")) << "a new model starts at 0";
    EXPECT_EQ(models[0]["Deadline"].get<int64_t>(), kTonight.AddDays(1).Ticks());
    EXPECT_EQ(world.events.back(), "start " + models[0]["Identifier"].get<std::string>() + "1");
}

TEST_F(DailyTaskControllerTest, ARestartAfterTheDaysChainWasCompletedGivesAnotherOrNone) {
    // The finished DailyA stays registered until its day ends and can't be drawn twice, which
    // leaves DailyB. The new model is added behind the old one, at index 1.
    DailyControllerWorld world(TwoChains(), SaveWith(ModelJson("DailyA", 3, kTonight)));
    world.controller->UpdateModels();
    ASSERT_EQ(world.Models().size(), 2U);
    EXPECT_EQ(world.Models()[1]["Identifier"], "DailyB");
    EXPECT_EQ(world.events.back(), "start DailyB1");

    // Both chains are registered and finished, so no candidate is left and the update neither
    // changes a model nor reports an event.
    DailyControllerWorld allGiven(
        TwoChains(), SaveWith(ModelJson("DailyA", 3, kTonight) + "," + ModelJson("DailyB", 2, kTonight)));
    allGiven.controller->UpdateModels();
    EXPECT_TRUE(allGiven.events.empty());
    EXPECT_EQ(allGiven.Models().size(), 2U);
    EXPECT_FALSE(allGiven.controller->IsAnyDailyTaskActive());
}

TEST_F(DailyTaskControllerTest, AStrayDailyTaskEndsTheRunningChainAndANewOneIsDrawn) {
    // Loose1 is defined as a daily task but no chain lists it, which makes it a stray. Story1 is
    // an ordinary task and no event touches it.
    DailyControllerWorld world(
        {Chain("DailyA", {"DailyA1", "DailyA2", "DailyA3"}),
         Chain("DailyB", {"DailyB1", "DailyB2"}, Days({0}))},
        SaveWith(ModelJson("DailyA", 1, kTonight),
                 "[" + Active("DailyA2") + "," + Active("Loose1") + "," + Active("Story1") + "]"));
    world.controller->UpdateModels();

    // With DailyB not running on Mondays, DailyA, no longer registered, is given afresh.
    EXPECT_EQ(world.events,
              (Strings{"discarded DailyA1", "discarded DailyA2", "discarded DailyA3", "delete Loose1",
                       "discarded DailyA1", "discarded DailyA2", "discarded DailyA3", "start DailyA1"}));
    const auto models = world.Models();
    ASSERT_EQ(models.size(), 1U);
    EXPECT_FALSE(models[0].contains("CompletedTaskCount"));
}

TEST_F(DailyTaskControllerTest, TheRunningChainStaysWithoutAStray) {
    // The started tasks are the chain's current one, at index 1, and an ordinary one. Neither is a
    // stray, so the chain keeps running.
    DailyControllerWorld world(TwoChains(), SaveWith(ModelJson("DailyA", 1, kTonight),
                                                     "[" + Active("DailyA2") + "," + Active("Story1") + "]"));
    world.controller->UpdateModels();
    EXPECT_TRUE(world.events.empty());
    EXPECT_EQ(world.Models().size(), 1U);
}

TEST_F(DailyTaskControllerTest, PressingOnTheSecondOfThreeTasksCompletesAndPaysItOnce) {
    DailyControllerWorld world(TwoChains(),
                               SaveWith(ModelJson("DailyA", 1, kTonight), "[" + Active("DailyA2") + "]"));
    // Keeps the card's animation pending until ReleaseTask, so that the second press arrives in
    // the middle of a completion.
    world.view->holdTasks = true;

    world.bus->Fire(DailyTaskCompleteButtonPressSignal{});
    EXPECT_TRUE(world.controller->IsCompleting());
    // A second press while the card still animates changes nothing.
    const std::string during = world.saves->SubSaveJson("taskSave");
    world.bus->Fire(DailyTaskCompleteButtonPressSignal{});
    EXPECT_EQ(world.saves->SubSaveJson("taskSave"), during);

    // Once the animation is released, the rest of the completion needs frames to run before its
    // results can be checked.
    world.view->ReleaseTask();
    RunFrames(3);

    EXPECT_FALSE(world.controller->IsCompleting());
    // A single completion is listed for two presses. The count goes from 1 to 2 of 3, so the chain
    // isn't finished and no chain reward is paid.
    EXPECT_EQ(world.events, (Strings{"complete DailyA2 removing items", "present DailyA DailyA2"}));
    EXPECT_EQ(world.Models()[0]["CompletedTaskCount"], 2);
    EXPECT_EQ(world.haptics->played, std::vector<Haptics::HapticType>{Haptics::HapticType::Success});
    EXPECT_TRUE(world.rewards->applied.empty());
    EXPECT_FALSE(world.view->shownRewards.has_value());
}

TEST_F(DailyTaskControllerTest, PressingOnTheLastTaskGrantsTheDrawnChainRewardsBeforeShowingThem) {
    // Two of three tasks are done, so completing DailyA3 finishes the chain and sets off its
    // rewards.
    DailyControllerWorld world(TwoChains(),
                               SaveWith(ModelJson("DailyA", 2, kTonight), "[" + Active("DailyA3") + "]"));

    const auto completion = world.controller->CompleteCurrentTask({});
    RunFrames(2);

    ASSERT_TRUE(completion.IsCompleted());
    EXPECT_TRUE(completion.Result());
    // The rewards are applied before the chain is presented, so they are already granted while the
    // player looks at them. The gem line has two spaces because its item id is empty, and Money2
    // is missing because its chance is 0.
    EXPECT_EQ(world.events,
              (Strings{"complete DailyA3 removing items", "present DailyA DailyA3", "apply Chest1 1 for task",
                       "apply  5 for task", "present chain", "event DailyA"}));
    EXPECT_EQ(world.Models()[0]["CompletedTaskCount"], 3);
    ASSERT_TRUE(world.view->shownRewards.has_value());
    // What is shown must be the very list that was applied. A second draw for the display could
    // differ from what was paid.
    EXPECT_EQ(*world.view->shownRewards, world.rewards->applied);
    EXPECT_FALSE(world.controller->IsAnyDailyTaskActive());
}

TEST_F(DailyTaskControllerTest, APressWithoutARunningChainDoesNothing) {
    // The chain is registered but has all three tasks done, so there is no running chain to
    // complete.
    DailyControllerWorld world(TwoChains(), SaveWith(ModelJson("DailyA", 3, kTonight)));
    const std::string before = world.saves->SubSaveJson("taskSave");

    // Both ways of completing are tried. Together they leave one logged exception, no events and
    // an unchanged save.
    const auto completion = world.controller->CompleteCurrentTask({});
    world.controller->CompleteCurrentDailyTaskPart();

    EXPECT_FALSE(completion.Result());
    EXPECT_TRUE(world.events.empty());
    EXPECT_EQ(world.saves->SubSaveJson("taskSave"), before);
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception,
                           "Couldn't complete current daily task as active daily task is missing!"),
              1);
}

TEST_F(DailyTaskControllerTest, ATaskNotReadyOnTheBoardIsNotCompleted) {
    DailyControllerWorld world(TwoChains(),
                               SaveWith(ModelJson("DailyA", 1, kTonight), "[" + Active("DailyA2") + "]"));
    world.manager->ready = false;

    // The refusal comes at once, without running a frame, and before anything is stored: the count
    // stays at 1.
    EXPECT_FALSE(world.controller->CompleteCurrentTask({}).Result());
    EXPECT_TRUE(world.events.empty());
    EXPECT_EQ(world.Models()[0]["CompletedTaskCount"], 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks
