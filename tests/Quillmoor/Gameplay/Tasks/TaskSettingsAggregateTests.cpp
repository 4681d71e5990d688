/*
 * Reads small JSON catalogues into the settings aggregate and checks how tasks are found by id,
 * how chains are listed and how attributes and behaviours are answered. Catalogue carries each
 * table from JSON to rows, from rows to assets and from there into the aggregate. No save, board
 * or manager takes part; where the chain lists need another provider, a second aggregate plays
 * that part.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TaskDataAssets.h"
#include "Quillmoor/Gameplay/Tasks/TaskNotFoundException.h"
#include "Quillmoor/Gameplay/Tasks/TaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/VisualProgressionAttribute.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
namespace {

using Platform::Json::JsonValue;
using Ids = std::vector<std::string>;

std::shared_ptr<TaskSettingsAggregate> Catalogue(const char* table) {
    // Kept in a named variable because both iterators below must come from the same value, which
    // has to live until the rows are copied.
    const JsonValue parsed = JsonValue::parse(table);
    return std::make_shared<TaskSettingsAggregate>(
        std::make_shared<TaskDataAssets>(TaskDataAssets::FromRows({parsed.begin(), parsed.end()})));
}

class TaskSettingsAggregateTest : public Platform::Testing::EngineFixture {};

// An id has two valid spellings, the defined one and the fully lower-case one, and both lead to
// the same object. Any other mix of case fails, so this is no general case-insensitive search. On
// a miss GetTaskByIdentifier logs and throws, GetTaskConfig quietly returns an empty result, and
// IsLoopingTask throws std::out_of_range.
TEST_F(TaskSettingsAggregateTest, IdsAreFoundAsDefinedOrInLowerCaseOnly) {
    const auto settings = Catalogue(R"([{"Type": "TildaRenovates", "Level": 1}])");
    const auto task = settings->GetTaskByIdentifier("TildaRenovates1");
    EXPECT_EQ(settings->GetTaskByIdentifier("tildarenovates1"), task);
    EXPECT_EQ(settings->GetTaskConfig("tildarenovates1").GetOrElse(nullptr), task);
    EXPECT_TRUE(Logs().Entries().empty());

    EXPECT_THROW((void)settings->GetTaskByIdentifier("TILDARENOVATES1"), TaskNotFoundException);
    EXPECT_EQ(Logs().Entries().size(), 1U);
    EXPECT_EQ(
        Logs().Count(Platform::Engine::LogType::Exception, "Key not found with object: TILDARENOVATES1"), 1);

    Logs().Clear();
    EXPECT_FALSE(settings->GetTaskConfig("TILDARENOVATES1").HasValue());
    EXPECT_TRUE(Logs().Entries().empty());
    EXPECT_THROW((void)settings->IsLoopingTask("Nope1"), std::out_of_range);
}

// Only the lookup by id is overwritten. The plain list of settings keeps both rows, so its size
// can exceed the number of distinct ids.
TEST_F(TaskSettingsAggregateTest, ALaterDefinitionOfOneIdReplacesTheEarlier) {
    const auto settings = Catalogue(R"([{"Type": "A", "Level": 1, "RewardCoins": 1},
                                        {"Type": "A", "Level": 1, "RewardCoins": 2}])");
    EXPECT_EQ(settings->GetTaskByIdentifier("A1")->RewardCoins, 2);
    EXPECT_EQ(settings->GetTaskSettings().size(), 2U);
}

// GetTaskChain sorts by level, so rows in the order 3, 1, 2 come out as A1, A2, A3, while
// GetTasksByType leaves them as they stand. Chain names are compared exactly, and an unknown one
// gives an empty list.
TEST_F(TaskSettingsAggregateTest, ChainsAreListedByLevelAndChainNamesByFirstAppearance) {
    const auto settings = Catalogue(R"([{"Type": "A", "Level": 3}, {"Type": "B", "Level": 1},
                                        {"Type": "A", "Level": 1}, {"Type": "A", "Level": 2}])");
    EXPECT_EQ(settings->GetTaskChain("A"), (Ids{"A1", "A2", "A3"}));
    EXPECT_TRUE(settings->GetTaskChain("a").empty());
    EXPECT_TRUE(settings->GetTaskChain("Nope").empty());
    EXPECT_EQ(settings->GetTaskChainTypes(), (Ids{"A", "B"}));
    Ids byType;
    for (const auto& task : settings->GetTasksByType("A")) {
        byType.push_back(task->GetId());
    }
    EXPECT_EQ(byType, (Ids{"A3", "A1", "A2"})) << "catalogue order";
}

TEST_F(TaskSettingsAggregateTest, ARegisteredProviderAnswersTheChainListsUntilItLeaves) {
    const auto settings = Catalogue(R"([{"Type": "A", "Level": 1}])");
    const auto provider = Catalogue(R"([{"Type": "Z", "Level": 1}, {"Type": "Y", "Level": 1}])");
    // The aggregate receives a raw pointer, so the provider has to stay alive until it is
    // withdrawn. Passing null withdraws it, and the catalogue answers again.
    settings->RegisterInstance(provider.get());
    EXPECT_EQ(settings->GetTaskChainTypes(), (Ids{"Z", "Y"}));
    EXPECT_EQ(settings->GetTasksByType("Z").size(), 1U);
    EXPECT_EQ(settings->GetTaskChain("A"), (Ids{"A1"})) << "chains by id stay the catalogue's";
    settings->RegisterInstance(nullptr);
    EXPECT_EQ(settings->GetTaskChainTypes(), (Ids{"A"}));
}

TEST_F(TaskSettingsAggregateTest, OnlyAnEnabledVisualProgressionAttributeCountsButADisabledOneIsHandedOut) {
    const auto settings =
        Catalogue(R"([{"Type": "V", "Level": 1, "VisualProgressionAttribute": {"IsEnabled": true}},
                                        {"Type": "V", "Level": 2, "VisualProgressionAttribute": {"IsEnabled": false}},
                                        {"Type": "V", "Level": 3}])");
    std::shared_ptr<const VisualProgressionAttribute> attribute;
    EXPECT_TRUE(settings->TryGetAttribute("V1", attribute));
    EXPECT_NE(attribute, nullptr);
    EXPECT_TRUE(settings->ContainsAttribute<VisualProgressionAttribute>("V1"));

    // The result says whether the attribute is enabled, not whether it exists. A caller can
    // therefore get false together with a usable object.
    EXPECT_FALSE(settings->TryGetAttribute("V2", attribute));
    ASSERT_NE(attribute, nullptr);
    EXPECT_FALSE(attribute->IsEnabled());
    EXPECT_FALSE(settings->ContainsAttribute<VisualProgressionAttribute>("V2"));

    // The variable still holds the attribute of V2, so this also checks that a miss resets it to
    // null instead of leaving the old value.
    EXPECT_FALSE(settings->TryGetAttribute("V3", attribute));
    EXPECT_EQ(attribute, nullptr);
}

TEST_F(TaskSettingsAggregateTest, OnlyRandomPoolAndSequentialChainsLoop) {
    // The behaviour can be given by name or by number, and the row with the number loops as well.
    const auto settings = Catalogue(R"([{"Type": "D", "Level": 1, "TaskBehaviour": "Default"},
                                        {"Type": "R", "Level": 1, "TaskBehaviour": "RandomPool"},
                                        {"Type": "S", "Level": 1, "TaskBehaviour": 2}])");
    EXPECT_FALSE(settings->IsLoopingTask("D1"));
    EXPECT_TRUE(settings->IsLoopingTask("R1"));
    EXPECT_TRUE(settings->IsLoopingTask("S1"));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
