#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Di/BindingBuilder.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Object.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/GameSave/GiftBoxSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/GameSave/SaveTestSupport.h"
#include "Quillmoor/Gameplay/Tasks/ITaskCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/TasksAnalyticsController.h"
#include "Quillmoor/PlayerResources/PlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/ResourceController.h"
#include "Quillmoor/PlayerResources/ResourceManager.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/ITransactionEvent.h"
#include "Quillmoor/Transaction/TransactionEventFactory.h"
#include "Support/BoardFixture.h"
#include "TaskTestSupport.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
namespace {

using Platform::Engine::LogType;
using Testing::TaskWorld;
using Ids = std::vector<std::string>;
using Json = Platform::Json::JsonValue;

// Keeps confirmed transactions in the order they arrive and does nothing else. The coins change
// through the resource controller, not here.
class RecordingTransactions final : public Transaction::ITransactionController {
public:
    void ConfirmTransaction(std::shared_ptr<const Transaction::ITransactionEvent> transactionEvent) override {
        confirmed.push_back(std::move(transactionEvent));
    }
    [[nodiscard]] Ids UserActions() const {
        Ids actions;
        for (const auto& event : confirmed) {
            actions.push_back(event->UserAction());
        }
        return actions;
    }
    std::vector<std::shared_ptr<const Transaction::ITransactionEvent>> confirmed;
};

// The scene's task manager on both real boards, paying through the real resource object and resource
// controller into the same save document, with its analytics going to a recording dispatcher.
class TaskCompletionTest : public Platform::Testing::BoardFixture {
protected:
    // The board knows Tool1 to Tool4, Cleaning1 and Cleaning2; a reward with another name counts
    // as unknown. No manager exists until a test calls Tasks().
    void SetUp() override {
        BoardFixture::SetUp();
        for (int32_t level = 1; level <= 4; ++level) {
            Define("Tool" + std::to_string(level), "Tool", level);
        }
        Define("Cleaning1", "Cleaning", 1);
        Define("Cleaning2", "Cleaning", 2);
    }
    void TearDown() override {
        Drop();
        BoardFixture::TearDown();
    }

    // The task manager over these definitions, this task progress and these coins, loaded from the save;
    // what an earlier call built and recorded is gone.
    TaskManager& Tasks(const char* rows, const std::string& taskSave, int32_t coins = 0) {
        // A test may call this several times, so the previous manager and subscriptions go first,
        // and then the recorded lists are emptied. The value of draw is not reset.
        Drop();
        transactions->confirmed.clear();
        dispatcher->Clear();
        completedEvents.clear();
        signals.clear();
        world_ = std::make_unique<TaskWorld>(rows);
        // The save is replaced before the provider, the controller and the manager are made, so
        // they start from this document. An empty taskSave becomes an empty object to keep the
        // JSON valid.
        world_->saves->save =
            GameSave::Tests::ReadSave(R"({"taskSave": )" + (taskSave.empty() ? "{}" : taskSave) +
                                      R"(, "generalSave": {"Coins": )" + std::to_string(coins) + "}}");
        provider = std::make_shared<PlayerResources::PlayerResourceProvider>(world_->saves);
        resourceController =
            std::make_shared<PlayerResources::ResourceController>(world_->saves, transactions, provider);

        resourceObject_ = Platform::Engine::GameObject::Create("Resources");
        auto& resources = resourceObject_->AddComponent<PlayerResources::ResourceManager>();
        // The board's effects are pointed at the resource object of this call, since the one from
        // an earlier call has been destroyed.
        effects->SetFlyingResources(&resources);
        resources.Setup(world_->saves, nullptr, provider, nullptr, nullptr, nullptr, world_->bus, nullptr,
                        nullptr);

        auto* object = Platform::Engine::GameObject::Create("TaskManager");
        auto& manager = object->AddComponent<TaskManager>();
        world_->manager = &manager;
        manager.Setup(world_->saves, world_->discovery, provider, world_->controller, world_->daily,
                      world_->dailyController,
                      std::make_shared<Items::ItemSettingsAggregate>(services.itemDatas), world_->level,
                      world_->bus, nullptr, world_->assets, world_->settings, world_->shipments,
                      world_->shipmentController, transactions,
                      std::make_shared<Transaction::TransactionEventFactory>(),
                      std::make_shared<TasksAnalyticsController>(dispatcher), resourceController, nullptr,
                      Platform::Di::NonOwning<Board::IItemManager>(&Manager()),
                      Platform::Di::NonOwning<PlayerResources::IResourceManager>(&resources));
        // The callback reads draw when it is called, so a test can set it after Tasks(). The count
        // is ignored, which leaves it to the test to choose an index that exists in the pool.
        manager.randomIndex = [this](int32_t /*count*/) { return draw; };
        // Progress is loaded before the two subscriptions below, so completedEvents and signals
        // hold just what the test itself sets off.
        manager.LoadFromPrefs();
        completed_ = manager.TaskCompleted().Subscribe(
            [this](const std::string& id) { completedEvents.push_back(id); });
        // Recorded apart from the completed event because the two do not always come together: a
        // retired shipment sends this signal without that event.
        signal_ = world_->bus->Subscribe<TaskCompletedSignal>([this](const TaskCompletedSignal& signal) {
            signals.emplace_back(signal.Level(), signal.TaskName());
        });
        return manager;
    }

