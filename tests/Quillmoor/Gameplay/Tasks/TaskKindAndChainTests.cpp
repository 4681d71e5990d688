/*
 * Checks how a task is sorted into kinds and how a chain's settings lead to its house and reward
 * sprite. The kind tests combine a task's chain type and behaviour with a fake events controller
 * that knows which chains belong to events. The chain tests register JSON texts as engine
 * resources, load the configs from them and query the aggregate built on top. Those resources are
 * shared state, so the fixture clears them after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Platform/Engine/Resources.h"
#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"
#include "Quillmoor/Gameplay/Characters/CharacterConfig.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainConfig.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TaskDataExtensions.h"
#include "Support/EngineFixture.h"
#include "Support/FakeEventsController.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
namespace {

// The chains of configured events; counts how often it is asked.

TEST(TaskDataExtensionsTest, KindsFollowTheChainTypeTheBehaviourAndTheEvents) {
    // Spring is the only event chain, so Story stands for a chain outside events.
    const Testing::FakeEventsController events(std::set<std::string>{"Spring"});
    // No row expects more than one kind. For the type Task, the behaviour chooses between the
    // default and non-default kinds and the events controller between main and event. Shipment and
    // Daily are decided by type alone, whatever the behaviour or chain, and Bingo fits none of the
    // six.
    const struct {
        const char* chain;
        TaskChainType type;
        TaskBehaviour behaviour;
        bool main, event, nonDefaultMain, nonDefaultEvent, daily, shipment;
    } cases[] = {
        {"Story", TaskChainType::Task, TaskBehaviour::Default, true, false, false, false, false, false},
        {"Spring", TaskChainType::Task, TaskBehaviour::Default, false, true, false, false, false, false},
        {"Story", TaskChainType::Task, TaskBehaviour::Sequential, false, false, true, false, false, false},
        {"Spring", TaskChainType::Task, TaskBehaviour::RandomPool, false, false, false, true, false, false},
        {"Story", TaskChainType::Shipment, TaskBehaviour::RandomPool, false, false, false, false, false,
         true},
        {"Spring", TaskChainType::Daily, TaskBehaviour::Default, false, false, false, false, true, false},
        {"Story", TaskChainType::Bingo, TaskBehaviour::Default, false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        TaskData task;
        task.SetType(c.chain);
        task.ChainType = c.type;
        task.TaskBehaviour = c.behaviour;
        // Story and Spring each appear in several rows, so the type and behaviour numbers are
        // added to tell which row failed.
        const std::string name = std::string(c.chain) + " " + std::to_string(static_cast<int>(c.type)) + "/" +
                                 std::to_string(static_cast<int>(c.behaviour));
        EXPECT_EQ(TaskDataExtensions::IsMainTask(task, events), c.main) << name;
        EXPECT_EQ(TaskDataExtensions::IsEventTask(task, events), c.event) << name;
        EXPECT_EQ(TaskDataExtensions::IsNonDefaultMainTask(task, events), c.nonDefaultMain) << name;
        EXPECT_EQ(TaskDataExtensions::IsNonDefaultEventTask(task, events), c.nonDefaultEvent) << name;
        // These two take no events controller, because the chain type alone answers them.
        EXPECT_EQ(TaskDataExtensions::IsDailyTask(task), c.daily) << name;
        EXPECT_EQ(TaskDataExtensions::IsShipmentTask(task), c.shipment) << name;
    }
}

TEST(TaskDataExtensionsTest, EventsAreAskedOnlyAboutOrdinaryChains) {
    const Testing::FakeEventsController events(std::set<std::string>{});
    // The chain type has to be checked before the events controller is asked. A shipment is ruled
    // out by its type, so the counter must still be 0 after both calls.
    TaskData shipment;
    shipment.ChainType = TaskChainType::Shipment;
    (void)TaskDataExtensions::IsMainTask(shipment, events);
    (void)TaskDataExtensions::IsNonDefaultEventTask(shipment, events);
    EXPECT_EQ(events.asked, 0);
}

class TaskChainAggregateTest : public Platform::Testing::EngineFixture {
protected:
    // Registered texts outlive the test that added them, so they are removed here to keep a later
    // test from loading this one's settings. The base teardown runs last.
    void TearDown() override {
        Platform::Engine::Resources::Clear();
        EngineFixture::TearDown();
    }

    // Both texts must be registered before the return statement, since the two Load calls read
    // them there. Marla is the only known character, which makes any other name in the settings a
    // failed lookup.
    TaskChainAggregate Chains(const char* settings) {
        Platform::Engine::Resources::RegisterText(
            "CharacterConfig", R"({"characterSettings": [{"Name": "Marla", "HouseSprite": "Marla/House"}]})");
        Platform::Engine::Resources::RegisterText(TaskChainConfig::TaskChainConfigPath, settings);
        return TaskChainAggregate(std::make_shared<TaskChainConfig>(TaskChainConfig::Load()),
                                  std::make_shared<Characters::CharacterAggregate>(
                                      Characters::CharacterConfig::Load("CharacterConfig")));
    }
};

TEST_F(TaskChainAggregateTest, TheFirstSettingOfAChainDecidesItsHouseAndItsReward) {
    const TaskChainAggregate chains = Chains(R"({"TaskChainSettings": [
        {"TaskType": "Both", "HouseBuildChain": true, "HouseWarmingChain": true, "CharacterName": "Marla"},
        {"TaskType": "Stranger", "HouseBuildChain": true, "CharacterName": "Nobody"},
        {"TaskType": "Plain", "CharacterName": "Marla"},
        {"TaskType": "Twice", "HouseWarmingChain": true, "CharacterName": "Marla"},
        {"TaskType": "Twice", "HouseBuildChain": true, "CharacterName": "Marla"}]})");

    // A setting may carry both house flags, and each query then answers true on its own.
    EXPECT_TRUE(chains.IsCharacterHouseBuildChain("Both"));
    EXPECT_TRUE(chains.IsCharacterMoveInChain("Both"));
    EXPECT_TRUE(chains.IsCharacterHouseBuildOrWarmingChain("Both"));
    // Stops the test here if there is no sprite, because the next line dereferences it.
    ASSERT_NE(chains.GetCompletionRewardSprite("Both"), nullptr);
    EXPECT_EQ(chains.GetCompletionRewardSprite("Both")->Key(), "Marla/House");

    // Stranger is a house chain but its character is unknown, while Plain has a known character
    // but no house flag. Either gap alone gives a null sprite, so callers must check for it.
    EXPECT_EQ(chains.GetCompletionRewardSprite("Stranger"), nullptr) << "an unknown character has no house";
    EXPECT_EQ(chains.GetCompletionRewardSprite("Plain"), nullptr) << "not a house chain";
    EXPECT_FALSE(chains.IsCharacterHouseBuildOrWarmingChain("Plain"));

    // The first Twice setting has only the warming flag. The build flag in the second is ignored
    // and not merged in.
    EXPECT_TRUE(chains.IsCharacterMoveInChain("Twice"));
    EXPECT_FALSE(chains.IsCharacterHouseBuildChain("Twice")) << "only the first setting counts";

    // Chain names are case-sensitive here, so "both" does not find Both. A chain without a setting
    // answers false or null and does not throw.
    EXPECT_EQ(chains.GetChainSetting("both"), nullptr);
    EXPECT_FALSE(chains.IsCharacterHouseBuildOrWarmingChain("Unknown"));
    EXPECT_EQ(chains.GetCompletionRewardSprite("Unknown"), nullptr);
}

TEST_F(TaskChainAggregateTest, AMissingOrBrokenConfigIsEmptyWithOneError) {
    // The first pass leaves the config unregistered; the second registers a number where the list
    // of settings belongs.
    for (const bool missing : {true, false}) {
        Platform::Engine::Resources::Clear();
        if (!missing) {
            Platform::Engine::Resources::RegisterText(TaskChainConfig::TaskChainConfigPath,
                                                      "{\"TaskChainSettings\": 3}");
        }
        // Cleared in each pass, otherwise the second would also count the first one's error and
        // find two.
        Logs().Clear();
        EXPECT_TRUE(TaskChainConfig::Load().TaskChainSettings.empty());
        EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception, "TaskChainConfig"), 1) << missing;
        // The total is checked as well, so an extra message of any other type or text fails the
        // test.
        EXPECT_EQ(Logs().Entries().size(), 1U);
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
