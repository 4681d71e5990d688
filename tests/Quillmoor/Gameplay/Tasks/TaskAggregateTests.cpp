/*
 * Checks the figures derived from task progress: how far a chain has come and what a speed-up
 * costs. AggregateOver builds the aggregate from a fixed catalogue, a task save given as JSON and,
 * where a price needs it, a fake shipment source. The queries are then compared with numbers
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Quillmoor/Gameplay/Tasks/TaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskModel.h"
#include "TaskTestSupport.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
namespace {

using Testing::MemorySaveController;

// Five levels of one chain, plus a second chain whose name ends in the first one's name, so that
// matching by part of a name would give wrong counts.
constexpr const char* kChain =
    R"([{"Type": "TildaRenovates", "Level": 1}, {"Type": "TildaRenovates", "Level": 2},
    {"Type": "TildaRenovates", "Level": 3}, {"Type": "TildaRenovates", "Level": 4},
    {"Type": "TildaRenovates", "Level": 5}, {"Type": "NewTildaRenovates", "Level": 3}])";

// The shipments stay null unless a test prices a delivery; the chain queries tested here do not
// need them.
TaskAggregate AggregateOver(const std::string& taskSave,
                            std::shared_ptr<const TimeTaskAggregate> shipments = {}) {
    return TaskAggregate(std::move(shipments),
                         std::make_shared<TaskSettingsAggregate>(Testing::Catalogue(kChain)),
                         std::make_shared<MemorySaveController>(Testing::SaveWithTasks(taskSave)));
}

TEST(TaskAggregateTest, AChainsCompletionCountsOnlyItsOwnCompletedTasks) {
    const auto aggregate = AggregateOver(R"({"Tasks": [{"TaskID": "TildaRenovates1", "CompletionTimes": 1},
        {"TaskID": "TildaRenovates2", "CompletionTimes": 3}, {"TaskID": "TildaRenovates3", "IsActive": true},
        {"TaskID": "NewTildaRenovates3", "CompletionTimes": 1}, {"TaskID": "TildaRenovates9", "CompletionTimes": 1}]})");
    // Levels 1, 2 and 9 are completed, which gives 3. Level 2 counts once despite its three
    // completions, and level 3 is merely active. The 5 comes from the catalogue, so the progress
    // below is 3 / 5 = 0.6.
    EXPECT_EQ(aggregate.GetChainCompletionStatus("TildaRenovates"), std::make_pair(3, 5))
        << "a level no longer defined still counts";
    // "Tilda" is just the beginning of a chain name, and chains match by their whole name.
    EXPECT_EQ(aggregate.GetChainCompletionStatus("Tilda"), std::make_pair(0, 0));
    EXPECT_EQ(aggregate.GetChainCompletionStatus("NewTildaRenovates"), std::make_pair(1, 1));
    EXPECT_FLOAT_EQ(aggregate.GetChainProgress("TildaRenovates"), 0.6F);
    EXPECT_FLOAT_EQ(aggregate.GetChainProgress("Tilda"), 0.0F) << "no definitions, no division by zero";
}

TEST(TaskAggregateTest, TwoOfFiveCompletedWithOneActiveAndNothingWithoutTaskProgress) {
    const auto aggregate = AggregateOver(R"({"Tasks": [{"TaskID": "TildaRenovates1", "CompletionTimes": 1},
        {"TaskID": "TildaRenovates2", "CompletionTimes": 1}, {"TaskID": "TildaRenovates3", "IsActive": true}]})");
    EXPECT_EQ(aggregate.GetChainCompletionStatus("TildaRenovates"), std::make_pair(2, 5));
    // Without task progress the total is zero too, although the catalogue defines five levels.
    EXPECT_EQ(AggregateOver("").GetChainCompletionStatus("TildaRenovates"), std::make_pair(0, 0));
    EXPECT_FALSE(AggregateOver("").IsTaskAccepted("TildaRenovates"));
}

TEST(TaskAggregateTest, ASpeedUpCostsAGemPerStartedThreeMinutesAndNothingOnceTheDeliveryIsOver) {
    // From zero upwards the price is seconds / 180 + 1 in whole numbers: 179 gives 0 + 1 and 180
    // gives 1 + 1. Negative times need their own case, since -1 / 180 truncates to 0 and would
    // still cost a gem.
    for (const auto& [seconds, gems] :
         {std::pair{179, 1}, {180, 2}, {359, 2}, {360, 3}, {0, 1}, {-1, 0}, {-180, 0}, {-181, 0}}) {
        EXPECT_EQ(TaskAggregate::GetSpeedUpPrice(seconds), gems) << seconds << " s";
    }
}

TEST(TaskAggregateTest, AShipmentsSpeedUpIsPricedFromItsDeliveryTime) {
    auto shipments = std::make_shared<Testing::FakeShipments>();
    // 400 / 180 is 2 in whole numbers, plus 1 makes 3 gems.
    shipments->records["Ship1"] = {.started = true, .secondsLeft = 400};
    const auto aggregate = AggregateOver("", shipments);
    TimeTaskModel model;
    model.SetTaskId("Ship1");
    EXPECT_EQ(aggregate.GetSpeedUpPrice(model), 3);
    // Type "Ship" and level 1 form the id "Ship1", so the task finds the same delivery record as
    // the model above.
    TaskData task;
    task.SetType("Ship");
    task.SetLevel(1);
    EXPECT_EQ(aggregate.GetSpeedUpPrice(task), 3);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