    [[nodiscard]] TaskWorld& World() const { return *world_; }
    [[nodiscard]] std::shared_ptr<TaskData> Task(const char* id) const {
        return world_->settings->GetTaskByIdentifier(id);
    }
    [[nodiscard]] Ids ActiveIds() const { return world_->controller->GetActiveTasks(); }
    // The live save as it would be written.
    [[nodiscard]] Json Saved() const {
        return Json::parse(GameSave::SaveConverter::ToJson(*world_->saves->save));
    }
    [[nodiscard]] int32_t Coins() const { return Saved()["generalSave"].value("Coins", 0); }
    [[nodiscard]] int32_t Experience() const { return Saved()["generalSave"].value("Experience", 0); }
    // The board keeps the gift box.
    [[nodiscard]] Ids Gifts() const {
        // A save without a gift box reads as an empty list.
        const auto gifts = saveController->Document().GiftBoxSave().GetOrElse(nullptr);
        return gifts ? gifts->ItemIDs() : Ids{};
    }

    std::shared_ptr<RecordingTransactions> transactions = std::make_shared<RecordingTransactions>();
    std::shared_ptr<Quillmoor::Testing::RecordingAnalytics> dispatcher =
        std::make_shared<Quillmoor::Testing::RecordingAnalytics>();
    std::shared_ptr<PlayerResources::PlayerResourceProvider> provider;
    std::shared_ptr<PlayerResources::ResourceController> resourceController;
    // The index every looping draw returns.
    int32_t draw = 0;
    Ids completedEvents;
    std::vector<std::pair<int32_t, std::string>> signals;

private:
    // Also runs before anything is built, hence the null checks. The subscriptions go first
    // because their callbacks write into this fixture. The world goes last: it holds the pointer
    // to the manager and the objects the manager was set up with.
    void Drop() {
        completed_.Dispose();
        signal_.Dispose();
        if (world_) {
            Platform::Engine::Object::DestroyImmediate(&world_->manager->GetGameObject());
        }
        if (resourceObject_ != nullptr) {
            Platform::Engine::Object::DestroyImmediate(resourceObject_);
            resourceObject_ = nullptr;
        }
        world_.reset();
    }

    std::unique_ptr<TaskWorld> world_;
    Platform::Engine::GameObject* resourceObject_ = nullptr;
    Platform::Subscription completed_;
    Platform::Subscription signal_;
};

// A names no behaviour and so follows the default, S runs in sequence, and R draws from a pool. R1
// also unlocks X1, which changes how its own chain goes on.
constexpr const char* kChains = R"([
    {"Type": "A", "Level": 1}, {"Type": "A", "Level": 2}, {"Type": "A", "Level": 3}, {"Type": "A", "Level": 4},
    {"Type": "S", "Level": 1, "TaskBehaviour": "Sequential"}, {"Type": "S", "Level": 2, "TaskBehaviour": "Sequential"},
    {"Type": "S", "Level": 3, "TaskBehaviour": "Sequential"},
    {"Type": "R", "Level": 1, "TaskBehaviour": "RandomPool", "Unlocks": ["X1"]},
    {"Type": "R", "Level": 2, "TaskBehaviour": "RandomPool"}, {"Type": "R", "Level": 3, "TaskBehaviour": "RandomPool"},
    {"Type": "X", "Level": 1}])";

