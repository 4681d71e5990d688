/*
 * Starts tasks and checks which rules let a start through, where a level bound redirects it, and
 * what a successful start leaves in the save, the discovery, the shipments and the analytics.
 * World() supplies a manager that has already loaded its save, at a chosen player level and over
 * the shared rows. The tests start a task by id and mostly read the outcome as the JSON of its
 * record, where "none" means that no record was created.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Quillmoor/Gameplay/Tasks/ITaskStartController.h"
#include "Support/EngineFixture.h"
#include "TaskTestSupport.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
namespace {

using Platform::Engine::LogType;
using Testing::LevelRow;
using Testing::TaskWorld;
using Ids = std::vector<std::string>;

// A live event's say on the tasks of one chain.
class ChainStartController final : public ITaskStartController {
public:
    ChainStartController(std::string chain, bool allows) : chain_(std::move(chain)), allows_(allows) {}
    [[nodiscard]] bool CanHandle(const ITaskData& task) const override {
        // Counted in CanHandle, so a controller that turns the task down has still been asked. The
        // counter is mutable because the method is const.
        ++asked;
        return task.Type() == chain_;
    }
    // A fixed answer for any task, so limiting it to one chain rests on CanHandle being asked
    // first.
    [[nodiscard]] bool CanStart(const ITaskData& /*task*/) const override { return allows_; }
    mutable int asked = 0;

private:
    std::string chain_;
    bool allows_;
};

// Below level 5, Min1 falls back to B1, and above level 10, Max1 falls back to C1. Back1 and
// Forth1 name each other, which makes a loop, and Lost1 names a task that has no row. Late1 looks
// free here; its unlock level comes from the level table in World().
constexpr const char* kRows = R"([
    {"Type": "A", "Level": 1, "WantedItems": ["Tool2", "Nothing9", "Tool2"]},
    {"Type": "Loop", "Level": 1, "TaskBehaviour": "Sequential"},
    {"Type": "Day", "Level": 1, "ChainType": "Daily"},
    {"Type": "Min", "Level": 1, "LevelRestrictionAttribute": {"IsEnabled": true, "Min": {"Level": 5, "FallbackIdentifier": "B1"}}},
    {"Type": "B", "Level": 1},
    {"Type": "Back", "Level": 1, "LevelRestrictionAttribute": {"IsEnabled": true, "Min": {"Level": 5, "FallbackIdentifier": "Forth1"}}},
    {"Type": "Forth", "Level": 1, "LevelRestrictionAttribute": {"IsEnabled": true, "Min": {"Level": 5, "FallbackIdentifier": "Back1"}}},
    {"Type": "Max", "Level": 1, "LevelRestrictionAttribute": {"IsEnabled": true, "Max": {"Level": 10, "FallbackIdentifier": "C1"}}},
    {"Type": "C", "Level": 1},
    {"Type": "Lost", "Level": 1, "LevelRestrictionAttribute": {"IsEnabled": true, "Min": {"Level": 5, "FallbackIdentifier": "Gone1"}}},
    {"Type": "Late", "Level": 1},
    {"Type": "Held", "Level": 1, "Blockers": ["A1"]}])";

class TaskStartTest : public Platform::Testing::EngineFixture {
protected:
    // A new task manager (the previous one leaves the scene) at this level over this task progress.
    TaskWorld& World(const std::string& taskSave, int32_t level = 1) {
        // Replacing the world also ends the reference returned by the previous call, so a test has
        // to finish with one world before it asks for the next.
        if (world_) {
            Platform::Engine::Object::DestroyImmediate(&world_->manager->GetGameObject());
        }
        world_ = std::make_unique<TaskWorld>(kRows, taskSave);
        // Level, table and items are in place before Build and the load. Late1 is tied to level 7
        // by the table.
        world_->level->level = level;
        *world_->levelTable = PlayerLevel::PlayerLevelTable(
            std::vector<std::shared_ptr<const PlayerLevel::IPlayerLevelConfig>>{LevelRow(7, {"Late1"})});
        // Tool2 is the only item defined, so Nothing9, which A1 also wants, has no definition.
        auto tool2 = std::make_shared<Data::ItemData>();
        tool2->Identifier = "Tool2";
        tool2->SetType("Tool");
        tool2->SetLevel(2);
        world_->items = {tool2};
        // The load is part of the set-up because a start is refused until the save's tasks are
        // loaded.
        world_->Build().LoadFromPrefs();
        return *world_;
    }

private:
    std::unique_ptr<TaskWorld> world_;
};

