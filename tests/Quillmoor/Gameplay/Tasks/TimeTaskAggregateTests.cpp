/*
 * Checks what the shipment aggregate reads out of the save, the shipment rows and the track unlock
 * levels. A test builds a ShipmentWorld from those three inputs and questions its aggregate; where
 * record times depend on the world's clock, the save is put in afterwards, so the answers have to
 * come from the save as it stands at the time of the call. Row draws are steered through
 * `drawIndex`, and `drawCounts` keeps how many candidates each draw was offered.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/GameSave/Commands/Task/StartDeliveringShipmentTaskCommand.h"
#include "ShipmentTestSupport.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
namespace {

using Platform::Engine::LogType;
using Testing::ShipmentJson;
using Testing::ShipmentRow;
using Testing::ShipmentSave;
using Testing::ShipmentWorld;
using Ids = std::vector<std::string>;

// Ticks in one second, so that the tests can write tick values as seconds.
constexpr int64_t Second = Platform::TimeSpan::TicksPerSecond;

class TimeTaskAggregateTest : public Platform::Testing::EngineFixture {};

TEST_F(TimeTaskAggregateTest, ASaveWithoutTaskSubSaveHasNoShipments) {
    const ShipmentWorld world("", {ShipmentRow("Ship1", 0)});
    const auto& shipments = *world.aggregate;

    EXPECT_TRUE(shipments.TimeTaskModels().empty());
    EXPECT_TRUE(shipments.GetShipmentTasks().empty());
    EXPECT_FALSE(shipments.GetReadOnlyTimeTaskModelById("Ship1").HasValue());
    EXPECT_FALSE(shipments.HasTimeTaskModel("Ship1"));
    EXPECT_FALSE(shipments.StartedDelivery("Ship1"));
    EXPECT_FALSE(shipments.EndedDelivery("Ship1"));
    // Track numbers start at 0, so a missing shipment needs -1 to be told apart from one on the
    // first track.
    EXPECT_EQ(shipments.GetTrackForTask("Ship1"), -1);
    EXPECT_FALSE(shipments.GetModelIdForTrack(0).HasValue());
    EXPECT_TRUE(shipments.GetShipmentsInProgress().empty());
    // The row is there all the same.
    EXPECT_TRUE(shipments.GetTimeTaskSettings("Ship1").HasValue());
}

// The end is measured on the game's clock (standing far from the device's): equal to now is not yet ended,
// and the seconds left are cut toward zero on both sides.
TEST_F(TimeTaskAggregateTest, ADeliveryEndsStrictlyAfterItsEndTimeOnTheGameClock) {
    struct Case {
        int64_t endFromNowTicks;
        bool ended;
        int32_t secondsLeft;
    };
    // 107 * Second / 10 is 10.7 seconds in whole ticks; multiplying first keeps the fraction that
    // 107 / 10 would drop. The expected 10 and -10 show the cut toward zero, as rounding down
    // would give -11 for the past one.
    for (const Case& c : {Case{0, false, 0}, Case{-1 * Second, true, -1}, Case{-107 * Second / 10, true, -10},
                          Case{107 * Second / 10, false, 10}, Case{3600 * Second, false, 3600}}) {
        ShipmentWorld world;
        const int64_t end = world.now.Ticks() + c.endFromNowTicks;
        // The end is counted from this world's own clock, so the save can only be written once the
        // world exists.
        world.saves->save =
            Testing::SaveWithTasks(ShipmentSave({ShipmentJson("Ship1", 0, true, end - 3600 * Second, end)}));

        EXPECT_EQ(world.aggregate->EndedDelivery("Ship1"), c.ended) << c.endFromNowTicks;
        EXPECT_EQ(world.aggregate->GetSecondsTillDeliveryDone("Ship1"), c.secondsLeft) << c.endFromNowTicks;
        EXPECT_TRUE(world.aggregate->StartedDelivery("Ship1"));
    }
}

TEST_F(TimeTaskAggregateTest, AShipmentNotStartedIsNeitherInProgressNorEndedWhateverItsTimes) {
    // The end time of 1 tick is long past and the record carries no start, so a check of the end
    // time alone would wrongly call it ended.
    ShipmentWorld world(ShipmentSave({R"({"TaskId":"Ship1","Track":0,"EndDeliveryTime":1})"}));

    EXPECT_TRUE(world.aggregate->HasTimeTaskModel("Ship1"));
    EXPECT_FALSE(world.aggregate->StartedDelivery("Ship1"));
    EXPECT_FALSE(world.aggregate->EndedDelivery("Ship1"));
    EXPECT_TRUE(world.aggregate->GetShipmentsInProgress().empty());
}

TEST_F(TimeTaskAggregateTest, OfTwoShipmentsOfOneTaskTheFirstAnswersAndIsListedOnce) {
    ShipmentWorld world;
    const int64_t now = world.now.Ticks();
    // The order matters: the first "Ship2" runs on track 1 and has 60 seconds left, the second is
    // on track 0 and already over, so each answer tells which of the two records gave it.
    world.saves->save = Testing::SaveWithTasks(ShipmentSave({
        ShipmentJson("Ship2", 1, true, now, now + 60 * Second),
        ShipmentJson("Ship1", 1, true, now, now + 10 * Second),
        ShipmentJson("Ship2", 0, true, now, now - 60 * Second),
        ShipmentJson("ship1", 0),
    }));
    const auto& shipments = *world.aggregate;

    EXPECT_EQ(shipments.GetTrackForTask("Ship2"), 1);
    EXPECT_FALSE(shipments.EndedDelivery("Ship2"));
    EXPECT_EQ(shipments.GetSecondsTillDeliveryDone("Ship2"), 60);
    EXPECT_EQ(shipments.GetEndDeliveryTimeForShipment("Ship2").GetOrElse({}).Ticks(), now + 60 * Second);
    // Three records have started, but "Ship2" is named once, at the place of its first record.
    EXPECT_EQ(shipments.GetShipmentsInProgress(), (Ids{"Ship2", "Ship1"}));
    EXPECT_EQ(shipments.GetModelIdForTrack(1).GetOrElse(""), "Ship2");
    // A lookup by track goes through the records themselves, so the second "Ship2" is found here,
    // ahead of "ship1" on the same track.
    EXPECT_EQ(shipments.GetModelIdForTrack(0).GetOrElse(""), "Ship2");
    EXPECT_FALSE(shipments.GetModelIdForTrack(2).HasValue());
    // Ids match exactly: the lower-case record is its own.
    EXPECT_EQ(shipments.GetTrackForTask("ship1"), 0);
    EXPECT_FALSE(shipments.StartedDelivery("ship1"));
    EXPECT_EQ(shipments.TimeTaskModels().size(), 4U);
}

TEST_F(TimeTaskAggregateTest, TheModelsHandedOutAreTheSavesOwnAndSeeLaterChanges) {
    ShipmentWorld world(ShipmentSave({ShipmentJson("Ship1", 0)}));
    const auto model = world.aggregate->GetReadOnlyTimeTaskModelById("Ship1").GetOrElse(nullptr);
    ASSERT_NE(model, nullptr);

    // The model was fetched before this command runs; a copy taken at that time would still show
    // no delivery below.
    world.saves->ModifySave(GameSave::General::Commands::Task::StartDeliveringShipmentTaskCommand(
        world.now, world.now.AddSeconds(60), "Ship1"));

    EXPECT_TRUE(model->StartedDelivery());
    EXPECT_EQ(model->EndDeliveryTime(), world.now.AddSeconds(60));
}

TEST_F(TimeTaskAggregateTest, AnUnknownShipmentHasNoEndAndNoSecondsLeftWithAWarning) {
    ShipmentWorld world;

    EXPECT_FALSE(world.aggregate->GetEndDeliveryTimeForShipment("Gone1").HasValue());
    EXPECT_EQ(world.aggregate->GetSecondsTillDeliveryDone("Gone1"), 0);
    // One warning from each of the two questions above.
    EXPECT_EQ(Logs().Count(LogType::Warning, "\"Gone1\""), 2);
}

TEST_F(TimeTaskAggregateTest, TheUnlockLevelsAreTheTracksInOrderAndNoneWithoutTracks) {
    EXPECT_EQ(ShipmentWorld("", {}, {5, 8}).aggregate->GetUnlockLevels(), (std::vector<int32_t>{5, 8}));
    EXPECT_TRUE(ShipmentWorld("", {}, {}).aggregate->GetUnlockLevels().empty());
}

// The candidates are the track's rows open at the level, in table order, the avoided one left out; the
// random index picks among them.
TEST_F(TimeTaskAggregateTest, ADrawPicksAmongTheTracksOpenRowsWithEqualChances) {
    // At level 5 on track 0, "B1" is on another track, "C1" opens at 6 and "D1" closed after 4,
    // which leaves "A1" and "E1". "E1" is open at level 5 alone, so both level bounds count as
    // inside.
    ShipmentWorld world(
        "", {ShipmentRow("A1", 0, 1, 99), ShipmentRow("B1", 1, 1, 99), ShipmentRow("C1", 0, 6, 99),
             ShipmentRow("D1", 0, 1, 4), ShipmentRow("E1", 0, 5, 5)});
    std::vector<std::string> drawn;
    for (int32_t index : {0, 1, 2}) {
        world.drawIndex = index;
        drawn.push_back(world.aggregate->GetTaskForTrack(0, 5, "")
                            .Map([](const auto& row) { return row.TaskId; })
                            .GetOrElse("none"));
    }

    EXPECT_EQ(drawn, (Ids{"A1", "E1", "E1"}));  // an index past the end is kept in range
    EXPECT_EQ(world.drawCounts, (std::vector<int32_t>{2, 2, 2}));
    world.drawIndex = 0;
    // At level 6 "E1" has closed and "C1" has opened; with "A1" avoided, "C1" is the single
    // candidate, and the index is still drawn, from a count of 1.
    EXPECT_EQ(world.aggregate->GetTaskForTrack(0, 6, "A1").GetOrElse({}).TaskId, "C1");
    EXPECT_EQ(world.drawCounts.back(), 1);
}

TEST_F(TimeTaskAggregateTest, ATrackWhoseOnlyOpenRowIsTheAvoidedTaskDrawsNothing) {
    ShipmentWorld world("", {ShipmentRow("A1", 0, 5, 99), ShipmentRow("B1", 0, 6, 99)});

    EXPECT_FALSE(world.aggregate->GetTaskForTrack(0, 5, "A1").HasValue());
    EXPECT_FALSE(world.aggregate->GetTaskForTrack(1, 5, "").HasValue());
    // Without candidates no index is asked for, so the random source never has to pick from a
    // count of 0.
    EXPECT_TRUE(world.drawCounts.empty());
}

// A row off the track table, a negative delivery time and a probability outside 0 to 1 are each logged
// once when the table is read and then played mended.
TEST_F(TimeTaskAggregateTest, BadRowsAreLoggedOnceAndServedMended) {
    // The track table below holds one track, number 0, so "Off1" on track 7 is off it. "Wild1" has
    // a delivery time of -30, served as 0, and probabilities of 1.5 and -0.5, served as 1 and 0.
    auto wild = ShipmentRow("Wild1", 0, 1, 99, {{"Money1", 1.5F}, {"Gems1", -0.5F}, {"Energy1", 0.5F}}, -30);
    ShipmentWorld world("", {ShipmentRow("Off1", 7), wild}, {5});

    const auto row = world.aggregate->GetTimeTaskSettings("Wild1").GetOrElse({});
    EXPECT_EQ(row.DeliveryTimeSeconds, 0);
    ASSERT_EQ(row.Rewards.size(), 3U);
    EXPECT_EQ(row.Rewards[0].Probability, 1.0F);
    EXPECT_EQ(row.Rewards[1].Probability, 0.0F);
    EXPECT_EQ(row.Rewards[2].Probability, 0.5F);
    EXPECT_FALSE(world.aggregate->GetTaskForTrack(7, 5, "").HasValue());
    EXPECT_EQ(Logs().Count(LogType::Warning, "\"Off1\" runs on track 7"), 1);
    EXPECT_EQ(Logs().Count(LogType::Warning, "\"Wild1\" has a negative delivery time"), 1);
    // One warning for each of the two probabilities out of range; the 0.5 entry passes unchanged
    // and is not logged.
    EXPECT_EQ(Logs().Count(LogType::Warning, "\"Wild1\" gives"), 2);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