TEST_F(TaskCompletionTest, TheChainMovesOnByItsBehaviour) {
    struct Case {
        const char* name;
        const char* taskSave;
        const char* complete;
        int32_t draw;
        const char* followOn;  // "" for none
        Ids active;
    };
    // A pool leaves out the task just completed, so after R2 it holds R1 and R3, and draws 0 and 1
    // pick them in that order. R1 has unlocks and ignores the draw: index 1 of R2 and R3 would
    // have been R3, yet R2 starts. In the last case R3 is already active, so the chain gets no
    // second task.
    const Case cases[] = {
        {"default, next level", R"({"Tasks": [{"TaskID": "A3", "IsActive": true}]})", "A3", 0, "A4", {"A4"}},
        {"default, last level", R"({"Tasks": [{"TaskID": "A4", "IsActive": true}]})", "A4", 0, "", {}},
        {"sequential, back to the first",
         R"({"Tasks": [{"TaskID": "S1", "CompletionTimes": 1}, {"TaskID": "S2", "CompletionTimes": 1},
                       {"TaskID": "S3", "IsActive": true}]})",
         "S3",
         0,
         "S1",
         {"S1"}},
        {"random pool, first draw",
         R"({"Tasks": [{"TaskID": "R2", "IsActive": true}]})",
         "R2",
         0,
         "R1",
         {"R1"}},
        {"random pool, second draw",
         R"({"Tasks": [{"TaskID": "R2", "IsActive": true}]})",
         "R2",
         1,
         "R3",
         {"R3"}},
        {"looping with unlocks takes the next level",
         R"({"Tasks": [{"TaskID": "R1", "IsActive": true}]})",
         "R1",
         1,
         "R2",
         {"R2", "X1"}},
        {"looping beside another task of its chain",
         R"({"Tasks": [{"TaskID": "R3", "IsActive": true}, {"TaskID": "R2", "IsActive": true}]})",
         "R2",
         0,
         "",
         {"R3"}},
    };
    for (const Case& c : cases) {
        auto& manager = Tasks(kChains, c.taskSave);
        // Set after Tasks() and before the completion, which is when the index is asked for.
        draw = c.draw;
        const auto followOn = manager.CompleteTask(c.complete, false);
        EXPECT_EQ(followOn ? followOn->GetId() : std::string(), c.followOn) << c.name;
        EXPECT_EQ(ActiveIds(), c.active) << c.name;
        // An inactive record leaves the flag out, so the text must not contain it as true.
        EXPECT_EQ(World().Record(c.complete).find(R"("IsActive":true)"), std::string::npos) << c.name;
    }
}

TEST_F(TaskCompletionTest, ARandomPoolWithoutAnotherLevelStartsNothingAndSaysSo) {
    auto& manager = Tasks(R"([{"Type": "R", "Level": 1, "TaskBehaviour": "RandomPool"}])",
                          R"({"Tasks": [{"TaskID": "R1", "IsActive": true}]})");
    // R1 is the whole chain, and a pool never offers the task just completed, so there is nothing
    // to draw.
    EXPECT_EQ(manager.CompleteTask("R1", false), nullptr);
    EXPECT_TRUE(ActiveIds().empty());
    EXPECT_EQ(Logs().Count(LogType::Warning, "no other level"), 1);
}