// A completed task starts again only if it loops, is daily or has a controller that handles its
// chain and allows it. A controller for another chain changes nothing. Late1 at level 6 stays
// closed even with a controller that allows it, so the unlock level outranks the controller. A
// restart sets the active flag and keeps the number of completions.
TEST_F(TaskStartTest, AStartPassesTheRulesBeforeTheTaskIsActive) {
    struct Case {
        const char* name;
        const char* taskSave;
        const char* start;
        int32_t level;
        const char* controllerChain;
        bool allows;
        // The task's record afterwards ("none": no record).
        const char* record;
    };
    const char* completedA = R"({"Tasks": [{"TaskID": "A1", "CompletionTimes": 1}]})";
    for (const Case& c : {
             Case{"active", R"({"Tasks": [{"TaskID": "A1", "IsActive": true}]})", "A1", 1, nullptr, false,
                  R"({"TaskID":"A1","IsActive":true})"},
             Case{"completed", completedA, "A1", 1, nullptr, false, R"({"TaskID":"A1","CompletionTimes":1})"},
             Case{"completed, allowed by a controller", completedA, "A1", 1, "A", true,
                  R"({"TaskID":"A1","IsActive":true,"CompletionTimes":1})"},
             Case{"completed, refused by a controller", completedA, "A1", 1, "A", false,
                  R"({"TaskID":"A1","CompletionTimes":1})"},
             Case{"completed, another chain's controller", completedA, "A1", 1, "B", true,
                  R"({"TaskID":"A1","CompletionTimes":1})"},
             Case{"completed and looping", R"({"Tasks": [{"TaskID": "Loop1", "CompletionTimes": 4}]})",
                  "Loop1", 1, nullptr, false, R"({"TaskID":"Loop1","IsActive":true,"CompletionTimes":4})"},
             Case{"completed daily", R"({"Tasks": [{"TaskID": "Day1", "CompletionTimes": 2}]})", "Day1", 1,
                  nullptr, false, R"({"TaskID":"Day1","IsActive":true,"CompletionTimes":2})"},
             Case{"new", "", "C1", 1, nullptr, false, R"({"TaskID":"C1","IsActive":true})"},
             Case{"blocked", "", "Held1", 1, nullptr, false, "none"},
             Case{"unlocked at level 7, at 6", "", "Late1", 6, "Late", true, "none"},
             Case{"unlocked at level 7, at 7", "", "Late1", 7, nullptr, false,
                  R"({"TaskID":"Late1","IsActive":true})"},
         }) {
        auto& world = World(c.taskSave, c.level);
        if (c.controllerChain != nullptr) {
            world.manager->Register(std::make_shared<ChainStartController>(c.controllerChain, c.allows));
        }
        world.manager->StartTask(c.start);
        EXPECT_EQ(world.Record(c.start), c.record) << c.name;
    }
}

// A1 is completed, so it can restart only if a registration of allows survives. That controller is
// registered twice and removed once, through the task controller and not the manager, and its
// single question shows that one registration is left. The controller of chain B is asked too,
// although it doesn't handle the task.
TEST_F(TaskStartTest, EveryControllerIsAskedAndUnregisteringTakesTheFirstRegistrationOnly) {
    auto& world = World(R"({"Tasks": [{"TaskID": "A1", "CompletionTimes": 1}]})");
    const auto allows = std::make_shared<ChainStartController>("A", true);
    const auto other = std::make_shared<ChainStartController>("B", true);
    world.manager->Register(allows);
    world.manager->Register(other);
    world.manager->Register(allows);
    world.controller->Unregister(allows);
    world.controller->StartTask("A1");
    EXPECT_EQ(world.Record("A1"), R"({"TaskID":"A1","IsActive":true,"CompletionTimes":1})");
    EXPECT_EQ(allows->asked, 1);
    EXPECT_EQ(other->asked, 1);
}

