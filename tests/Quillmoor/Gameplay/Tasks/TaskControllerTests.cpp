/*
 * Drives the task controller and the chain membership rule and checks what can be seen from
 * outside: save records, calls that reach a registered manager, removal announcements and log
 * counts. Most controller tests build a TaskWorld from two JSON texts, the task definitions and
 * the player's save, then call the controller or fire a level-up on the bus. Starts reach a
 * manager only after RegisterInstance. Tests that register one pass nullptr before they end,
 * because the local manager is destroyed before the world declared above it. The last two tests
 * need no controller and pin down which task ids a chain owns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Quillmoor/GameSave/Commands/Task/DiscardTaskChainCommand.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainMembership.h"
#include "Support/EngineFixture.h"
#include "Support/NullTaskManager.h"
#include "TaskTestSupport.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
namespace {

using Platform::Engine::LogType;
using Testing::LevelRow;
using Testing::TaskWorld;
using Ids = std::vector<std::string>;

// A loaded manager that records what it is asked to start and wants the items it is told to.
class RecordingManager final : public Platform::Testing::NullTaskManager {
public:
    // The view is copied into a string, so the record stays valid after the caller's text is gone.
    void StartTask(std::string_view taskId) override { started.emplace_back(taskId); }
    [[nodiscard]] bool AreTasksLoaded() const override { return loaded; }
    [[nodiscard]] std::vector<std::string> GetRequiredItems() const override { return required; }
    void DeleteTask(std::string_view taskId) override { deleted.emplace_back(taskId); }

    // Must be true for the controller to pass a start on; a registered manager that is not loaded
    // gets nothing.
    bool loaded = true;
    Ids started;
    Ids deleted;
    Ids required;
};

class TaskControllerTest : public Platform::Testing::EngineFixture {};

TEST_F(TaskControllerTest, BeforeTheManagerRegistersStartsAreRefusedAndRemovalsGoStraightToTheSave) {
    // The chain Garden is already accepted in the save, so the later answer that it is not started
    // comes from the absent manager and not from an empty record.
    TaskWorld world(
        "[]", R"({"Tasks": [{"TaskID": "X1", "IsActive": true}, {"TaskID": "Garden1", "IsActive": true}],
                             "TaskChains": [{"TaskChainID": "Garden", "IsAccepted": true}]})");
    auto& controller = *world.controller;
    // Taken before the refused start, so the comparison covers the whole task save and not just
    // the record of X1.
    const std::string before = world.saves->SubSaveJson("taskSave");

    controller.StartTask("X1");
    EXPECT_EQ(Logs().Count(LogType::Exception,
                           "Try to start new task before the existing asks are loaded from the player save."),
              1);
    EXPECT_EQ(world.saves->SubSaveJson("taskSave"), before);

    // With no manager the controller deactivates the saved task itself and still announces the id.
    // The record stays, and an inactive task is written without its IsActive key, which leaves
    // only the TaskID.
    controller.RemoveTask("X1");
    EXPECT_EQ(world.Record("X1"), R"({"TaskID":"X1"})");
    EXPECT_EQ(world.removedIds, (Ids{"X1"}));

    // Garden1 is deactivated as a member of the chain Garden, but its id is not announced: the
    // list checked at the end of this test holds only X1 and Y1.
    controller.DeleteTasksOfType("Garden");
    EXPECT_EQ(world.Record("Garden1"), R"({"TaskID":"Garden1"})");
    EXPECT_FALSE(controller.IsTaskChainStarted("Garden")) << "no manager to ask";

    // Without a manager these calls fall back to an empty list, false and null, while
    // CompletableTasks has no fallback and throws.
    EXPECT_TRUE(controller.GetRequiredItems().empty());
    EXPECT_FALSE(controller.AreTasksLoaded());
    EXPECT_EQ(controller.CompleteTask("X1", true), nullptr);
    EXPECT_THROW((void)controller.CompletableTasks(), std::logic_error);

    RecordingManager manager;
    // The repeated item shows that the manager's list is passed on as it is, without merging
    // duplicates.
    manager.required = {"Tool2", "Tool2"};
    controller.RegisterInstance(&manager);
    EXPECT_EQ(controller.GetRequiredItems(), (Ids{"Tool2", "Tool2"}));
    controller.StartTask("X1");
    EXPECT_EQ(manager.started, (Ids{"X1"}));
    // Y1 has no record in the save, yet the removal reaches the manager's DeleteTask and is
    // announced like the others.
    controller.RemoveTask("Y1");
    EXPECT_EQ(manager.deleted, (Ids{"Y1"})) << "a loaded manager retires it";
    EXPECT_EQ(world.removedIds, (Ids{"X1", "Y1"}));
    controller.RegisterInstance(nullptr);
}

TEST_F(TaskControllerTest, ARemovalIsNoErrorWhenNothingDeclaredItsSignal) {
    // Wired by hand instead of through TaskWorld so that the bus is installed but no signal is
    // declared on it. The removal then fires a signal the bus does not know.
    auto container = Platform::Di::Container::Create();
    container->Install<Platform::Di::SignalBusInstaller>();
    auto saves = std::make_shared<Testing::MemorySaveController>(
        Testing::SaveWithTasks(R"({"Tasks": [{"TaskID": "X1", "IsActive": true}]})"));
    TaskController controller(container->Resolve<Platform::Di::SignalBus>(), saves,
                              std::make_shared<TaskSettingsAggregate>(Testing::Catalogue("[]")),
                              std::make_shared<PlayerLevel::PlayerLevelTable>());
    controller.Initialize();
    controller.RemoveTask("X1");
    // One command shows that the removal reached the save even though nobody could receive the
    // signal.
    EXPECT_EQ(saves->commands, 1);
    EXPECT_TRUE(Logs().Entries().empty());
}

TEST_F(TaskControllerTest, ATaskIsCompletedByItsFirstRecordInAnyCase) {
    struct Case {
        const char* tasks;
        bool completed;
    };
    // The ids match without regard to case, and the first match decides: in the second case a
    // record with 0 completions hides the later one with 3. The third case shows that
    // TildaRenovates10 is not taken for TildaRenovates1.
    for (const Case& c : {Case{R"([{"TaskID": "TILDARENOVATES1", "CompletionTimes": 2}])", true},
                          Case{R"([{"TaskID": "TILDARENOVATES1", "CompletionTimes": 0},
                                   {"TaskID": "TildaRenovates1", "CompletionTimes": 3}])",
                               false},
                          Case{R"([{"TaskID": "TildaRenovates10", "CompletionTimes": 1}])", false}}) {
        TaskWorld world("[]", std::string(R"({"Tasks":)") + c.tasks + "}");
        EXPECT_EQ(world.controller->IsTaskCompleted("TildaRenovates1"), c.completed) << c.tasks;
    }
    EXPECT_FALSE(TaskWorld().controller->IsTaskCompleted("TildaRenovates1")) << "no task progress";
}

TEST_F(TaskControllerTest, EmptyBlockerEntriesAreLeftOutAndAnUndefinedBlockerIsNeverMet) {
    constexpr const char* rows =
        R"([{"Type": "A", "Level": 1}, {"Type": "B", "Level": 1, "Blockers": ["", "A1"]},
                                     {"Type": "C", "Level": 1, "Blockers": ["A1", "Gone1"]}])";
    // The save differs only in A1's completion count, 0 and then 1, so the answer for B1 must
    // follow A1 alone. Its empty entry neither shows up in the list nor blocks it, and A1, which
    // has no blockers, counts as met in both passes.
    for (const bool done : {false, true}) {
        TaskWorld world(rows, std::string(R"({"Tasks": [{"TaskID": "A1", "CompletionTimes": )") +
                                  (done ? "1" : "0") + R"(}, {"TaskID": "Gone1", "CompletionTimes": 1}]})");
        EXPECT_EQ(world.controller->GetBlockerTasks("B1"), (Ids{"A1"}));
        EXPECT_EQ(world.controller->AreBlockersCompleted("B1"), done);
        EXPECT_TRUE(world.controller->AreBlockersCompleted("A1"));
    }
    TaskWorld world(
        rows,
        R"({"Tasks": [{"TaskID": "A1", "CompletionTimes": 1}, {"TaskID": "Gone1", "CompletionTimes": 1}]})");
    // The save says Gone1 is complete, but no definition exists for it, so C1 stays blocked and a
    // warning names the id.
    EXPECT_FALSE(world.controller->AreBlockersCompleted("C1"));
    EXPECT_EQ(Logs().Count(LogType::Warning, "\"Gone1\""), 1);
    EXPECT_TRUE(world.controller->GetBlockerTasks("Nope1").empty());
    EXPECT_EQ(Logs().Count(LogType::Warning, "\"Nope1\""), 1);
}

TEST_F(TaskControllerTest, ALevelUpStartsThatLevelsUnlocksInOrder) {
    // The table is replaced through the pointer after the controller was built, so the controller
    // has to read the shared object when the signal arrives.
    TaskWorld world;
    *world.levelTable =
        PlayerLevel::PlayerLevelTable(std::vector<std::shared_ptr<const PlayerLevel::IPlayerLevelConfig>>{
            LevelRow(3, {"W"}), LevelRow(4, {"X", "Y"}), LevelRow(4, {"Z"}), LevelRow(6, {"X"})});
    RecordingManager manager;
    world.controller->RegisterInstance(&manager);

    // Two rows carry level 4 and only the first is used: X and Y start in their listed order, Z
    // does not.
    world.bus->Fire(PlayerLevel::PlayerLevelUpSignal{4});
    EXPECT_EQ(manager.started, (Ids{"X", "Y"}));
    // Level 5 has no row, so nothing is added.
    world.bus->Fire(PlayerLevel::PlayerLevelUpSignal{5});
    EXPECT_EQ(manager.started, (Ids{"X", "Y"}));
    // X is listed at levels 4 and 6, and the earlier one is reported. The fallback 0 makes a
    // missing value fail the comparison.
    EXPECT_EQ(world.controller->GetLevelUpTaskUnlockLevel("X").GetOrElse(0), 4);
    EXPECT_FALSE(world.controller->GetLevelUpTaskUnlockLevel("Q").HasValue());

    // Level 3 would unlock W, but the unloaded manager is never asked to start it and one
    // exception is logged instead.
    manager.loaded = false;
    world.bus->Fire(PlayerLevel::PlayerLevelUpSignal{3});
    EXPECT_EQ(manager.started, (Ids{"X", "Y"})) << "dropped before the tasks are loaded";
    EXPECT_EQ(Logs().Count(LogType::Exception, TaskController::StartBeforeLoadedError), 1);
    world.controller->RegisterInstance(nullptr);
}

TEST_F(TaskControllerTest, AcceptingAChainAndListingTheActiveAndCompletedTasksReadTheSave) {
    // The definitions run 2, 1, 3 and the save lists A3 before A1, so neither order gives the
    // expected answer by accident. B1 has no definition at all.
    TaskWorld world(R"([{"Type": "A", "Level": 2}, {"Type": "A", "Level": 1}, {"Type": "A", "Level": 3}])",
                    R"({"Tasks": [{"TaskID": "A3", "IsActive": true, "CompletionTimes": 1},
                                  {"TaskID": "A1", "CompletionTimes": 1}, {"TaskID": "B1", "IsActive": true}]})");
    auto& controller = *world.controller;
    // Active tasks come in save order and include B1, so a definition is not needed to be listed.
    EXPECT_EQ(controller.GetActiveTasks(), (Ids{"A3", "B1"}));
    EXPECT_EQ(controller.GetActiveSaveTasks().size(), 2U);
    // The chain's completed tasks come by level, not in save or table order. A2 is absent because
    // it has no completion.
    EXPECT_EQ(controller.GetCompletedTasksInChain("A"), (Ids{"A1", "A3"}));

    // Chain ids match without regard to case here: the second call finds the record made by the
    // first and keeps its spelling. It still asks for a save, hence two requests.
    controller.AcceptTaskChain("a");
    controller.AcceptTaskChain("A");
    EXPECT_EQ(Platform::Json::JsonValue::parse(world.saves->SubSaveJson("taskSave"))["TaskChains"].dump(),
              R"([{"TaskChainID":"a","IsAccepted":true}])");
    EXPECT_EQ(world.saves->saveRequests, 2);
}

TEST(TaskChainMembershipTest, ATaskBelongsToAChainWhenItsIdIsTheChainsNameAndDigits) {
    struct Case {
        const char* id;
        const char* chain;
        bool belongs;
    };
    // After the exact, case-sensitive chain name there must be at least one digit and nothing
    // else. DailyBake1 leaves "Bake1" after "Daily" and is refused, while Daily1 leaves "1" and
    // belongs. An empty chain name owns nothing, not even an id made of digits.
    for (const Case& c :
         {Case{"TildaRenovates3", "TildaRenovates", true}, Case{"TildaRenovates12", "TildaRenovates", true},
          Case{"NewTildaRenovates3", "TildaRenovates", false},
          Case{"TildaRenovates", "TildaRenovates", false}, Case{"TildaRenovatesX1", "TildaRenovates", false},
          Case{"tildarenovates3", "TildaRenovates", false}, Case{"DailyBake1", "Daily", false},
          Case{"Daily1", "Daily", true}, Case{"1", "", false}}) {
        EXPECT_EQ(TaskChainMembership::BelongsTo(c.id, c.chain), c.belongs) << c.id << " in " << c.chain;
    }
}

TEST(TaskChainMembershipTest, DiscardingTheChainDailyLeavesTheChainDailyBake) {
    auto save = Testing::SaveWithTasks(R"({"Tasks": [{"TaskID": "DailyBake1", "IsActive": true},
                                                     {"TaskID": "Daily1", "IsActive": true}]})");
    GameSave::Tests::Apply(GameSave::General::Commands::Task::DiscardTaskChainCommand("Daily"), *save);
    // Discarding deactivates a task and leaves its record in place, so the indexes still follow
    // the JSON: 0 is DailyBake1 and 1 is Daily1.
    const auto& tasks = save->TaskSave().GetOrElse(nullptr)->Tasks();
    EXPECT_TRUE(tasks[0]->IsActive());
    EXPECT_FALSE(tasks[1]->IsActive());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