TEST_F(TaskCompletionTest, ItemRewardsGoToTheGiftBoxInOrderWhileCoinsAndExperienceWaitForThePayment) {
    auto& manager = Tasks(R"([{"Type": "A", "Level": 1, "RewardCoins": 10, "RewardExperience": 5,
                               "Rewards": ["Tool1", "Tool1", "Unknown1", "Tool2"]}])",
                          R"({"Tasks": [{"TaskID": "A1", "IsActive": true}]})", 7);
    manager.CompleteTask("A1", false);
    // The last entry comes out of the box first, so the rewards come out in their order.
    EXPECT_EQ(Gifts(), (Ids{"Tool2", "Tool1", "Tool1"}));
    EXPECT_EQ(Logs().Count(LogType::Warning, "\"Unknown1\" of task \"A1\""), 1);
    EXPECT_EQ(Coins(), 7);
    EXPECT_EQ(Experience(), 0);

    // Completing the task and paying for it are separate steps. The coins stay at 7 until this
    // call and then become 7 + 10 = 17.
    const auto rewards = manager.RewardTaskResources(*Task("A1"));
    // Four item entries, the unknown one among them, plus one for the coins and one for the
    // experience.
    EXPECT_EQ(rewards.size(), 6U) << "items included";
    EXPECT_EQ(Coins(), 17);
    EXPECT_EQ(Experience(), 5);
}

TEST_F(TaskCompletionTest, ATaskStartsWhenItsLastBlockerCompletesUnlessItsChainIsBusy) {
    // B1 needs both A1 and C1, while TildaRenovates3 needs A1 alone. B2 and TildaRenovates2 have
    // no blockers and serve below to keep their chains busy.
    constexpr const char* rows = R"([
        {"Type": "A", "Level": 1}, {"Type": "C", "Level": 1},
        {"Type": "B", "Level": 1, "Blockers": ["A1", "C1"]}, {"Type": "B", "Level": 2},
        {"Type": "TildaRenovates", "Level": 2}, {"Type": "TildaRenovates", "Level": 3, "Blockers": ["A1"]}])";
    auto& manager =
        Tasks(rows, R"({"Tasks": [{"TaskID": "A1", "IsActive": true}, {"TaskID": "C1", "IsActive": true}]})");
    manager.CompleteTask("A1", false);
    EXPECT_EQ(ActiveIds(), (Ids{"C1", "TildaRenovates3"}))
        << "B1 waits for C1; the tutorial's chain had none running";
    // C1 was the last open blocker of B1, and no other task of chain B is running, so B1 starts
    // now.
    manager.CompleteTask("C1", false);
    EXPECT_EQ(ActiveIds(), (Ids{"TildaRenovates3", "B1"}));

    // C1 is already completed in this save, so completing A1 clears the last blocker of B1 and of
    // TildaRenovates3 in one go. What differs is that each of their chains has a task running.
    auto& busy =
        Tasks(rows, R"({"Tasks": [{"TaskID": "C1", "CompletionTimes": 1}, {"TaskID": "A1", "IsActive": true},
                                           {"TaskID": "B2", "IsActive": true},
                                           {"TaskID": "TildaRenovates2", "IsActive": true}]})");
    busy.CompleteTask("A1", false);
    EXPECT_EQ(ActiveIds(), (Ids{"B2", "TildaRenovates2", "TildaRenovates3"}))
        << "B1 not beside B2; the tutorial's chain starts anyway";
}

TEST_F(TaskCompletionTest, AShipmentWithItsRecordIsRetiredWithoutACompletion) {
    auto& manager = Tasks(R"([{"Type": "Ship", "Level": 1, "ChainType": "Shipment", "Rewards": ["Tool1"]},
                              {"Type": "Ship", "Level": 2, "ChainType": "Shipment"}])",
                          R"({"Tasks": [{"TaskID": "Ship1", "IsActive": true}]})");
    // The record is looked up at completion, so adding it after loading is early enough, and an
    // empty one will do.
    World().shipments->records["Ship1"] = {};
    // Ship2 is defined as the next level, but a retired shipment does not move its chain on.
    EXPECT_EQ(manager.CompleteTask("Ship1", false), nullptr);
    EXPECT_EQ(World().Record("Ship1"), R"({"TaskID":"Ship1"})") << "inactive and never counted";
    EXPECT_TRUE(completedEvents.empty());
    EXPECT_TRUE(Gifts().empty());
    EXPECT_TRUE(ActiveIds().empty()) << "no follow-on";
    EXPECT_EQ(World().shipmentController->deleted, (Ids{"Ship1"}));
    // Listeners still hear of it: the signal is sent although the completed event, the count and
    // the item reward are left out.
    EXPECT_EQ(signals, (std::vector<std::pair<int32_t, std::string>>{{1, "Ship"}}));
}

