/*
 * Runs the commands for tasks, task chains, shipments and daily tasks on a player document and
 * checks the records they leave in its task sub-save. Tests apply commands in sequence, then look
 * at the records through Tasks or compare exact JSON. Much of it pins down how an id finds its
 * record: some commands need the same letter case and others ignore it, some act on the first
 * match and others on every match. The remaining tests cover counters at the 32-bit limit, times
 * stored as ticks, and loading of null or unknown data.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Common/Utility/AsciiCase.h"
#include "FeatureSaveTestSupport.h"
#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/Commands/Task/AcceptTaskChainCommand.h"
#include "Quillmoor/GameSave/Commands/Task/ClearDailyTaskCommand.h"
#include "Quillmoor/GameSave/Commands/Task/CompleteTaskCommand.h"
#include "Quillmoor/GameSave/Commands/Task/DiscardTaskChainCommand.h"
#include "Quillmoor/GameSave/Commands/Task/DiscardTaskCommand.h"
#include "Quillmoor/GameSave/Commands/Task/IncreaseDailyTaskCompletionCount.h"
#include "Quillmoor/GameSave/Commands/Task/RemoveShipmentTaskCommand.h"
#include "Quillmoor/GameSave/Commands/Task/SkipTimeShipmentTaskCommand.h"
#include "Quillmoor/GameSave/Commands/Task/StartDailyTaskChainCommand.h"
#include "Quillmoor/GameSave/Commands/Task/StartDeliveringShipmentTaskCommand.h"
#include "Quillmoor/GameSave/Commands/Task/StartShipmentTaskCommand.h"
#include "Quillmoor/GameSave/Commands/Task/StartTaskCommand.h"
#include "Quillmoor/GameSave/TaskSave.h"
#include "SaveTestSupport.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task {
namespace {

using Gameplay::Tasks::TimeTaskSettings;
using Gameplay::Tasks::DailyTasks::DailyTaskChainModel;
using Platform::DateTime;
using Platform::DateTimeKind;
using Tests::Apply;
using Tests::ReadSave;
using Tests::SubSaveJson;

// The task sub-save must exist before this is called, since the nullptr fallback would be
// dereferenced. Commands that add a record create it on an empty document, so tests apply one of
// those first.
TaskSave& Tasks(const PlayerSave& save) {
    return *save.TaskSave().GetOrElse(nullptr);
}

// The 600 seconds leave no trace in the JSON of a newly started shipment; its delivery times are
// set later by StartDeliveringShipmentTaskCommand.
TimeTaskSettings Shipment(const std::string& taskId, int32_t track) {
    TimeTaskSettings settings;
    settings.TaskId = taskId;
    settings.Track = track;
    settings.DeliveryTimeSeconds = 600;
    return settings;
}

TEST(AsciiCaseTest, FoldsOnlyLatinLetters) {
    struct Case {
        std::string a, b;
        bool equal;
    };
    // In the last three pairs the differing bytes are 0x20 apart, the same distance as between A
    // and a. Folding by that bit without checking for the letter range would wrongly call them
    // equal.
    const std::vector<Case> cases = {
        {"Foo1", "fOO1", true},
        {"", "", true},
        {"Foo", "Foo1", false},
        {"a-z", "A-Z", true},
        {"\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\xA9", false},  // "Été" vs "éTé"
        {"[", "{", false},
        {"@", "`", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tarnwick::Utility::EqualsIgnoreCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
    }
}

TEST(TaskCommandsTest, StartingIsExactWhileCompletingIgnoresCase) {
    const auto save = ReadSave(R"({"taskSave":{"Tasks":[{"TaskID":"Foo1"}]}})");
    // Starting looks for the exact id, so foo1 does not find Foo1 and a second record is appended.
    Apply(StartTaskCommand("foo1"), *save);
    // Ignoring case, FOO1 fits both records. The first in the list takes the completion, so Foo1
    // gets the count while foo1 stays active with none.
    Apply(CompleteTaskCommand("FOO1"), *save);
    EXPECT_EQ(SubSaveJson(*save, "taskSave"),
              R"({"Tasks":[{"TaskID":"Foo1","CompletionTimes":1},{"TaskID":"foo1","IsActive":true}],)"
              R"("TaskChains":[],"ShipmentTasks":[],"DailyTasks":[]})");
}

TEST(TaskCommandsTest, StartingAgainReactivatesTheRecordAndKeepsItsCompletions) {
    const auto save = ReadSave(R"({"taskSave":{"Tasks":[{"TaskID":"Foo1","CompletionTimes":3}]}})");
    // An exact match is reused: the active flag is set again and the three earlier completions are
    // kept.
    Apply(StartTaskCommand("Foo1"), *save);
    ASSERT_EQ(Tasks(*save).Tasks().size(), 1u);
    EXPECT_TRUE(Tasks(*save).Tasks()[0]->IsActive());
    EXPECT_EQ(Tasks(*save).Tasks()[0]->CompletionTimes(), 3);
}

TEST(TaskCommandsTest, CompletingATaskNeverStartedAppendsAnInactiveCompletedRecord) {
    PlayerSave save;
    // Completing adds the missing record with a count of 1 but does not activate it, which is why
    // IsActive is absent from the JSON.
    Apply(CompleteTaskCommand("Bar2"), save);
    EXPECT_EQ(SubSaveJson(save, "taskSave"),
              R"({"Tasks":[{"TaskID":"Bar2","CompletionTimes":1}],"TaskChains":[],"ShipmentTasks":[],)"
              R"("DailyTasks":[]})");
    const auto& task = Tasks(save).Tasks()[0];
    EXPECT_FALSE(task->IsActive());
    EXPECT_TRUE(task->IsCompleted());
}

TEST(TaskCommandsTest, CompletingAnActiveTaskTwiceKeepsItActive) {
    PlayerSave save;
    Apply(StartTaskCommand("Foo1"), save);
    // The completion count and the active flag are independent: completing raises the count and
    // leaves an active task active, so it can be completed again.
    CompleteTaskCommand complete("Foo1");
    Apply(complete, save);
    Apply(complete, save);
    const auto& task = Tasks(save).Tasks()[0];
    EXPECT_TRUE(task->IsActive());
    EXPECT_EQ(task->CompletionTimes(), 2);
}

TEST(TaskCommandsTest, CompletionsStopAtTheLimit) {
    // One more completion would overflow the 32-bit count, so it has to stay at the maximum.
    const auto save = ReadSave(R"({"taskSave":{"Tasks":[{"TaskID":"Foo1","CompletionTimes":2147483647}]}})");
    Apply(CompleteTaskCommand("Foo1"), *save);
    EXPECT_EQ(Tasks(*save).Tasks()[0]->CompletionTimes(), std::numeric_limits<int32_t>::max());
}

TEST(TaskCommandsTest, DiscardingIgnoresCaseTouchesOnlyTheFirstMatchAndAddsNothing) {
    const auto save = ReadSave(
        R"({"taskSave":{"Tasks":[{"TaskID":"Foo1","IsActive":true},{"TaskID":"FOO1","IsActive":true}]}})");
    // Both records fit foo1 when case is ignored, yet the search stops at the first, so the second
    // stays active.
    Apply(DiscardTaskCommand("foo1"), *save);
    // An unknown id is ignored here, whereas completing one would append a record.
    Apply(DiscardTaskCommand("Unknown"), *save);
    const auto& tasks = Tasks(*save).Tasks();
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_FALSE(tasks[0]->IsActive());
    EXPECT_TRUE(tasks[1]->IsActive());
}

TEST(TaskCommandsTest, AcceptingAChainTwiceIgnoringCaseKeepsOneRecord) {
    PlayerSave save;
    Apply(AcceptTaskChainCommand("Garden"), save);
    // GARDEN finds the chain accepted as Garden, so no second record appears and the first
    // spelling is the one that is saved.
    Apply(AcceptTaskChainCommand("GARDEN"), save);
    EXPECT_EQ(SubSaveJson(save, "taskSave"),
              R"({"Tasks":[],"TaskChains":[{"TaskChainID":"Garden","IsAccepted":true}],"ShipmentTasks":[],)"
              R"("DailyTasks":[]})");
}

TEST(TaskCommandsTest, DiscardingAChainTakesItsOwnTasksAndIgnoresCaseForTheChain) {
    const auto save = ReadSave(
        R"({"taskSave":{"Tasks":[{"TaskID":"Garden1","IsActive":true},{"TaskID":"GardenParty1","IsActive":true},)"
        R"({"TaskID":"","IsActive":true},{"TaskID":"garden2","IsActive":true},{"TaskID":"Orchard1","IsActive":true}],)"
        R"("TaskChains":[{"TaskChainID":"garden","IsAccepted":true}]}})");
    // Two comparisons meet in this command. The chain record garden is found ignoring case, but
    // task ids are compared with the name exactly as passed in: Garden1 matches, while garden2
    // does not, even though it has the spelling of the stored chain. A plain prefix test would
    // also discard GardenParty1.
    Apply(DiscardTaskChainCommand("Garden"), *save);
    const auto& tasks = Tasks(*save).Tasks();
    EXPECT_FALSE(tasks[0]->IsActive());
    EXPECT_TRUE(tasks[1]->IsActive());  // another chain that merely begins alike
    EXPECT_TRUE(tasks[2]->IsActive());  // no id
    EXPECT_TRUE(tasks[3]->IsActive());  // the chain's name keeps letter case
    EXPECT_TRUE(tasks[4]->IsActive());
    EXPECT_FALSE(Tasks(*save).TaskChains()[0]->IsAccepted());
}

TEST(ShipmentCommandsTest, ShipmentsStartedInTurnAreNewestFirstAndKeepTheirRewardListItself) {
    PlayerSave save;
    // The test keeps its own pointer to the list in order to change it after the shipment has
    // started. The repeated reward is deliberate: lists may hold duplicates.
    auto firstRewards = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Egg1", "Egg1"});
    Apply(StartShipmentTaskCommand(Shipment("Ship1", 0), firstRewards), save);
    Apply(StartShipmentTaskCommand(Shipment("Ship2", 1), std::make_shared<std::vector<std::string>>()), save);
    const auto& shipments = Tasks(save).ShipmentTasks();
    ASSERT_EQ(shipments.size(), 2u);
    // Ship2 was started last and comes first, so new shipments go to the front and an index into
    // the list shifts with each start.
    EXPECT_EQ(shipments[0]->TaskId(), "Ship2");
    EXPECT_EQ(shipments[0]->Track(), 1);
    EXPECT_EQ(shipments[1]->TaskId(), "Ship1");
    // A pointer comparison: the record shares the caller's list and does not copy it. The reward
    // pushed below therefore shows up in the save, making 2 + 1 = 3.
    EXPECT_EQ(shipments[1]->SharedRewards(), firstRewards);
    firstRewards->push_back("Hat2");
    EXPECT_EQ(shipments[1]->Rewards().size(), 3u);
}

TEST(ShipmentCommandsTest, AShipmentWithoutRewardListGetsAnEmptyOne) {
    PlayerSave save;
    // A null list is replaced by an empty one, so Rewards can be read without a null check and is
    // written as [].
    Apply(StartShipmentTaskCommand(Shipment("Ship1", 0), nullptr), save);
    EXPECT_TRUE(Tasks(save).ShipmentTasks()[0]->Rewards().empty());
    EXPECT_EQ(
        SubSaveJson(save, "taskSave"),
        R"({"Tasks":[],"TaskChains":[],"ShipmentTasks":[{"TaskId":"Ship1","Rewards":[]}],"DailyTasks":[]})");
}

TEST(ShipmentCommandsTest, DeliveryTimesAreWrittenAsTicksOnTheFirstExactMatch) {
    const auto save = ReadSave(R"({"taskSave":{"ShipmentTasks":[{"TaskId":"Ship1"},{"TaskId":"Ship1"}]}})");
    const DateTime start(1000, DateTimeKind::Utc);
    const DateTime end(5000, DateTimeKind::Utc);
    // Wrong letter case finds no shipment here, although removing a shipment does ignore case.
    Apply(StartDeliveringShipmentTaskCommand(start, end, "ship1"), *save);
    EXPECT_FALSE(Tasks(*save).ShipmentTasks()[0]->StartedDelivery());
    Apply(StartDeliveringShipmentTaskCommand(start, end, "Ship1"), *save);
    // Both shipments have the id Ship1; the first gets the times and the second stays untouched.
    // The ticks 1000 and 5000 are written as plain numbers.
    EXPECT_EQ(SubSaveJson(*save, "taskSave"),
              R"({"Tasks":[],"TaskChains":[],"ShipmentTasks":[{"TaskId":"Ship1","Rewards":[],)"
              R"("StartedDelivery":true,"StartDeliveryTime":1000,"EndDeliveryTime":5000},)"
              R"({"TaskId":"Ship1","Rewards":[]}],"DailyTasks":[]})");
    // A bare tick number carries no time zone, so reading has to mark the time as UTC itself.
    const auto read = ReadSave(SaveConverter::ToJson(*save));
    EXPECT_EQ(Tasks(*read).ShipmentTasks()[0]->EndDeliveryTime().Kind(), DateTimeKind::Utc);
}

TEST(ShipmentCommandsTest, SkippingMovesBothTimesIntoThePast) {
    PlayerSave save;
    Apply(StartShipmentTaskCommand(Shipment("Ship1", 0), nullptr), save);
    const DateTime start(2024, 5, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    Apply(StartDeliveringShipmentTaskCommand(start, start.AddSeconds(600), "Ship1"), save);
    // Negative seconds move the delivery back. The end stood at start + 600, so after -601 it is
    // one second before the start, and the 600 seconds between both times are kept.
    Apply(SkipTimeShipmentTaskCommand(-601, "Ship1"), save);
    const auto& shipment = Tasks(save).ShipmentTasks()[0];
    EXPECT_EQ(shipment->StartDeliveryTime(), start.AddSeconds(-601));
    EXPECT_EQ(shipment->EndDeliveryTime(), start.AddSeconds(-1));
    // No shipment has this id, so the times set above must stay as they are.
    Apply(SkipTimeShipmentTaskCommand(-10, "Other"), save);
    EXPECT_EQ(shipment->EndDeliveryTime(), start.AddSeconds(-1));
}

TEST(ShipmentCommandsTest, SkippingPastTheStartOfTheCalendarStopsThere) {
    const auto save = ReadSave(
        R"({"taskSave":{"ShipmentTasks":[{"TaskId":"Ship1","StartedDelivery":true,"EndDeliveryTime":50000000}]}})");
    // The end lies less than 60 seconds after tick 0 and the start is not given. Both must stop at
    // 0, because a negative tick count is not a valid date.
    Apply(SkipTimeShipmentTaskCommand(-60, "Ship1"), *save);
    EXPECT_EQ(Tasks(*save).ShipmentTasks()[0]->StartDeliveryTime().Ticks(), 0);
    EXPECT_EQ(Tasks(*save).ShipmentTasks()[0]->EndDeliveryTime().Ticks(), 0);
}

TEST(ShipmentCommandsTest, RemovingWithoutAnIdChangesNothingAndWithOneRemovesEveryMatchIgnoringCase) {
    const auto json =
        R"({"taskSave":{"Tasks":[],"TaskChains":[],"ShipmentTasks":[{"TaskId":"Ship1","Rewards":[]},)"
        R"({"TaskId":"Ship2","Rewards":[]},{"TaskId":"SHIP1","Rewards":[]}],"DailyTasks":[]}})";
    const auto save = ReadSave(json);
    // An empty option means no id was given; it must not be taken as matching everything, so the
    // document is written back unchanged.
    Apply(RemoveShipmentTaskCommand(Tarnwick::Common::Option<std::string>()), *save);
    EXPECT_EQ(Tests::WrittenWithoutAddedReview(*save), json);
    // Matches Ship1 and SHIP1 and removes both, leaving Ship2 from the middle of the list.
    Apply(RemoveShipmentTaskCommand(std::string("ship1")), *save);
    ASSERT_EQ(Tasks(*save).ShipmentTasks().size(), 1u);
    EXPECT_EQ(Tasks(*save).ShipmentTasks()[0]->TaskId(), "Ship2");
}

TEST(DailyTaskCommandsTest, AStartedChainIsTheRecordItselfAndWritesItsDeadlineAsTicks) {
    PlayerSave save;
    auto chain = std::make_shared<DailyTaskChainModel>("d1", DateTime(7000, DateTimeKind::Utc));
    Apply(StartDailyTaskChainCommand(chain), save);
    // The save keeps the caller's own object, so later changes to chain would reach the document
    // as well.
    EXPECT_EQ(Tasks(save).DailyTasks()[0], chain);
    EXPECT_EQ(SubSaveJson(save, "taskSave"),
              R"({"Tasks":[],"TaskChains":[],"ShipmentTasks":[],)"
              R"("DailyTasks":[{"Identifier":"d1","Deadline":7000,"HasMigratedEndTimeToDeadline":true}]})");
}

TEST(DailyTaskCommandsTest, StartingWithoutARecordIsAProgrammingError) {
    // The exception comes from the constructor, so a command without a record cannot exist and no
    // document is touched.
    EXPECT_THROW(StartDailyTaskChainCommand(nullptr), std::invalid_argument);
}

TEST(DailyTaskCommandsTest, CountingAdvancesEveryExactMatchAndStopsAtTheLimit) {
    const auto save = ReadSave(R"({"taskSave":{"DailyTasks":[{"Identifier":"d1"},{"Identifier":"D1"},)"
                               R"({"Identifier":"d1","CompletedTaskCount":2147483647}]}})");
    // Counting goes on past the first match: the first d1 rises from 0 to 1, and the last one,
    // already at the maximum, stays there. D1 differs in case and is not counted.
    Apply(IncreaseDailyTaskCompletionCount("d1"), *save);
    const auto& daily = Tasks(*save).DailyTasks();
    EXPECT_EQ(daily[0]->CompletedTaskCount(), 1);
    EXPECT_EQ(daily[1]->CompletedTaskCount(), 0);
    EXPECT_EQ(daily[2]->CompletedTaskCount(), std::numeric_limits<int32_t>::max());
}

TEST(DailyTaskCommandsTest, ClearingRemovesEveryMatchIgnoringCase) {
    const auto save = ReadSave(
        R"({"taskSave":{"DailyTasks":[{"Identifier":"d1"},{"Identifier":"d2"},{"Identifier":"D1"}]}})");
    // Clearing is looser than counting: it ignores case, so d1 and D1 both go.
    Apply(ClearDailyTaskCommand("d1"), *save);
    ASSERT_EQ(Tasks(*save).DailyTasks().size(), 1u);
    EXPECT_EQ(Tasks(*save).DailyTasks()[0]->Identifier(), "d2");
}

TEST(TaskSaveFormTest, RecordsAndUnknownMembersReadAndWriteBack) {
    // Unknown members sit at several depths: Note in a task, the nested Bonus in a shipment and
    // Extra in the sub-save itself. The daily task has its migration flag set, so Deadline stays 9
    // although an EndTime is present too.
    const auto json =
        R"({"taskSave":{"Tasks":[{"TaskID":"T1","IsActive":true,"Note":"kept"}],"TaskChains":[],)"
        R"("ShipmentTasks":[{"TaskId":"S1","Track":2,"Rewards":["A","A"],"Bonus":{"x":1}}],)"
        R"("DailyTasks":[{"Identifier":"d1","Deadline":9,"HasMigratedEndTimeToDeadline":true,"EndTime":"2021-06-01T00:00:00Z"}],"Extra":true}})";
    const auto save = ReadSave(json);
    EXPECT_EQ(Tests::WrittenWithoutAddedReview(*save), json);
    const auto& view = *Tests::View(*save).TaskSave().GetOrElse(nullptr);
    EXPECT_EQ(view.ShipmentTasks()[0].Rewards().size(), 2u);
    EXPECT_EQ(view.DailyTasks()[0].Deadline().Ticks(), 9);
}

TEST(TaskSaveFormTest, NullListsAndElementsReadAsEmptyListsAndDefaultRecords) {
    // A null list reads as empty, but a null inside a list is kept as a record with default
    // values, so the number of elements does not change.
    const auto save = ReadSave(
        R"({"taskSave":{"Tasks":null,"TaskChains":[null],"ShipmentTasks":[{"TaskId":"S1","Rewards":null}]}})");
    EXPECT_TRUE(Tasks(*save).Tasks().empty());
    ASSERT_EQ(Tasks(*save).TaskChains().size(), 1u);
    EXPECT_FALSE(Tasks(*save).TaskChains()[0]->IsAccepted());
    EXPECT_TRUE(Tasks(*save).ShipmentTasks()[0]->Rewards().empty());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task
