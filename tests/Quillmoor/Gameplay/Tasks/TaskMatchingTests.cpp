/*
 * Places items on two boards and checks which active tasks they complete, which counts, check
 * marks and notifications follow, and which cells count as used by a task. Tasks() joins a task
 * world to the board fixture: it builds the manager from catalogue rows and a save, shares the
 * board's item definitions with it and rebinds the board to its controller. A test then places
 * items and either asks about one task directly or calls CheckAllTasks, which refreshes the list
 * that Completable() reads. The helpers World, Task and Completable need a call of Tasks() first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Reactive/CollectionEvents.h"
#include "Quillmoor/Backpack/BackpackSave.h"
#include "Quillmoor/GameSave/GiftBoxSave.h"
#include "Quillmoor/Gameplay/PromptTutorial/Tutorial.h"
#include "Quillmoor/Items/ItemPresenter.h"
#include "Support/BoardFixture.h"
#include "TaskTestSupport.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
namespace {

using Platform::Engine::LogType;
using Testing::TaskWorld;
using Ids = std::vector<std::string>;

// The scene's tutorial, counting the times the board held a claimable task's items.
class CountingTutorial final : public PromptTutorial::Tutorial {
public:
    void ItemsForTaskGot() override { ++itemsGot; }
    int itemsGot = 0;
};

// Tasks matched against both real boards of the board fixture.
class TaskMatchingTest : public Platform::Testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // Four levels of one item chain let a test use items below, at and above a wanted level.
        // Cleaning1 belongs to another chain and so can stand for an unrelated item.
        for (int32_t level = 1; level <= 4; ++level) {
            Define("Tool" + std::to_string(level), "Tool", level);
        }
        Define("Cleaning1", "Cleaning", 1);
    }

    // The task manager over these definitions and this task progress, as the scene's task object.
    TaskManager& Tasks(const char* rows, const std::string& taskSave) {
        // The old manager is destroyed while its world still exists. The new world is constructed
        // before the assignment releases the old one, so without this step both would exist at
        // once with the old manager still in the scene.
        if (world_) {
            Platform::Engine::Object::DestroyImmediate(&world_->manager->GetGameObject());
        }
        world_ = std::make_unique<TaskWorld>(rows, taskSave);
        // Set before Build, so that the manager resolves wanted ids such as Tool2 with the same
        // definitions the boards use.
        world_->items = services.itemDatas;
        auto& manager = world_->Build();
        // The board reaches the tasks through the task controller, as the game context binds it.
        services.taskManager = world_->controller;
        // Comes after the controller is stored in the services, so that the board is bound to the
        // new controller and not to that of the previous world.
        Rebind();
        return manager;
    }
    // Valid only after Tasks() has run, and only until its next call replaces the world.
    [[nodiscard]] TaskWorld& World() const { return *world_; }
    [[nodiscard]] std::shared_ptr<TaskData> Task(const char* id) const {
        return world_->settings->GetTaskByIdentifier(id);
    }
    // Lists the ids in the collection's own order, so a comparison also checks the order in which
    // tasks joined.
    [[nodiscard]] Ids Completable() const {
        Ids ids;
        for (const auto& task : world_->manager->CompletableTasks().Items()) {
            ids.push_back(task->ID());
        }
        return ids;
    }

private:
    std::unique_ptr<TaskWorld> world_;
};

// A fragment without outer braces, appended after the "Tasks" array of a save. It accepts chains A
// and B only, so tasks of other chains, such as C1, stay unaccepted even where it is used.
constexpr const char* kAccepted = R"("TaskChains": [{"TaskChainID": "A", "IsAccepted": true},
                                                    {"TaskChainID": "B", "IsAccepted": true}])";

// With a single Tool2 on cell 5, the first wanted entry takes the cell and the second finds none.
// That gives one item got and one tick, for index 0. The second entry is met only once cell 70
// holds another Tool2, and TaskMatches then lists the cells in the order of the entries.
TEST_F(TaskMatchingTest, EachWantedEntryNeedsItsOwnCellAndOnlyFoundSlotsAreTicked) {
    auto& manager =
        Tasks(R"([{"Type": "A", "Level": 1, "WantedItems": ["Tool2", "Tool2"]}])",
              std::string(R"({"Tasks": [{"TaskID": "A1", "IsActive": true}], )") + kAccepted + "}");
    Place(5, "Tool2");
    std::vector<std::pair<std::string, int32_t>> ticks;
    const auto subscription = manager.ActivateCheckMarksEvent.Subscribe(
        [&ticks](const TaskData& task, int32_t index) { ticks.emplace_back(task.GetId(), index); });

    // The true asks for visuals, which is what sends the ticks. The calls with false below must
    // leave the tick list at one entry.
    EXPECT_FALSE(manager.CheckIfTaskComplete(Task("A1"), true));
    EXPECT_EQ(Task("A1")->itemsGot, 1);
    EXPECT_EQ(ticks, (std::vector<std::pair<std::string, int32_t>>{{"A1", 0}}));
    EXPECT_EQ(manager.TaskMatches(Task("A1"), false), (std::vector<Board::Item*>{&Cell(5)}));
    EXPECT_EQ(ticks.size(), 1U) << "no ticks without visuals";

    Place(70, "Tool2");
    EXPECT_TRUE(manager.CheckIfTaskComplete(Task("A1"), false)) << "a second board's item counts";
    EXPECT_EQ(manager.TaskMatches(Task("A1"), false), (std::vector<Board::Item*>{&Cell(5), &Cell(70)}));
}

// A cell is taken only within the matching of one task. The next task starts with the whole board
// again, so cell 12 serves both A1 and B1.
TEST_F(TaskMatchingTest, OneBoardItemCanCompleteTwoTasksAtOnce) {
    auto& manager = Tasks(R"([{"Type": "A", "Level": 1, "WantedItems": ["Tool2"]},
                              {"Type": "B", "Level": 1, "WantedItems": ["Tool2"]}])",
                          std::string(R"({"Tasks": [{"TaskID": "A1", "IsActive": true},
                                                    {"TaskID": "B1", "IsActive": true}], )") +
                              kAccepted + "}");
    Place(12, "Tool2");
    manager.CheckAllTasks();
    EXPECT_EQ(Completable(), (Ids{"A1", "B1"}));
    EXPECT_EQ(manager.TotalCompleted(), 2);
}

TEST_F(TaskMatchingTest, BlockedItemsAndItemsOffTheBoardsNeverCount) {
    auto& manager =
        Tasks(R"([{"Type": "A", "Level": 1, "WantedItems": ["Tool2"]}])",
              std::string(R"({"Tasks": [{"TaskID": "A1", "IsActive": true}], )") + kAccepted + "}");
    struct Case {
        const char* name;
        void (*block)(Board::ItemDataVariables&);
    };
    for (const Case& c : {Case{"webbed", [](Board::ItemDataVariables& v) { v.webbed = true; }},
                          Case{"bubbled", [](Board::ItemDataVariables& v) { v.bubble = true; }},
                          Case{"boxed", [](Board::ItemDataVariables& v) { v.boxed = true; }}}) {
        Place(3, "Tool2");
        // The flag is set on the record behind the cell after the item was placed, so matching has
        // to read the record's present state.
        c.block(RecordAt(3));
        EXPECT_FALSE(manager.CheckIfTaskComplete(Task("A1"), false)) << c.name;
        EXPECT_FALSE(manager.IsItemUsedInTask(DataAt(3))) << c.name;
        // Empties the cell, so that the next case starts with a fresh item carrying no flag from
        // this one.
        Cell(3).DestroySelf();
    }

    // The loop has left the board empty, so the only Tool2 items now are in the backpack and gift
    // box saves. Neither may count, although the same save document holds them.
    auto backpack = std::make_shared<Backpack::BackpackSave>();
    auto record = std::make_shared<Board::ItemDataVariables>();
    record->itemDataName = "Tool2";
    backpack->BackpackItems().push_back(record);
    saveController->Document().SetBackpackSave(backpack);
    auto gifts = std::make_shared<GameSave::GiftBoxSave>();
    gifts->ItemIDs().push_back("Tool2");
    saveController->Document().SetGiftBoxSave(gifts);
    EXPECT_FALSE(manager.CheckIfTaskComplete(Task("A1"), false)) << "in the backpack and the gift box";

    Place(100, "Tool2");
    EXPECT_TRUE(manager.CheckIfTaskComplete(Task("A1"), false)) << "on the second board";
}

TEST_F(TaskMatchingTest, ACostIsPaidOnlyWithEnoughCoinsWhileTheItemsAreStillCounted) {
    auto& manager =
        Tasks(R"([{"Type": "A", "Level": 1, "WantedItems": ["Tool1", "Tool2"], "CompleteCost": 100}])",
              std::string(R"({"Tasks": [{"TaskID": "A1", "IsActive": true}], )") + kAccepted + "}");
    Place(1, "Tool1");
    Place(2, "Tool2");
    // One coin short fails the task, and exactly the cost is enough. The count of items is still
    // written at 99 coins, so itemsGot reaches 2 although the check returns false.
    World().coins->coins = 99;
    EXPECT_FALSE(manager.CheckIfTaskComplete(Task("A1"), false));
    EXPECT_EQ(Task("A1")->itemsGot, 2);
    World().coins->coins = 100;
    EXPECT_TRUE(manager.CheckIfTaskComplete(Task("A1"), false));
}

// No chain is accepted in this save, so each case that completes does so for another reason: its
// chain type, the existence of a shipment record or a listing by a daily chain. Acceptance does
// not decide whether a task is active, which is why the list of active tasks has one entry in each
// case.
TEST_F(TaskMatchingTest, ATaskOfAChainNotAcceptedCompletesOnlyAsAShipmentOrADailyTask) {
    struct Case {
        const char* name;
        const char* chainType;
        bool shipmentRecord;
        bool daily;
        bool complete;
    };
    for (const Case& c :
         {Case{"story task", "Task", false, false, false}, Case{"shipment", "Shipment", false, false, true},
          Case{"with a shipment record", "Task", true, false, true},
          Case{"listed by a daily chain", "Task", false, true, true}}) {
        const std::string rows =
            std::string(R"([{"Type": "A", "Level": 1, "WantedItems": ["Tool2"], "ChainType": ")") +
            c.chainType + "\"}]";
        auto& manager = Tasks(rows.c_str(), R"({"Tasks": [{"TaskID": "A1", "IsActive": true}]})");
        if (c.shipmentRecord) {
            // An empty record is enough; nothing in it needs to be set for the task to count as a
            // shipment.
            World().shipments->records["A1"] = {};
        }
        if (c.daily) {
            World().daily->listed = {"A1"};
        }
        Place(4, "Tool2");
        EXPECT_EQ(manager.CheckIfTaskComplete(Task("A1"), false), c.complete) << c.name;
        EXPECT_EQ(manager.ActiveTasks().size(), 1U) << c.name;
    }
}

TEST_F(TaskMatchingTest, ATaskWhoseItemWasMergedAwayLeavesTheCompletableTasksBeforeANewOneJoins) {
    auto& manager = Tasks(R"([{"Type": "A", "Level": 1, "WantedItems": ["Tool2"]},
                              {"Type": "B", "Level": 1, "WantedItems": ["Tool3"]}])",
                          std::string(R"({"Tasks": [{"TaskID": "A1", "IsActive": true},
                                                    {"TaskID": "B1", "IsActive": true}], )") +
                              kAccepted + "}");
    Place(8, "Tool2");
    manager.CheckAllTasks();
    ASSERT_EQ(Completable(), (Ids{"A1"}));

    // The observers subscribe after the first refresh, so the joining of A1 is not recorded. With
    // Tool3 now on cell 8, the second refresh first removes A1 and then adds B1, so at no point
    // does an observer find both in the list. The third refresh must raise no event, which means
    // the collection is not simply cleared and refilled.
    Ids changes;
    const auto removed = manager.CompletableTasks().ObserveRemove().Subscribe(
        [&changes](const auto& change) { changes.push_back("-" + change.value->ID()); });
    const auto added = manager.CompletableTasks().ObserveAdd().Subscribe(
        [&changes](const auto& change) { changes.push_back("+" + change.value->ID()); });
    Place(8, "Tool3");
    manager.CheckAllTasks();
    EXPECT_EQ(changes, (Ids{"-A1", "+B1"}));
    manager.CheckAllTasks();
    EXPECT_EQ(changes.size(), 2U) << "an unchanged board changes nothing";
}

TEST_F(TaskMatchingTest, TheRefreshClearsTheCardsMarksAndTellsTheTutorialOnlyWhenATaskCanBeClaimed) {
    auto& manager =
        Tasks(R"([{"Type": "A", "Level": 1, "WantedItems": ["Tool2"]}])",
              std::string(R"({"Tasks": [{"TaskID": "A1", "IsActive": true}], )") + kAccepted + "}");
    auto& tutorial = Manager().GetGameObject().AddComponent<CountingTutorial>();
    // The game object owns the tutorial component, so the world gets only a pointer that does not
    // own it.
    World().tutorial = Platform::Di::NonOwning<PromptTutorial::ITutorial>(&tutorial);
    // The manager was built before this tutorial existed, so it has to be set up again to receive
    // it.
    World().SetUpManager();
    std::vector<std::string> order;
    const auto cleared = Manager().CheckMarksCleared.Subscribe([&order] { order.emplace_back("clear"); });
    const auto ticked = manager.ActivateCheckMarksEvent.Subscribe(
        [&order](const TaskData&, int32_t index) { order.push_back("tick " + std::to_string(index)); });

    // With an empty board the marks are still cleared, but no tick and no call to the tutorial
    // follow.
    manager.CheckAllTasks();
    EXPECT_EQ(tutorial.itemsGot, 0);
    EXPECT_EQ(order, (Ids{"clear"}));

    Place(20, "Tool2");
    order.clear();
    manager.CheckAllTasks();
    EXPECT_EQ(tutorial.itemsGot, 1);
    ASSERT_FALSE(order.empty());
    // Clearing has to come before the ticks, or it would wipe the marks that the same refresh has
    // just set.
    EXPECT_EQ(order.front(), "clear");
    EXPECT_EQ(order[1], "tick 0");
}

// Ship1 has started and is on its way, Ship2 has a record but has not started, and Daily1 is
// today's daily task. One Tool2 would satisfy all three, so only their state keeps Ship1 and
// Daily1 out of the list.
TEST_F(TaskMatchingTest, ShipmentsOnTheirWayAndDailyTasksStayOutOfTheClaimableCount) {
    auto& manager =
        Tasks(R"([{"Type": "Ship", "Level": 1, "WantedItems": ["Tool2"], "ChainType": "Shipment"},
                              {"Type": "Ship", "Level": 2, "WantedItems": ["Tool2"], "ChainType": "Shipment"},
                              {"Type": "Daily", "Level": 1, "WantedItems": ["Tool2"]}])",
              R"({"Tasks": [{"TaskID": "Ship1", "IsActive": true}, {"TaskID": "Ship2", "IsActive": true},
                                        {"TaskID": "Daily1", "IsActive": true}]})");
    World().shipments->records["Ship1"] = {.started = true};
    World().shipments->records["Ship2"] = {};
    World().daily->listed = {"Daily1"};
    World().daily->current = Task("Daily1");
    Place(30, "Tool2");

    // The direct check looks at the items and ignores that the shipment has left. Keeping it out
    // of the claimable tasks is the refresh's work.
    EXPECT_TRUE(manager.CheckIfTaskComplete(Task("Ship1"), false)) << "the items are there";
    manager.CheckAllTasks();
    EXPECT_EQ(Completable(), (Ids{"Ship2"}));
    EXPECT_EQ(manager.TotalCompleted(), 1);
    EXPECT_EQ(manager.TimeCompleted(), 1);
    EXPECT_EQ(manager.DailyCompleted(), 0) << "no daily chain runs";
    // The daily count changes without another CheckAllTasks, so it depends on the daily controller
    // at the moment of the call.
    World().dailyController->active = true;
    EXPECT_EQ(manager.DailyCompleted(), 1);
}

TEST_F(TaskMatchingTest, ABoardItemIsUsedByAnAcceptedTaskOrAShipmentNotYetOnItsWay) {
    auto& manager = Tasks(
        R"([{"Type": "A", "Level": 1, "WantedItems": ["Cleaning1", "Tool2"]},
                              {"Type": "C", "Level": 1, "WantedItems": ["Tool3"]},
                              {"Type": "Ship", "Level": 1, "WantedItems": ["Tool4"], "ChainType": "Shipment"}])",
        std::string(R"({"Tasks": [{"TaskID": "A1", "IsActive": true}, {"TaskID": "C1", "IsActive": true},
                                                    {"TaskID": "Ship1", "IsActive": true}], )") +
            kAccepted + "}");
    // A1 also wants Cleaning1, which is not on the board. An item counts as used when a task wants
    // it, even if that task can't be completed yet.
    auto& tool2 = Place(40, "Tool2");
    EXPECT_TRUE(manager.IsItemUsedInTask(DataAt(40)));
    EXPECT_TRUE(tool2.Presenter->IsCheckMarkActive()) << "the cell shows it";
    Place(41, "Tool3");
    EXPECT_FALSE(manager.IsItemUsedInTask(DataAt(41))) << "chain C is not accepted";
    EXPECT_FALSE(Cell(41).Presenter->IsCheckMarkActive());

    // The answer goes from false without a record to true with an unstarted one and back to false
    // once the shipment starts. This is stricter than CheckIfTaskComplete, which accepts a
    // shipment that has no record.
    Place(42, "Tool4");
    EXPECT_FALSE(manager.IsItemUsedInTask(DataAt(42))) << "a shipment without its record";
    World().shipments->records["Ship1"] = {};
    EXPECT_TRUE(manager.IsItemUsedInTask(DataAt(42)));
    World().shipments->records["Ship1"].started = true;
    EXPECT_FALSE(manager.IsItemUsedInTask(DataAt(42)));

    Cell(40).DestroySelf();
    EXPECT_FALSE(Cell(40).Presenter->IsCheckMarkActive()) << "an empty cell has no mark";
}

// An item helps if it has the type of a wanted item and a level no higher: for Tool3 that is Tool1
// and Tool3, but not Tool4. The chain is not accepted here and the item helps all the same.
// Nothing9 has no definition; it doesn't stop the search from reaching Tool3, and it is still
// listed as required, but it keeps the task from ever completing.
TEST_F(TaskMatchingTest, AnItemHelpsWhenATaskWantsItsChainAtItsLevelOrAbove) {
    auto& manager = Tasks(R"([{"Type": "A", "Level": 1, "WantedItems": ["Nothing9", "Tool3"]}])",
                          R"({"Tasks": [{"TaskID": "A1", "IsActive": true}]})");
    const auto helps = [&manager, this](const char* id) {
        return manager.DoesItemHelpInTask(*Manager().SearchDataByString(id));
    };
    EXPECT_TRUE(helps("Tool1"));
    EXPECT_TRUE(helps("Tool3"));
    EXPECT_FALSE(helps("Tool4"));
    EXPECT_FALSE(helps("Cleaning1"));
    EXPECT_EQ(manager.GetRequiredItems(), (Ids{"Nothing9", "Tool3"}));
    EXPECT_FALSE(manager.CheckIfTaskComplete(Task("A1"), false))
        << "an item without definition is never found";
}

// No task is involved; the list of requirements is passed in. Entry 0 takes cell 50, so entry 1 is
// ready only after cell 51 is filled. An index outside the list, here -1 and 2, gives false and no
// error.
TEST_F(TaskMatchingTest, ARequirementIsReadyWhenItFindsACellAfterTheEarlierOnesTookTheirs) {
    auto& manager = Tasks("[]", "");
    Place(50, "Tool2");
    const auto tool2 = Manager().SearchDataByString("Tool2");
    const std::vector<std::shared_ptr<const Data::ItemData>> required{tool2, tool2};
    EXPECT_TRUE(manager.IsItemReadyForCompletion(required, 0));
    EXPECT_FALSE(manager.IsItemReadyForCompletion(required, 1));
    EXPECT_FALSE(manager.IsItemReadyForCompletion(required, -1));
    EXPECT_FALSE(manager.IsItemReadyForCompletion(required, 2));
    Place(51, "Tool2");
    EXPECT_TRUE(manager.IsItemReadyForCompletion(required, 1));
}

// The null task is reported through the log under the argument's name. Nothing is thrown, and the
// caller gets false.
TEST_F(TaskMatchingTest, CheckingNoTaskIsAnArgumentErrorNamingIt) {
    auto& manager = Tasks("[]", "");
    EXPECT_FALSE(manager.CheckIfTaskComplete(nullptr, true));
    EXPECT_EQ(Logs().Count(LogType::Exception, "data"), 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