TEST_F(TaskCompletionTest, ADailyTaskMovesItsChainOnBeforeItsCompletionIsSaved) {
    auto& manager =
        Tasks(R"([{"Type": "Daily", "Level": 1}])", R"({"Tasks": [{"TaskID": "Daily1", "IsActive": true}]})");
    World().daily->listed = {"Daily1"};
    std::string recordWhenMoved;
    // Takes a copy of the saved record at the moment the daily chain is moved on, which shows the
    // order of the two steps.
    World().dailyController->onCompletePart = [this, &recordWhenMoved] {
        recordWhenMoved = World().Record("Daily1");
    };
    manager.CompleteTask("Daily1", false);
    EXPECT_EQ(World().dailyController->partsCompleted, 1);
    // Still active and without a count at that moment; the completion is written afterwards.
    EXPECT_EQ(recordWhenMoved, R"({"TaskID":"Daily1","IsActive":true})");
    EXPECT_EQ(World().Record("Daily1"), R"({"TaskID":"Daily1","CompletionTimes":1})");
    EXPECT_EQ(completedEvents, (Ids{"Daily1"}));
}

TEST_F(TaskCompletionTest, ACompletionTheBoardCannotCoverIsRefusedAndLeavesTheBoardAsItWas) {
    auto& manager =
        Tasks(R"([{"Type": "A", "Level": 1, "WantedItems": ["Tool2", "Cleaning1"], "RewardCoins": 10},
                              {"Type": "A", "Level": 2}])",
              R"({"Tasks": [{"TaskID": "A1", "IsActive": true}],
                              "TaskChains": [{"TaskChainID": "A", "IsAccepted": true}]})");
    Place(5, "Tool2");
    // Read after the item is placed, so a write caused by the placing itself is not counted
    // against the completion.
    const int boardWrites = saveController->boardWrites;

    const auto result = manager.CompleteAndGrant(Task("A1"), true);
    EXPECT_FALSE(result.Completed);
    // Tool2 is on the board and Cleaning1 is not, hence 1 of 2. The check comes before anything is
    // taken, so Tool2 stays in its cell and the board is not written.
    EXPECT_NE(result.Refusal.find("1 of its 2"), std::string::npos) << result.Refusal;
    EXPECT_EQ(IdAt(5), "Tool2");
    EXPECT_EQ(saveController->boardWrites, boardWrites);
    EXPECT_EQ(World().Record("A1"), R"({"TaskID":"A1","IsActive":true})");
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(signals.empty());
    EXPECT_EQ(Logs().Count(LogType::Warning, "Task \"A1\" not completed"), 1);

    EXPECT_EQ(manager.CompleteTask("A1", true), nullptr) << "the plain completion is guarded too";
    EXPECT_EQ(World().Record("A1"), R"({"TaskID":"A1","IsActive":true})");
}

TEST_F(TaskCompletionTest, ACostNeedsTheCoinsAndIsPaidWithItsTransaction) {
    constexpr const char* rows = R"([{"Type": "A", "Level": 1, "CompleteCost": 50}])";
    constexpr const char* save = R"({"Tasks": [{"TaskID": "A1", "IsActive": true}]})";
    // One coin short of the cost of 50. The refusal leaves the coins, the transactions and the
    // record untouched.
    auto& poor = Tasks(rows, save, 49);
    EXPECT_FALSE(poor.CompleteAndGrant(Task("A1"), false).Completed);
    EXPECT_EQ(Coins(), 49);
    EXPECT_TRUE(transactions->confirmed.empty());
    EXPECT_EQ(World().Record("A1"), R"({"TaskID":"A1","IsActive":true})");

    // Exactly the cost is enough. This call also clears the recorded transactions and restores the
    // task to active.
    auto& rich = Tasks(rows, save, 50);
    EXPECT_TRUE(rich.CompleteAndGrant(Task("A1"), false).Completed);
    EXPECT_EQ(Coins(), 0);
    // The task has no rewards, so the payment is the sole transaction.
    EXPECT_EQ(transactions->UserActions(), (Ids{"Complete Task"}));
    EXPECT_EQ(World().Record("A1"), R"({"TaskID":"A1","CompletionTimes":1})");
}

