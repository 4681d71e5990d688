/*
 * Builds a task manager over a small JSON catalogue and a JSON task save, then checks which tasks
 * it reports as active, blocked, accepted or completed, and what loading writes and logs. A
 * TaskWorld holds the manager together with the settings, saves, controller and recording helpers
 * around it, so one question can be put through several of them. Build comes before any query to
 * the manager. LoadFromPrefs is a separate step: the active tasks can be listed without it, while
 * AreTasksLoaded turns true through it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Quillmoor/Gameplay/Tasks/TaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/VisualProgressionAttribute.h"
#include "Support/EngineFixture.h"
#include "TaskTestSupport.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
namespace {

using Platform::Engine::LogType;
using Testing::TaskWorld;
using Ids = std::vector<std::string>;

// A task's id is its type followed by its level, so the first row is TildaRenovates1. Odd1 waits
// for that task through its blocker, and Ship1 is a shipment by its chain type. Nothing in the row
// of Daily1 marks it as daily; tests that need it to be one put it into world.daily->listed.
constexpr const char* kTilda =
    R"([{"Type": "TildaRenovates", "Level": 1}, {"Type": "TildaRenovates", "Level": 2},
    {"Type": "Odd", "Level": 1, "Blockers": ["TildaRenovates1"]},
    {"Type": "Ship", "Level": 1, "ChainType": "Shipment"}, {"Type": "Daily", "Level": 1}])";

// Keeps the order of the list, so comparing the result checks the order of the tasks as well as
// their presence.
Ids IdsOf(const ITaskSettingsAggregate::TaskList& tasks) {
    Ids ids;
    for (const auto& task : tasks) {
        ids.push_back(task->GetId());
    }
    return ids;
}

class TaskManagerTest : public Platform::Testing::EngineFixture {};

TEST_F(TaskManagerTest, WithoutTaskProgressNothingRunsAndTheLoadStillEndsWithOneWrite) {
    TaskWorld world(kTilda);
    auto& manager = world.Build();
    EXPECT_FALSE(manager.AreTasksLoaded());

    manager.LoadFromPrefs();

    EXPECT_TRUE(manager.AreTasksLoaded());
    EXPECT_EQ(world.saves->saves.size(), 1U);
    EXPECT_TRUE(manager.ActiveTasks().empty());
    EXPECT_FALSE(manager.IsTaskChainStarted("TildaRenovates"));
    EXPECT_EQ(world.saves->SubSaveJson("taskSave"), "null") << "loading creates no task progress";
    EXPECT_TRUE(Logs().Entries().empty());
}

// The order of the records decides, not how closely they match: a lower-case record in front beats
// an exact one behind it. The last case shows that a mere prefix, "Tilda", is no match. The
// manager, an aggregate and the controller have to give the same answer.
TEST_F(TaskManagerTest, TheFirstChainRecordMatchingInAnyCaseDecidesWhetherTheChainIsAccepted) {
    struct Case {
        const char* chains;
        bool accepted;
    };
    for (const Case& c : {Case{R"([{"TaskChainID": "tildarenovates", "IsAccepted": true},
                                   {"TaskChainID": "TildaRenovates", "IsAccepted": false}])",
                               true},
                          Case{R"([{"TaskChainID": "TILDARENOVATES", "IsAccepted": false},
                                   {"TaskChainID": "TildaRenovates", "IsAccepted": true}])",
                               false},
                          Case{R"([{"TaskChainID": "Tilda", "IsAccepted": true}])", false}}) {
        TaskWorld world(kTilda, std::string(R"({"TaskChains":)") + c.chains + "}");
        auto& manager = world.Build();
        // The null first argument does no harm here: acceptance is answered from the settings and
        // the save.
        const TaskAggregate aggregate(nullptr, world.settings, world.saves);
        EXPECT_EQ(manager.IsTaskChainStarted("TildaRenovates"), c.accepted) << c.chains;
        EXPECT_EQ(aggregate.IsTaskAccepted("TildaRenovates"), c.accepted) << c.chains;
        EXPECT_EQ(world.controller->IsTaskChainStarted("TildaRenovates"), c.accepted)
            << "through the controller";
    }
}

TEST_F(TaskManagerTest, ARecordInLowerCaseRunsButIsNotFoundByItsExactIdAndAnUnknownOneIsSkipped) {
    TaskWorld world(kTilda, R"({"Tasks": [{"TaskID": "tildarenovates1", "IsActive": true},
                                          {"TaskID": "Gone7", "IsActive": true},
                                          {"TaskID": "TildaRenovates2", "IsActive": true}]})");
    auto& manager = world.Build();

    // The record's lower-case id is resolved to its definition, so the list carries the
    // definition's spelling. Gone7 has no definition and drops out.
    EXPECT_EQ(IdsOf(manager.ActiveTasks()), (Ids{"TildaRenovates1", "TildaRenovates2"}));
    EXPECT_FALSE(manager.IsTaskVisible("tildarenovates1"));
    EXPECT_TRUE(manager.IsTaskVisible("TildaRenovates1"));
    EXPECT_TRUE(Logs().Entries().empty()) << "listing the tasks logs nothing";

    manager.LoadFromPrefs();
    // The load tells two failures apart: an id that differs from its definition only in case is
    // logged as an exception, an id without any definition as a warning. TildaRenovates2 matches
    // exactly and adds no entry, which leaves two.
    EXPECT_EQ(Logs().Count(LogType::Exception, "Active task with id \"tildarenovates1\" not found!"), 1);
    EXPECT_EQ(Logs().Count(LogType::Warning, "Active task with id \"Gone7\" not found!"), 1);
    EXPECT_EQ(Logs().Entries().size(), 2U);
    EXPECT_EQ(world.Record("Gone7"), R"({"TaskID":"Gone7","IsActive":true})") << "the record stays as it was";
    EXPECT_TRUE(manager.AreTasksLoaded());
}

// The blocker counts as open at zero completions and as done at one. A blocked task appears in
// currBlocked in addition to the active tasks; it is not moved out of them.
TEST_F(TaskManagerTest, AnActiveTaskWithAnOpenBlockerIsBlockedAndStillActive) {
    for (const bool blockerDone : {false, true}) {
        TaskWorld world(kTilda, std::string(R"({"Tasks": [{"TaskID": "Odd1", "IsActive": true},
                                                          {"TaskID": "TildaRenovates1", "CompletionTimes": )") +
                                    (blockerDone ? "1" : "0") + "}]}");
        auto& manager = world.Build();
        manager.LoadFromPrefs();
        EXPECT_EQ(IdsOf(manager.currBlocked), blockerDone ? Ids{} : Ids{"Odd1"});
        EXPECT_EQ(IdsOf(manager.ActiveTasks()), (Ids{"Odd1"}));
    }
}

TEST_F(TaskManagerTest, TheLoadGivesActiveShipmentsTheirRecordAndLeavesDailyTasksToTheirChains) {
    TaskWorld world(kTilda, R"({"Tasks": [{"TaskID": "Ship1", "IsActive": true},
                                          {"TaskID": "Daily1", "IsActive": true},
                                          {"TaskID": "TildaRenovates1", "IsActive": true}]})");
    world.daily->listed = {"Daily1"};
    // No definition has the id Never1, so this blocker can't be completed. If the load tested
    // daily tasks for blockers, Daily1 would turn up in currBlocked.
    world.settings->GetTaskByIdentifier("Daily1")->Blockers() = {"Never1"};
    auto& manager = world.Build();
    manager.LoadFromPrefs();
    EXPECT_EQ(world.shipmentController->started, (Ids{"Ship1"}));
    EXPECT_TRUE(manager.currBlocked.empty()) << "a daily task is not tested for blockers";
}

TEST_F(TaskManagerTest, ActiveTasksAreSortedIntoStoryTasksShipmentsAndDailyTasks) {
    TaskWorld world(kTilda, R"({"Tasks": [{"TaskID": "Ship1", "IsActive": true},
                                          {"TaskID": "Daily1", "IsActive": true},
                                          {"TaskID": "Odd1", "IsActive": true},
                                          {"TaskID": "TildaRenovates1", "IsActive": true},
                                          {"TaskID": "TildaRenovates2"}],
                                "TaskChains": [{"TaskChainID": "TildaRenovates", "IsAccepted": true}]})");
    world.daily->listed = {"Daily1"};
    auto& manager = world.Build();

    // The lists follow the order of the save's records, not the catalogue: Odd1 comes first here
    // although TildaRenovates1 is defined before it. TildaRenovates2 has a record but is not
    // active, so it is in none of them.
    EXPECT_EQ(IdsOf(manager.GetActiveNormalTasks()), (Ids{"Odd1", "TildaRenovates1"}));
    EXPECT_EQ(manager.GetFirstNormalTask()->GetId(), "Odd1");
    EXPECT_EQ(IdsOf(manager.GetActiveDailyTaskDatas()), (Ids{"Daily1"}));
    EXPECT_EQ(IdsOf(manager.GetActiveNonShipmentTasks()), (Ids{"Daily1", "Odd1", "TildaRenovates1"}));
    EXPECT_EQ(IdsOf(manager.GetInfoBarVisibleTaskData()), IdsOf(manager.GetActiveNonShipmentTasks()));
    // Two story tasks are active and only the chain of TildaRenovates1 has an accepted record,
    // which leaves one.
    EXPECT_EQ(manager.NormalNotStartedCount(), 1) << "Odd is not accepted";
    EXPECT_TRUE(manager.NonstartedTasksExist());

    EXPECT_TRUE(manager.GetActiveTimeTaskDatas().empty()) << "a shipment without its record";
    EXPECT_FALSE(manager.CollectableTimeTasksExist());
    // The record is added after Build and the next call already sees it, so the shipment lists are
    // worked out on each call and not kept from an earlier one.
    world.shipments->records["Ship1"] = {.started = true, .ended = true};
    EXPECT_EQ(IdsOf(manager.GetActiveTimeTaskDatas()), (Ids{"Ship1"}));
    EXPECT_TRUE(manager.CollectableTimeTasksExist());
}

// While the manager lives, it answers the settings aggregate's questions about chain types and
// tasks by type. Its own GetTaskChain gives an empty list, so the settings aggregate must keep
// answering that one itself.
TEST_F(TaskManagerTest, TheManagerProvidesTheChainListsUntilItIsDestroyed) {
    TaskWorld world(R"([{"Type": "A", "Level": 1}, {"Type": "B", "Level": 1}, {"Type": "A", "Level": 2}])");
    auto& manager = world.Build();
    EXPECT_EQ(world.settings->GetTaskChainTypes(), (Ids{"A", "B"}));
    EXPECT_EQ(IdsOf(world.settings->GetTasksByType("A")), (Ids{"A1", "A2"}));
    EXPECT_EQ(manager.GetTaskByIdentifier("A2")->GetId(), "A2");
    EXPECT_EQ(manager.GetTaskByIdentifier("a2"), nullptr) << "exact ids only, quietly";
    EXPECT_TRUE(manager.GetTaskChain("A").empty());
    EXPECT_FALSE(manager.ContainsAttribute<VisualProgressionAttribute>("A1"));
    EXPECT_EQ(world.settings->GetTaskChain("A"), (Ids{"A1", "A2"})) << "the settings aggregate's own";

    // The logged error shows that the controller does reach the manager: the start is refused for
    // the missing load, not for a missing manager.
    world.controller->StartTask("A1");
    EXPECT_EQ(Logs().Count(LogType::Exception, TaskController::StartBeforeLoadedError), 1)
        << "registered, but the save's tasks are not loaded yet";

    // Destroying the object has to withdraw the manager from the settings, the controller and the
    // static instance, or they would keep pointing at a dead component. The test uses only world
    // from here on.
    Platform::Engine::Object::DestroyImmediate(&manager.GetGameObject());
    EXPECT_EQ(world.settings->GetTaskChainTypes(), (Ids{"A", "B"})) << "from the catalogue again";
    EXPECT_FALSE(world.controller->AreTasksLoaded());
    EXPECT_EQ(TaskManager::instance, nullptr);
}

// The second number counts the chain's definitions and the first those with a completion, so one
// of two is done. The save's upper-case id still counts towards its definition, while
// FindTaskByIdentifier wants the exact spelling. An unknown chain gives zeros and no error.
TEST_F(TaskManagerTest, ChainProgressCountsTheChainsCompletedDefinitions) {
    TaskWorld world(kTilda, R"({"Tasks": [{"TaskID": "TILDARENOVATES2", "CompletionTimes": 1},
                                          {"TaskID": "TildaRenovates1", "IsActive": true}]})");
    auto& manager = world.Build();
    EXPECT_EQ(manager.GetCompletedAndAll("TildaRenovates"), std::make_pair(1, 2));
    EXPECT_EQ(manager.GetCompletedAndAll("Nope"), std::make_pair(0, 0));
    EXPECT_EQ(manager.FindTaskByIdentifier("Odd1").GetOrElse(nullptr)->GetId(), "Odd1");
    EXPECT_FALSE(manager.FindTaskByIdentifier("odd1").HasValue());
}

TEST_F(TaskManagerTest, TheFirstStoryTaskIsOnARenovationPictureWhenATemplateCarriesItsChainsName) {
    TaskWorld world(kTilda, R"({"Tasks": [{"TaskID": "TildaRenovates1", "IsActive": true}]})");
    auto& manager = world.Build();
    EXPECT_FALSE(manager.IsOnVisualTask());
    // The template is matched by the name of the chain, TildaRenovates, and not by the task's id,
    // TildaRenovates1.
    manager.VisualTemplates = {Platform::Engine::GameObject::Create("Garden"),
                               Platform::Engine::GameObject::Create("TildaRenovates")};
    EXPECT_TRUE(manager.IsOnVisualTask());
    EXPECT_EQ(manager.GetVisualTemplate("Garden").GetOrElse(nullptr), manager.VisualTemplates[0]);

    // A null entry in front ends the search with a logged exception and an empty result, even
    // though the Garden template still stands behind it.
    manager.VisualTemplates.insert(manager.VisualTemplates.begin(), nullptr);
    EXPECT_FALSE(manager.GetVisualTemplate("Garden").HasValue());
    EXPECT_EQ(Logs().Count(LogType::Exception, "template"), 1);
}

// The signal's lower-case id still finds Daily1. Retiring it drops the active flag and keeps the
// two completions. Both listeners ask for a save, yet handling the signal twice must leave the
// same record as handling it once.
TEST_F(TaskManagerTest, ADiscardedDailyTaskIsRetiredOnceWhetherTheManagerOrTheControllerHearsIt) {
    TaskWorld world(kTilda, R"({"Tasks": [{"TaskID": "Daily1", "IsActive": true, "CompletionTimes": 2}]})");
    world.Build();
    world.bus->Fire(TaskDiscardedSignal("daily1"));
    EXPECT_EQ(world.Record("Daily1"), R"({"TaskID":"Daily1","CompletionTimes":2})");
    EXPECT_EQ(world.saves->saveRequests, 2) << "both save the same change";
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
