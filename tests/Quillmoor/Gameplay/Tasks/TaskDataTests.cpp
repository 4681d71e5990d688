/*
 * Checks task definitions on their own and as loaded from JSON rows. The first tests build a
 * TaskData through its setters and cover its stored id, its equality and its optional attributes.
 * The later ones pass rows through TaskDataAssets::FromRows and check the resulting members and
 * the log, where a rejected row leaves one error and does not stop the rows after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Config/ILevelRestrictionConfig.h"
#include "Quillmoor/Config/LevelRestrictionConfigAttribute.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TaskDataAssets.h"
#include "Quillmoor/Gameplay/Tasks/TaskLocalizationAttribute.h"
#include "Quillmoor/Gameplay/Tasks/VisualProgressionAttribute.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
namespace {

using Platform::Json::JsonValue;

// The parsed value is kept in a local because both iterators must come from the same live object;
// the elements are copied out before it is destroyed.
std::vector<JsonValue> Rows(const char* table) {
    const JsonValue parsed = JsonValue::parse(table);
    return {parsed.begin(), parsed.end()};
}

// The id is not asked for here, so the caller's first GetId decides it from the type and level set
// at that time.
TaskData Task(const std::string& type, int32_t level) {
    TaskData task;
    task.SetType(type);
    task.SetLevel(level);
    return task;
}

TEST(TaskDataTest, TheIdIsTheChainAndLevelAndStaysAsFirstBuilt) {
    TaskData task = Task("TildaRenovates", 1);
    EXPECT_EQ(task.GetId(), "TildaRenovates1");
    // The id is built on the first GetId and then kept, so moving to level 7 does not yield
    // TildaRenovates7. Set the type and level before anything reads the id.
    task.SetLevel(7);
    EXPECT_EQ(task.GetId(), "TildaRenovates1") << "the first id is stored";
    EXPECT_EQ(task.ID(), "TildaRenovates1");
}

TEST(TaskDataTest, DefinitionsOfOneChainAndLevelAreEqual) {
    // The operands are separate objects, so equality rests on their contents; a difference in
    // either the chain or the level is enough to break it.
    EXPECT_TRUE(Task("TildaRenovates", 2).Equal(Task("TildaRenovates", 2)));
    EXPECT_FALSE(Task("TildaRenovates", 2).Equal(Task("BramBakes", 2)));
    EXPECT_FALSE(Task("TildaRenovates", 2).Equal(Task("TildaRenovates", 3)));
}

TEST(TaskDataTest, DisabledAttributesCountAsAbsent) {
    TaskData task = Task("A", 1);
    EXPECT_FALSE(task.GetTaskLocalizationAttribute().HasValue());
    EXPECT_FALSE(task.GetLevelRestrictionConfigAttribute().HasValue());

    // A newly made attribute is disabled, and the getters report it just as they report a null
    // pointer. Code that reads the public members directly gets no such filtering.
    task.TaskLocalizationAttribute = std::make_shared<TaskLocalizationAttribute>();
    task.LevelRestrictionAttribute = std::make_shared<Config::LevelRestrictionConfigAttribute>();
    EXPECT_FALSE(task.GetTaskLocalizationAttribute().HasValue());
    EXPECT_FALSE(task.GetLevelRestrictionConfigAttribute().HasValue());

    // Enabling the attribute already held is enough, since the getter checks the flag on each
    // call.
    task.TaskLocalizationAttribute->SetIsEnabled(true);
    EXPECT_TRUE(task.GetTaskLocalizationAttribute().HasValue());
}

class TaskRowsTest : public Platform::Testing::EngineFixture {};

TEST_F(TaskRowsTest, RowsSetEveryMemberByItsKey) {
    // Fills a row with almost every kind of value: text, numbers, lists, enumeration names and
    // nested attributes. The key resourceRewards starts in lower case here and in upper case in
    // the next test, and both are read.
    const auto assets = TaskDataAssets::FromRows(Rows(R"([{
        "Type": "BramBakes", "Level": 2, "characterName": "Bram", "RewardExperience": 10, "RewardCoins": 30,
        "StartingConversation": "Bram_Start", "EndingConversation": "Bram_End", "title": "t",
        "resourceRewards": [{"Id": "RES_Shells", "Value": 3}], "Blockers": ["A1"], "Unlocks": ["B1", "C1"],
        "WantedItems": ["Plant3", "Tool2", "Tool2"], "Rewards": ["Money1"], "CompleteCost": 50,
        "ChainType": "Task", "TaskBehaviour": "Sequential",
        "VisualProgressionAttribute": {"IsEnabled": true},
        "LevelRestrictionAttribute": {"IsEnabled": true, "Min": {"Level": 3, "FallbackIdentifier": "Easy1"}},
        "TaskLocalizationAttribute": {"IsEnabled": true, "Title": "Custom/Title"}}])"));
    ASSERT_EQ(assets.Assets.size(), 1U);
    const TaskData& task = *assets.Assets.front();
    EXPECT_EQ(task.GetId(), "BramBakes2");
    EXPECT_EQ(task.characterName, "Bram");
    EXPECT_EQ(task.RewardExperience, 10);
    EXPECT_EQ(task.RewardCoins, 30);
    EXPECT_EQ(task.StartingConversation, "Bram_Start");
    EXPECT_EQ(task.EndingConversation, "Bram_End");
    // Each reward object becomes an id and amount pair.
    EXPECT_EQ(task.ResourceRewards(), (TaskData::ResourceRewardList{{"RES_Shells", 3}}));
    EXPECT_EQ(task.Blockers(), (std::vector<std::string>{"A1"}));
    EXPECT_EQ(task.Unlocks(), (std::vector<std::string>{"B1", "C1"}));
    // Tool2 is wanted twice and must stay twice, because the repeat carries the quantity.
    EXPECT_EQ(task.WantedItems(), (std::vector<std::string>{"Plant3", "Tool2", "Tool2"}));
    EXPECT_EQ(task.Rewards(), (std::vector<std::string>{"Money1"}));
    EXPECT_EQ(task.CompleteCost, 50);
    EXPECT_EQ(task.TaskBehaviour, TaskBehaviour::Sequential);
    ASSERT_NE(task.VisualProgressionAttribute, nullptr);
    EXPECT_TRUE(task.VisualProgressionAttribute->IsEnabled());
    // The getter yields a value only because the row enables the attribute. The assertion stops
    // the test before a null pointer is used below.
    const auto restriction = task.GetLevelRestrictionConfigAttribute().GetOrElse(nullptr);
    ASSERT_NE(restriction, nullptr);
    EXPECT_EQ(restriction->Min().GetOrElse(nullptr)->FallbackIdentifier().GetOrElse(""), "Easy1");
    EXPECT_EQ(task.GetTaskLocalizationAttribute().GetOrElse(nullptr)->GetTitle().GetOrElse(""),
              "Custom/Title");
    EXPECT_TRUE(Logs().Entries().empty());
}

TEST_F(TaskRowsTest, EnumerationsReadAsNumberOrNameAndListsAreNeverAbsent) {
    // The first row gives the enumerations by name, one of them in lower case, and the second
    // gives them as the number 1. Both must end as Shipment and RandomPool.
    const auto assets = TaskDataAssets::FromRows(Rows(R"([
        {"Type": "S", "Level": 1, "ChainType": "Shipment", "TaskBehaviour": "randompool"},
        {"Type": "S", "Level": 2, "ChainType": 1, "TaskBehaviour": 1, "ResourceRewards": [{"Id": "EN", "Value": 5}]},
        {"Type": "S", "Level": 3}])"));
    ASSERT_EQ(assets.Assets.size(), 3U);
    for (const auto& task : {assets.Assets[0], assets.Assets[1]}) {
        EXPECT_EQ(task->ChainType, TaskChainType::Shipment) << task->GetId();
        EXPECT_EQ(task->TaskBehaviour, TaskBehaviour::RandomPool) << task->GetId();
    }
    EXPECT_EQ(assets.Assets[1]->ResourceRewards(), (TaskData::ResourceRewardList{{"EN", 5}}));
    // With the keys left out, the enumerations take Task and Default and the lists are empty, so
    // callers can loop over them without a check.
    const TaskData& bare = *assets.Assets[2];
    EXPECT_EQ(bare.ChainType, TaskChainType::Task);
    EXPECT_EQ(bare.TaskBehaviour, TaskBehaviour::Default);
    EXPECT_TRUE(bare.WantedItems().empty());
    EXPECT_TRUE(bare.ResourceRewards().empty());
    EXPECT_TRUE(bare.Rewards().empty());
}

TEST_F(TaskRowsTest, ABadRowIsLeftOutWithOneErrorNamingTheTableAndItsIndex) {
    // Rows 0 and 7 are good. Rows 1 to 6 each break one rule: level as text, unknown chain type,
    // no type, level 0, a string where a list belongs, and a row that is not an object.
    const auto assets = TaskDataAssets::FromRows(Rows(R"([
        {"Type": "A", "Level": 1},
        {"Type": "A", "Level": "two"},
        {"Type": "A", "Level": 3, "ChainType": "Weekly"},
        {"Level": 4},
        {"Type": "A", "Level": 0},
        {"Type": "A", "Level": 6, "WantedItems": "Tool1"},
        7,
        {"Type": "A", "Level": 8}])"),
                                                 "TaskData");
    // A8 comes after all the bad rows, so its presence shows that loading carries on past them.
    std::vector<std::string> ids;
    for (const auto& task : assets.Assets) {
        ids.push_back(task->GetId());
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"A1", "A8"}));
    const auto entries = Logs().Entries();
    ASSERT_EQ(entries.size(), 6U);
    // Errors come in row order and row 0 is good, so entry 0 names row 1 and entry 5 names row 6.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string expected =
            "Row " + std::to_string(i + 1) + " of the table \"TaskData\" was left out";
        EXPECT_NE(entries[i].message.find(expected), std::string::npos) << entries[i].message;
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