TEST_F(TaskCompletionTest, CompleteAndGrantLeavesEverythingInTheSaveBeforeAnyFrame) {
    auto& manager = Tasks(R"([{"Type": "A", "Level": 1, "WantedItems": ["Tool2"], "RewardCoins": 10,
                               "RewardExperience": 5, "Rewards": ["Tool1"]},
                              {"Type": "A", "Level": 2, "WantedItems": ["Tool3"]}])",
                          R"({"Tasks": [{"TaskID": "A1", "IsActive": true}],
                              "TaskChains": [{"TaskChainID": "A", "IsAccepted": true}]})",
                          100);
    Place(5, "Tool2");
    const int boardWrites = saveController->boardWrites;

    // No frames are run between this call and the checks, so a step put off to a later frame would
    // be missing from the save.
    const auto result = manager.CompleteAndGrant(Task("A1"), true);

    EXPECT_TRUE(result.Completed);
    // Compares pointers: the follow-on is the very object held by the settings, not an equal one.
    EXPECT_EQ(result.FollowOn.GetOrElse(nullptr), Task("A2"));
    // One entry each for Tool1, the 10 coins and the 5 experience points. The coins go from 100 to
    // 110.
    EXPECT_EQ(result.Rewards.size(), 3U);
    EXPECT_EQ(World().Record("A1"), R"({"TaskID":"A1","CompletionTimes":1})");
    EXPECT_EQ(World().Record("A2"), R"({"TaskID":"A2","IsActive":true})");
    EXPECT_EQ(Coins(), 110);
    EXPECT_EQ(Experience(), 5);
    EXPECT_EQ(Gifts(), (Ids{"Tool1"}));
    EXPECT_TRUE(Cell(5).IsEmpty());
    EXPECT_EQ(saveController->boardWrites, boardWrites + 1) << "the emptied cell is saved at once";
    Ids currencies;
    for (const auto& event : transactions->confirmed) {
        currencies.push_back(event->CurrencyType());
    }
    // The coins are confirmed before the experience; the item reward adds no transaction.
    EXPECT_EQ(currencies, (Ids{"SC", "XP"}));
}

TEST_F(TaskCompletionTest, TheCompletionIsSignalledLastAndAFailingListenerUndoesNothing) {
    auto& manager = Tasks(R"([{"Type": "TildaRenovates", "Level": 2}])",
                          R"({"Tasks": [{"TaskID": "TildaRenovates2", "IsActive": true}]})");
    std::string recordWhenSignalled;
    std::size_t eventsWhenSignalled = 0;
    // The listener notes what is already saved and sent, then throws. It thus tests both that the
    // signal comes after those steps and that a failure cannot take them back.
    const auto first = World().bus->Subscribe<TaskCompletedSignal>([&](const TaskCompletedSignal&) {
        recordWhenSignalled = World().Record("TildaRenovates2");
        eventsWhenSignalled = dispatcher->EventsOf<ITaskCompletedAnalyticsEvent>().size();
        throw std::runtime_error("listener failed");
    });
    manager.CompleteTask("TildaRenovates2", false);

    EXPECT_EQ(recordWhenSignalled, R"({"TaskID":"TildaRenovates2","CompletionTimes":1})");
    EXPECT_EQ(eventsWhenSignalled, 1U);
    // The exception is caught and logged on the way, so CompleteTask returns normally.
    EXPECT_EQ(Logs().Count(LogType::Exception, "listener failed"), 1);
    EXPECT_EQ(World().Record("TildaRenovates2"), R"({"TaskID":"TildaRenovates2","CompletionTimes":1})");

    const auto sent = dispatcher->EventsOf<ITaskCompletedAnalyticsEvent>();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0]->Level(), 2);
    EXPECT_EQ(sent[0]->TaskName(), "TildaRenovates");
    EXPECT_STREQ(sent[0]->EventName(), "task_completed");
    // Compared as parsed JSON, so the order of the keys does not matter here.
    EXPECT_EQ(sent[0]->Parameters(),
              Json::parse(R"({"task_name": "tildarenovates", "level": 2, "task_id": "tildarenovates_2"})"));
    // A JSON comparison can treat 2 and 2.0 as equal, so the integer type is checked separately.
    EXPECT_TRUE(sent[0]->Parameters()["level"].is_number_integer());
}