// At level 3 the lower bound of 5 is not met, so B1 starts and Min1 gets no record. Chain B
// becomes accepted exactly when chain Min was, so a player who had accepted the one need not
// accept the other. The bound itself is allowed: at level 5, Min1 starts.
TEST_F(TaskStartTest, ALevelBoundSendsThePlayerToItsFallbackAndCarriesTheChainsAcceptance) {
    for (const bool accepted : {false, true}) {
        auto& world =
            World(accepted ? R"({"TaskChains": [{"TaskChainID": "Min", "IsAccepted": true}]})" : "", 3);
        world.manager->StartTask("Min1");
        EXPECT_EQ(world.Record("Min1"), "none");
        EXPECT_EQ(world.Record("B1"), R"({"TaskID":"B1","IsActive":true})");
        EXPECT_EQ(world.manager->IsTaskChainStarted("B"), accepted);
    }

    auto& world = World("", 5);
    world.manager->StartTask("Min1");
    EXPECT_EQ(world.Record("Min1"), R"({"TaskID":"Min1","IsActive":true})") << "equal levels never fall back";
}

TEST_F(TaskStartTest, AFallbackBackToTheRequestedTaskStopsThereAndAMissingOneIsIgnored) {
    auto& world = World("", 3);
    // Level 3 is too low for both tasks, so Back1 leads to Forth1 and that leads back to Back1.
    // Reaching the requested task again ends the walk and starts it in spite of its bound; without
    // this stop the two would redirect to each other forever.
    world.manager->StartTask("Back1");
    EXPECT_EQ(world.Record("Back1"), R"({"TaskID":"Back1","IsActive":true})");
    EXPECT_EQ(world.Record("Forth1"), "none");

    // The upper bound is inclusive as well: level 10 still starts Max1, and level 11 moves on to
    // C1.
    auto& atTen = World("", 10);
    atTen.manager->StartTask("Max1");
    EXPECT_EQ(atTen.Record("Max1"), R"({"TaskID":"Max1","IsActive":true})");
    auto& atEleven = World("", 11);
    atEleven.manager->StartTask("Max1");
    EXPECT_EQ(atEleven.Record("C1"), R"({"TaskID":"C1","IsActive":true})");

    auto& lost = World("", 3);
    lost.manager->StartTask("Lost1");
    // With no definition for the fallback, the requested task starts although its bound is not
    // met, and a warning names the id that was not found.
    EXPECT_EQ(lost.Record("Lost1"), R"({"TaskID":"Lost1","IsActive":true})");
    EXPECT_EQ(Logs().Count(LogType::Warning, "\"Gone1\""), 1);
}

// A1 wants Tool2, Nothing9 and Tool2. Each defined entry is reported, so Tool2 is discovered twice
// and duplicates are not removed. The shipment controller is told of the start although the row
// does not mark A1 as a shipment. All these effects together ask for one save.
TEST_F(TaskStartTest, AStartRecordsTheWantedItemsDiscoveryTheShipmentRecordAndTheAnalytics) {
    auto& world = World("");
    world.manager->StartTask("A1");
    EXPECT_EQ(world.discovery->discovered, (Ids{"Tool2", "Tool2"}))
        << "an item without definition is skipped";
    EXPECT_EQ(world.shipmentController->started, (Ids{"A1"}));
    EXPECT_EQ(world.analytics->started, (Ids{"A1"}));
    EXPECT_EQ(world.saves->saveRequests, 1);

    world.manager->StartTask("A1");
    EXPECT_EQ(world.analytics->started, (Ids{"A1"})) << "in progress now";
}

// A start needs the exact id, even though the settings aggregate would find a1 as the lower-case
// spelling of A1. The save is compared as a whole, so a record added under the wrong spelling
// would show.
TEST_F(TaskStartTest, AnUnknownTaskIsNamedAndNothingChanges) {
    auto& world = World("");
    const std::string before = world.saves->SubSaveJson("taskSave");
    world.manager->StartTask("a1");
    EXPECT_EQ(Logs().Count(LogType::Exception, "Cannot start task \"a1\" as settings were not found"), 1);
    EXPECT_EQ(world.saves->SubSaveJson("taskSave"), before);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
