/*
 * Reads rows of the events table from JSON text and checks what the resulting EventConfig objects
 * report, then checks how a task is matched to such a row. The fixture parses the text and passes
 * it through the game's deserializer under the name "EventsConfig", so the keys in the literals
 * are the ones the reader has to accept. Optional sections are unwrapped with GetOrElse(nullptr)
 * before a test looks inside them. The reader drops a bad row and carries on, so single-row tests
 * insist on getting exactly one row back, and a separate test counts the log entries for a dropped
 * one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Events/EventConfig.h"
#include "Quillmoor/Events/EventConfigExtensions.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigDeserializer.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Events {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;

// The rows of an "EventsConfig" table as the game reads them.
class EventConfigTest : public Platform::Testing::EngineFixture {
protected:
    static std::vector<EventConfig> Rows(const std::string& table) {
        const auto parsed = Platform::Json::Parse(table);
        if (!parsed.Ok()) {
            // An exception is used because gtest's ASSERT macros work only in functions that
            // return void; it still fails the running test.
            throw std::runtime_error("test table does not parse");
        }
        // The content is handed over as a pointer, so the value needs a name and has to live until
        // the call below returns.
        const Platform::Json::JsonValue value = parsed.Value();
        OnlinePlay::ConfigDeserializer deserializer;
        return deserializer.DeserializeAssetListSkippingBadRows<EventConfig>(
            OnlinePlay::IConfigDeserializer::Content(&value), "EventsConfig");
    }
    // Puts one object in an array and reads it as a table. A row the reader drops leaves an empty
    // list, and the size check stops the test before front() is called on it.
    static EventConfig Row(const std::string& row) {
        auto rows = Rows("[" + row + "]");
        if (rows.size() != 1) {
            throw std::runtime_error("test row does not read");
        }
        return rows.front();
    }
};

TEST_F(EventConfigTest, TriggerTimesAreUtcClockTimesWithoutZoneKindAndZeroOrOutOfRangeGivesNone) {
    // 1700604800 is 1700000000 plus seven days of 86400 seconds, hence the same clock time a week
    // later. -62135596800 is the first second of year 1 and 253402300799 the last of year 9999;
    // one step beyond either gives no time. Zero lies inside that range and still gives none, so
    // the epoch itself cannot serve as a trigger time, while -1 can.
    const struct {
        int64_t seconds;
        bool present;
        DateTime expected;
    } cases[] = {
        {1700000000, true, DateTime(2023, 11, 14, 22, 13, 20)},
        {1700604800, true, DateTime(2023, 11, 21, 22, 13, 20)},
        {-1, true, DateTime(1969, 12, 31, 23, 59, 59)},
        {-62135596800, true, DateTime(1, 1, 1)},
        {253402300799, true, DateTime(9999, 12, 31, 23, 59, 59)},
        {0, false, {}},
        {-62135596801, false, {}},
        {253402300800, false, {}},
        {INT64_MAX, false, {}},
    };
    // The same number goes in as start and end, so one pass covers both. The level of 5 shows that
    // the rest of the trigger still reads when its times are none.
    for (const auto& c : cases) {
        const auto row =
            Row(R"({"Identifier":"Fair","Trigger":{"StartEpochTime":)" + std::to_string(c.seconds) +
                R"(,"EndEpochTime":)" + std::to_string(c.seconds) + R"(,"RequiredLevel":5}})");
        const auto trigger = row.Trigger().GetOrElse(nullptr);
        ASSERT_NE(trigger, nullptr);
        // The raw number is kept even where the converted time is none.
        EXPECT_EQ(trigger->StartEpochTime(), c.seconds);
        EXPECT_EQ(trigger->RequiredLevel(), 5);
        for (const auto& time : {trigger->StartTime(), trigger->EndTime()}) {
            ASSERT_EQ(time.HasValue(), c.present) << c.seconds;
            // Runs only when there is a time, so the absent cases end with the check above.
            time.MatchSome([&](const DateTime& value) {
                EXPECT_EQ(value.Ticks(), c.expected.Ticks()) << c.seconds;
                EXPECT_EQ(value.Kind(), DateTimeKind::Unspecified);
            });
        }
    }
}

TEST_F(EventConfigTest, SectionsLeftOutOrNullAreNoneAndPresentOnesReadEveryKey) {
    // Covers both ways to omit a section: Trigger is an explicit null, the other five have no key
    // at all.
    const auto bare = Row(R"({"Identifier":"Bare","Trigger":null})");
    EXPECT_EQ(bare.Identifier(), "Bare");
    EXPECT_FALSE(bare.Trigger().HasValue());
    EXPECT_FALSE(bare.Popups().HasValue());
    EXPECT_FALSE(bare.Tasks().HasValue());
    EXPECT_FALSE(bare.Items().HasValue());
    EXPECT_FALSE(bare.Rewards().HasValue());
    EXPECT_FALSE(bare.Badge().HasValue());

    const auto full = Row(R"({"Identifier":"Fair",
        "Popups":{"StartPopupID":"","ShowStartPopupTimer":true},
        "Tasks":{"StartTasks":[{"Identifier":"FairTask1"}],"TaskChains":[{"Identifier":"FairTask"}],
                 "TaskPrefabs":[{"TaskCardPrefab":"FairCard","TaskChainIdentifiers":["FairTask"],
                                 "TaskIdentifiers":[{"Identifier":"FairTask3"}]}]},
        "Items":{"RemovedItems":[{"Identifier":"Lantern1"}],
                 "MergeOverrides":[{"ItemID":"Flower2","OutputItemID":"Lantern1"}]},
        "Rewards":{"StartRewards":[{"ItemData":"","ResourceAmount":50,"resourceType":4}]},
        "Badge":{"PrefabName":"UI/FairBadge","IsTimerEnabled":true,"IsSticky":true}})");

    const auto popups = full.Popups().GetOrElse(nullptr);
    ASSERT_NE(popups, nullptr);
    // An empty string that is present counts as a value, unlike the end popup's missing key, which
    // gives none.
    EXPECT_EQ(popups->StartPopupID(), Tarnwick::Common::Option<std::string>(std::string()));
    EXPECT_FALSE(popups->EndPopupID().HasValue());
    EXPECT_TRUE(popups->ShowStartPopupTimer());

    const auto tasks = full.Tasks().GetOrElse(nullptr);
    ASSERT_NE(tasks, nullptr);
    ASSERT_EQ(tasks->StartTasks().size(), 1u);
    EXPECT_EQ(tasks->StartTasks()[0].Identifier, "FairTask1");
    ASSERT_EQ(tasks->TaskChains().size(), 1u);
    EXPECT_EQ(tasks->TaskChains()[0].Identifier, "FairTask");
    // The accessor differs from the JSON key here: "TaskPrefabs" is read through TaskTemplates().
    ASSERT_EQ(tasks->TaskTemplates().size(), 1u);
    EXPECT_EQ(tasks->TaskTemplates()[0].TaskCardPrefab(), "FairCard");
    EXPECT_EQ(tasks->TaskTemplates()[0].TaskChainIdentifiers(), std::vector<std::string>{"FairTask"});
    EXPECT_EQ(tasks->TaskTemplates()[0].TaskIdentifiers()[0].Identifier, "FairTask3");
    // Options nest: a section that is present can still lack a part of its own.
    EXPECT_FALSE(tasks->EndCondition().HasValue());

    const auto items = full.Items().GetOrElse(nullptr);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->RemovedItems()[0].Identifier(), "Lantern1");
    EXPECT_EQ(items->MergeOverrides()[0].ItemID(), "Flower2");
    EXPECT_EQ(items->MergeOverrides()[0].OutputItemID(), "Lantern1");

    const auto rewards = full.Rewards().GetOrElse(nullptr);
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->StartRewards().size(), 1u);
    EXPECT_EQ(rewards->StartRewards()[0].ResourceAmount, 50);

    const auto badge = full.Badge().GetOrElse(nullptr);
    ASSERT_NE(badge, nullptr);
    // The badge renames its keys as well: "PrefabName" comes out of TemplateName() and
    // "IsTimerEnabled" out of IsEnabled().
    EXPECT_EQ(badge->TemplateName(), Tarnwick::Common::Option<std::string>(std::string("UI/FairBadge")));
    EXPECT_TRUE(badge->IsEnabled());
    EXPECT_TRUE(badge->IsSticky());
}

TEST_F(EventConfigTest, EndConditionTypeReadsFromItsNumberOrItsName) {
    // Both entries are pasted into the row as raw JSON. The first becomes the number 1; the second
    // carries its own quotes and becomes a string.
    for (const std::string type : {"1", R"("TaskChainsCompleted")"}) {
        const auto row =
            Row(R"({"Identifier":"Fair","Tasks":{"EndCondition":{"EndConditionType":)" + type + "}}}");
        const auto condition = row.Tasks().GetOrElse(nullptr)->EndCondition().GetOrElse(nullptr);
        ASSERT_NE(condition, nullptr) << type;
        EXPECT_EQ(condition->EndConditionType(), EndConditionType::TaskChainsCompleted) << type;
        // A list with no key reads as empty, so callers can loop over it without asking whether it
        // was there.
        EXPECT_TRUE(condition->ConditionEntries().empty());
    }
}

TEST_F(EventConfigTest, ARowThatDoesNotReadIsLeftOutWithAnErrorAndTheOthersKept) {
    // The middle row fails because its start time is text where a number is needed. It stands
    // between two good rows, so the test also shows that reading goes on after a failure and keeps
    // the order.
    const auto rows =
        Rows(R"([{"Identifier":"Spring"},{"Identifier":"Broken","Trigger":{"StartEpochTime":"soon"}},
                              {"Identifier":"Fair"}])");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Identifier(), "Spring");
    EXPECT_EQ(rows[1].Identifier(), "Fair");
    // Either log type will do, but the two together must hold exactly one entry that names the
    // table.
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Error, "EventsConfig") +
                  Logs().Count(Platform::Engine::LogType::Exception, "EventsConfig"),
              1);
}

TEST_F(EventConfigTest, ATaskBelongsToAnEventOnlyThroughItsChain) {
    // "Spare" appears in a start task and in a template's chain list, and neither makes its tasks
    // part of the event; only TaskChains does.
    const auto fair = Row(R"({"Identifier":"Fair","Tasks":{
        "StartTasks":[{"Identifier":"Spare1"}],"TaskPrefabs":[{"TaskChainIdentifiers":["Spare"]}],
        "TaskChains":[{"Identifier":"FairTask"}]}})");
    const auto withoutTasks = Row(R"({"Identifier":"Plain"})");
    const struct {
        const char* chain;
        bool partOfFair;
    } cases[] = {{"FairTask", true}, {"Spare", false}, {"fairtask", false}, {"", false}};
    // The task's type is what gets compared with the chain names, and letter case matters:
    // "fairtask" does not match "FairTask". A row without a Tasks section owns no task, whatever
    // the type.
    for (const auto& c : cases) {
        Gameplay::Tasks::TaskData task;
        task.SetType(c.chain);
        EXPECT_EQ(EventConfigExtensions::IsTaskPartOfEvent(fair, task), c.partOfFair) << c.chain;
        EXPECT_FALSE(EventConfigExtensions::IsTaskPartOfEvent(withoutTasks, task)) << c.chain;
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Events