TEST_F(TaskCompletionTest, AnUnknownIdCompletesNothing) {
    auto& manager =
        Tasks(R"([{"Type": "A", "Level": 1}])", R"({"Tasks": [{"TaskID": "A1", "IsActive": true}]})");
    // The whole task section is compared, since a lookup that created a record for the unknown id
    // would leave A1 unchanged and go unnoticed.
    const std::string before = World().saves->SubSaveJson("taskSave");
    EXPECT_EQ(manager.CompleteTask("A9", true), nullptr);
    EXPECT_EQ(World().saves->SubSaveJson("taskSave"), before);
    EXPECT_EQ(Logs().Count(LogType::Warning, "\"A9\""), 1);
    EXPECT_TRUE(signals.empty());
}

TEST_F(TaskCompletionTest, RemovalsRetireTasksByIdPredicateAndChain) {
    auto& manager =
        Tasks(R"([{"Type": "A", "Level": 1}, {"Type": "A", "Level": 2}, {"Type": "B", "Level": 1}])",
              R"({"Tasks": [{"TaskID": "A1", "IsActive": true}, {"TaskID": "B1", "IsActive": true},
                                        {"TaskID": "Gone1", "IsActive": true}],
                              "TaskChains": [{"TaskChainID": "A", "IsAccepted": true}]})");
    // The predicate receives a task definition, so a saved record with no definition, such as
    // Gone1, cannot match it.
    const auto isChainB = [](const TaskData& task) { return task.Type() == "B"; };
    EXPECT_TRUE(manager.ContainsTask(isChainB));
    manager.DeleteAllTasks(isChainB);
    EXPECT_FALSE(manager.ContainsTask(isChainB));
    EXPECT_EQ(ActiveIds(), (Ids{"A1", "Gone1"})) << "a record without definition is left alone";

    manager.DeleteTasksOfType("A");
    EXPECT_EQ(ActiveIds(), (Ids{"Gone1"}));
    // Deleting by type also ends the chain, although the save had marked it as accepted.
    EXPECT_FALSE(manager.IsTaskChainStarted("A"));

    // Deleting by id works on the saved record and therefore reaches Gone1 as well.
    manager.DeleteTask("gone1");
    EXPECT_TRUE(ActiveIds().empty()) << "ids match ignoring case";
    // The shipment controller gets the id as the caller wrote it. It is the sole entry, so the two
    // bulk removals above did not go through that controller.
    EXPECT_EQ(World().shipmentController->deleted, (Ids{"gone1"}));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
namespace {

TEST_F(TaskCompletionTest, RewardResourcesPaysEveryResourceAndReportsTheCoinsAndTheExperience) {
    // The task is already completed in the save, and paying it out does not require it to be
    // active.
    auto& manager = Tasks(R"([{"Type": "A", "Level": 1, "RewardCoins": 50, "RewardExperience": 10,
                               "ResourceRewards": [{"Id": "CUR_Wood", "Value": 3}]}])",
                          R"({"Tasks": [{"TaskID": "A1", "CompletionTimes": 1}]})");
    const auto paying = manager.RewardResources(Task("A1"), Platform::Engine::Vector3(0, 0, 0));
    // The payment is asynchronous, so frames have to pass before its task can be expected to have
    // finished.
    RunFrames(120);
    EXPECT_TRUE(paying.IsCompletedSuccessfully());
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(Experience(), 10);
    // The key and its value are looked for as text in the saved section, which shows that the 3
    // was stored under that name.
    EXPECT_EQ(Saved()["playerResourcesSave"].dump().find("\"CUR_Wood\":3") != std::string::npos, true)
        << Saved()["playerResourcesSave"].dump();
    Ids currencies;
    for (const auto& event : transactions->confirmed) {
        currencies.push_back(event->CurrencyType());
    }
    // The wood is paid into the save without a transaction; the coins and the experience each
    // confirm one.
    EXPECT_EQ(currencies, (Ids{"SC", "XP"}));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
