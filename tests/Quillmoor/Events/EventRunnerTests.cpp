/*
 * Builds an event table and a save as JSON text, lets the fixture run the events, and checks the
 * effects on coins, items, popups, tasks, badges, cards and merge results. An event listed in the
 * save is already running when Build returns, while a new one starts with StartDueEvents; the
 * tests end events with CompleteEvent or give them a window that is already over. Effects are read
 * from recording doubles such as tasks, rewards, screens and flow, which write what they saw as
 * short strings. State seeded into those doubles has to be there before Build, because start-up
 * already acts on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventRunnerTestSupport.h"
#include "Platform/Engine/Component.h"
#include "Quillmoor/Events/EventItemMergeOutputStrategy.h"
#include "Quillmoor/Events/IEventRunner.h"
#include "Quillmoor/GameSave/Commands/General/AddCoinsCommand.h"
#include "Quillmoor/UI/Badges/ITimedBadge.h"

namespace Tarnwick::Quillmoor::Events {
namespace {

using Platform::Engine::LogType;
using namespace Testing;

// A row running from a minute ago for an hour, with the given sections (JSON members after the trigger).
std::string Event(const std::string& identifier, const std::string& sections, int64_t end = 3600) {
    // The window is written in epoch seconds around kNow, so the default row runs from kNow - 60
    // to kNow + 3600. A negative end gives a window that is already over. The identifier is pasted
    // in unescaped and must be plain text.
    std::string row = R"({"Identifier":")" + identifier + R"(","Trigger":{"StartEpochTime":)" +
                      std::to_string(kNow - 60) + R"(,"EndEpochTime":)" + std::to_string(kNow + end) +
                      R"(,"RequiredLevel":1})";
    // The sections come without a leading comma or outer braces. An empty string adds nothing,
    // since a comma with no member after it would break the JSON.
    if (!sections.empty()) {
        row += "," + sections;
    }
    return row + "}";
}

std::string Table(const std::vector<std::string>& rows) {
    std::string table = "[";
    for (const auto& row : rows) {
        // The opening bracket already counts as one character, so a size above 1 means a row has
        // been written and a comma is due.
        table += (table.size() > 1 ? "," : "") + row;
    }
    return table + "]";
}

// The events saved as running, in this order, each from a minute ago to its end (seconds from now).
std::string SavedWindows(const std::vector<std::pair<std::string, int64_t>>& running) {
    std::string list;
    for (const auto& [identifier, end] : running) {
        // Here the times are ISO strings, while the table holds epoch seconds. Both count from the
        // same instant, so an end of 3600 matches the default end of Event.
        list += std::string(list.empty() ? "" : ",") + R"({"Identifier":")" + identifier +
                R"(","StartTime":")" + kNowTime.AddSeconds(-60).ToIsoString() + R"(","EndTime":")" +
                kNowTime.AddSeconds(static_cast<double>(end)).ToIsoString() + R"("})";
    }
    // The result is a bare member without outer braces, so that a test can join it with commas
    // after boardSave, giftBoxSave or generalSave.
    return R"("eventsSave":{"activeEventsV2":[)" + list + R"(],"pastEventsV2":[]})";
}

// The events saved as running for another hour.
std::string SavedEvents(const std::vector<std::string>& running) {
    std::vector<std::pair<std::string, int64_t>> windows;
    for (const auto& identifier : running) {
        windows.emplace_back(identifier, 3600);
    }
    return SavedWindows(windows);
}

// The start list names a single task, while TaskChains and the end condition name the whole chain.
// The condition is therefore met by FairTask3, not by the FairTask1 that the event starts.
const std::string kFairTasks =
    R"("Tasks":{"StartTasks":[{"Identifier":"FairTask1"}],"TaskChains":[{"Identifier":"FairTask"}],
       "EndCondition":{"EndConditionType":1,"ConditionEntries":["FairTask"]}})";
const std::string kPopups =
    R"("Popups":{"StartPopupID":"WinterFairStart","ShowStartPopupTimer":true,"EndPopupID":"WinterFairEnd"})";
const std::string kBadge =
    R"("Badge":{"PrefabName":"Events/EventBadge","IsTimerEnabled":true,"IsSticky":false})";

class EventRunnerTest : public EventRunnerFixture {
protected:
    void SetUp() override {
        EventRunnerFixture::SetUp();
        // The lengths decide which completion is the last one: number 2 of FairTask still has a
        // follower, number 2 of GardenTask has none.
        tasks->AddChain("FairTask", 3);
        tasks->AddChain("GardenTask", 2);
    }
};

// ---- Refund

TEST_F(EventRunnerTest, TheEndBuysTheEventsItemsBackAtTheirSellPriceFromBoardBackpackAndGiftBox) {
    // The first case adds up two flowers on the board and one in the gift box: 3 x 3 = 9. The
    // backpack flower makes it 12. With Plant1 removed as well, its price of 1 turns 9 into 10.
    const struct {
        const char* what;
        const char* removed;
        const char* backpack;
        int32_t refund;
        // An emptied slot on the board or in the backpack stays in place and reads as "-", whereas
        // the gift box list simply gets shorter.
        const char* left;
    } cases[] = {
        // FairFlower1 sells for 3 and is not sellable: the flag does not matter.
        {"board and gift box", R"([{"Identifier":"FairFlower1"}])", "[]", 9,
         "board: - Plant1 - | backpack: | gifts: Plant2 Ghost1"},
        {"and the backpack", R"([{"Identifier":"FairFlower1"}])", R"([{"itemDataName":"FairFlower1"}])", 12,
         "board: - Plant1 - | backpack: - | gifts: Plant2 Ghost1"},
        {"several ids", R"([{"Identifier":"FairFlower1"},{"Identifier":"Plant1"}])", "[]", 10,
         "board: - - - | backpack: | gifts: Plant2 Ghost1"},
        // An id without a definition is taken away for nothing.
        {"unknown id", R"([{"Identifier":"Ghost1"}])", "[]", 0,
         "board: FairFlower1 Plant1 FairFlower1 | backpack: | gifts: FairFlower1 Plant2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string board =
            R"("boardSave":{"BoardItems":[{"itemDataName":"FairFlower1"},{"itemDataName":"Plant1"},)"
            R"({"itemDataName":"FairFlower1"}]},)";
        Build(
            Table({Event("Fair", kPopups + R"(,"Items":{"RemovedItems":)" + c.removed + "}")}),
            board + R"("backpackSave":{"BackpackItems":)" + std::string(c.backpack) + "}," +
                R"("giftBoxSave":{"ItemIDs":["FairFlower1","Plant2","Ghost1"]},"generalSave":{"Coins":100},)" +
                SavedEvents({"Fair"}));
        // Start-up may have run commands of its own, so the count taken here lets the check below
        // look at nothing but the commands of the completion.
        const int kinds = static_cast<int>(saves->kinds.size());
        controller->CompleteEvent("Fair");

        EXPECT_EQ(Coins(), 100 + c.refund);
        EXPECT_EQ(SavedItems(), c.left);
        const auto commands = std::vector<std::type_index>(saves->kinds.begin() + kinds, saves->kinds.end());
        // The whole refund is paid by one command, not one per item. The unknown id case expects
        // that command too, with a refund of 0.
        EXPECT_EQ(std::count(commands.begin(), commands.end(),
                             std::type_index(typeid(GameSave::General::Commands::AddCoinsCommand))),
                  1);
        // The popup text is the popup's id followed by the refund, so the player must be shown the
        // same amount that was added to the coins.
        EXPECT_EQ(screens->Popups(), std::vector<std::string>{"WinterFairEnd " + std::to_string(c.refund)});
        Discard();
    }
}

// ---- Start and resumption

TEST_F(EventRunnerTest, AStartShowsTheBlockingPopupStartsTheTasksInOrderPaysTheRewardsAndShowsTheBadge) {
    // The start tasks are deliberately not the first of each chain: FairTask2 must start as named,
    // without FairTask1 before it.
    Build(Table({Event(
        "Fair", kPopups + "," + kBadge +
                    R"(,"Tasks":{"StartTasks":[{"Identifier":"FairTask2"},{"Identifier":"GardenTask1"}],
                               "TaskChains":[{"Identifier":"FairTask"},{"Identifier":"GardenTask"}]},
                           "Rewards":{"StartRewards":[{"ItemData":"FairFlower1","ResourceAmount":1,"resourceType":1},
                                                      {"ItemData":"","ResourceAmount":10,"resourceType":5}]})")}));
    StartDueEvents();

    EXPECT_EQ(screens->Popups(), std::vector<std::string>{"WinterFairStart 0 timer"});
    // The popup is still open at this point, yet the tasks, rewards and badge checked below are
    // already in place.
    EXPECT_FALSE(screens->Popup(0).OnComplete().IsCompleted()) << "the start does not wait for the popup";
    EXPECT_EQ(tasks->started, (std::vector<std::string>{"FairTask2", "GardenTask1"}));
    EXPECT_EQ(rewards->paid, (std::vector<std::string>{"FairFlower1x1 event_start", "x10 event_start"}));
    const auto shown = badges->GetPrioritizedBadges(5);
    ASSERT_EQ(shown.size(), 1u);
    // The badge counts down to the end of the event's window, 3600 seconds from now, not from the
    // moment it was shown.
    EXPECT_EQ(shown[0]->Expiration(), kNowTime.AddSeconds(3600));
    EXPECT_FALSE(shown[0]->IsSticky());
}

// The second case sets IsSticky with the timer flag off: being sticky does not make up for the
// missing timer, and no badge appears.
TEST_F(EventRunnerTest, TheBadgeNeedsItsTimerFlagAndATemplateName) {
    const struct {
        const char* badge;
        std::size_t shown;
    } cases[] = {
        {R"("Badge":{"PrefabName":"Events/EventBadge","IsTimerEnabled":true})", 1},
        {R"("Badge":{"PrefabName":"Events/EventBadge","IsTimerEnabled":false,"IsSticky":true})", 0},
        {R"("Badge":{"IsTimerEnabled":true})", 0},
        // A template the build does not hold is reported and skipped.
        {R"("Badge":{"PrefabName":"Events/NoSuchBadge","IsTimerEnabled":true})", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.badge);
        Build(Table({Event("Fair", c.badge)}));
        StartDueEvents();
        EXPECT_EQ(badges->GetPrioritizedBadges(5).size(), c.shown);
        Discard();
    }
}

TEST_F(EventRunnerTest, AnUnknownBadgeTemplateIsReportedByName) {
    Build(Table({Event("Fair", R"("Badge":{"PrefabName":"Events/NoSuchBadge","IsTimerEnabled":true})")}));
    StartDueEvents();
    EXPECT_EQ(Logs().Count(LogType::Exception, "Events/NoSuchBadge"), 1);
    EXPECT_TRUE(badges->GetPrioritizedBadges(5).empty());
}

// One-time effects belong to the start and would be paid or shown twice if a restart repeated
// them. The hooks live in memory, so they have to be put back each time the game loads.
TEST_F(EventRunnerTest, AResumedEventShowsNoPopupStartsNoTaskPaysNothingButHooksEverything) {
    Build(Table({Event("Fair",
                       kPopups + "," + kBadge + "," + kFairTasks +
                           R"(,"Items":{"MergeOverrides":[{"ItemID":"Plant2","OutputItemID":"FairFlower1"}]},
                                   "Rewards":{"StartRewards":[{"ItemData":"","ResourceAmount":10,"resourceType":5}]})")}),
          SavedEvents({"Fair"}));

    EXPECT_TRUE(screens->shown.empty());
    EXPECT_TRUE(tasks->started.empty());
    EXPECT_TRUE(rewards->paid.empty());
    EXPECT_EQ(MergeOf("Plant2"), Tarnwick::Common::Option<std::string>("FairFlower1"));
    EXPECT_EQ(badges->GetPrioritizedBadges(5).size(), 1u);
    ASSERT_EQ(tasks->controllers.size(), 1u);
    // Finishing the chain's last task is the way to see that the end condition was hooked up
    // again: it queues one step in the completion flow.
    CompleteTask("FairTask", 3);
    EXPECT_EQ(flow->steps.size(), 1u) << "the end condition listens";
}

TEST_F(EventRunnerTest, AChainCompletedInAnEarlierEventStartsAgainWhileTheEventRuns) {
    // Both tasks count as completed before the event begins. FairTask1 must start all the same,
    // because its chain belongs to the event; GardenTask1 must not.
    tasks->completed = {"FairTask1", "GardenTask1"};
    Build(Table({Event("Fair", kFairTasks)}));
    StartDueEvents();
    EXPECT_EQ(tasks->started, std::vector<std::string>{"FairTask1"});

    tasks->StartTask("GardenTask1");
    EXPECT_EQ(tasks->started, std::vector<std::string>{"FairTask1"}) << "only the event's own chains";

    controller->CompleteEvent("Fair");
    // With the event over, its task controller is gone, and the task it had started is removed
    // with it. GardenTask1 is left alone because the event does not list its chain.
    EXPECT_TRUE(tasks->controllers.empty());
    EXPECT_EQ(tasks->removed, std::vector<std::string>{"FairTask1"});
}

// ---- Merge override

TEST_F(EventRunnerTest, TheOverrideHoldsWhileTheEventRunsAndTheFirstRunningEventWins) {
    Build(Table({Event("Fair",
                       R"("Items":{"MergeOverrides":[{"ItemID":"Plant2","OutputItemID":"FairFlower1"}]})"),
                 Event("Lights", R"("Items":{"MergeOverrides":[{"ItemID":"Plant2","OutputItemID":"Lantern1"},
                                                               {"ItemID":"Plant1","OutputItemID":"Lantern1"}]})")}),
          SavedEvents({"Lights", "Fair"}));

    EXPECT_EQ(MergeOf("Plant2"), Tarnwick::Common::Option<std::string>("Lantern1"));
    EXPECT_EQ(MergeOf("Plant1"), Tarnwick::Common::Option<std::string>("Lantern1"));
    controller->CompleteEvent("Lights");
    EXPECT_EQ(MergeOf("Plant2"), Tarnwick::Common::Option<std::string>("FairFlower1"));
    // Fair does not override Plant1, so it falls back at once to its ordinary result, while Plant2
    // passes to Fair's override and becomes ordinary only after Fair ends too.
    EXPECT_EQ(MergeOf("Plant1"), Tarnwick::Common::Option<std::string>("Plant2"));
    controller->CompleteEvent("Fair");
    EXPECT_EQ(MergeOf("Plant2"), Tarnwick::Common::Option<std::string>("Plant3"));
}

TEST_F(EventRunnerTest, TheStrategyAskedForAnItemItDoesNotOverrideLogsAndGivesNone) {
    Build(Table({Event("Fair",
                       R"("Items":{"MergeOverrides":[{"ItemID":"Plant2","OutputItemID":"FairFlower1"}]})")}),
          SavedEvents({"Fair"}));
    const auto strategy = container->Resolve<Items::IItemMergeOutputStrategyOverride>();

    EXPECT_FALSE(strategy->GetMergeOutput("Plant1").HasValue());
    EXPECT_FALSE(strategy->GetMergeOutputOrDefault("Plant1").HasValue());
    // Both calls above give no value, but together they leave a single log entry. The message
    // spells the type's full name with dots.
    EXPECT_EQ(Logs().Count(
                  LogType::Exception,
                  "Tarnwick.Quillmoor.Events.EventItemMergeOutputStrategy cannot provide output for Plant1"),
              1);
}

// ---- End condition

TEST_F(EventRunnerTest, TheLastTaskOfTheEndChainQueuesTheEndPopupWithoutRefundAndTheEventGoesOn) {
    Build(Table({Event("Fair", kPopups + "," + kFairTasks)}), SavedEvents({"Fair"}));

    CompleteTask("FairTask", 2);
    // The second completion is the last task of its own chain, which shows that being last is not
    // enough: the chain must also be named in the end condition.
    CompleteTask("GardenTask", 2);
    EXPECT_TRUE(flow->steps.empty()) << "FairTask3 follows; GardenTask is not in the condition";

    CompleteTask("FairTask", 3);
    ASSERT_EQ(flow->steps.size(), 1u);
    EXPECT_TRUE(screens->shown.empty()) << "queued behind the completion's presentation";
    (void)flow->ExecutePostFlowTasks();
    // The popup reports 0 because the event has not ended here. It is still active afterwards, and
    // the refund belongs to the actual completion.
    EXPECT_EQ(screens->Popups(), std::vector<std::string>{"WinterFairEnd 0"});
    EXPECT_TRUE(controller->GetActiveEvent("Fair").HasValue());
}

TEST_F(EventRunnerTest, AnEndPopupNamingNoTemplateDoesNotHoldUpTheCompletionFlow) {
    Build(Table({Event("Fair", R"("Popups":{"EndPopupID":"NoSuchPopup"},)" + kFairTasks)}),
          SavedEvents({"Fair"}));
    CompleteTask("FairTask", 3);
    ASSERT_EQ(flow->steps.size(), 1u);

    // The step is called directly so that its result can be inspected. A failed or never finishing
    // step would hold up whatever waits for it, so the unknown popup must end in a log entry and a
    // normal completion.
    const auto step = flow->steps[0]();
    EXPECT_TRUE(step.IsCompletedSuccessfully());
    EXPECT_TRUE(screens->shown.empty());
    EXPECT_EQ(Logs().Count(LogType::Exception, "NoSuchPopup"), 1);
}

// ---- Cards

TEST_F(EventRunnerTest, ACardTemplateIsChosenByTaskIdBeforeChainWithinAnEntryAndByEntryOrderAcrossThem) {
    for (const char* name : {"ById", "ByChain", "Later", "Task"}) {
        CardTemplate(name);
    }
    // FairTask2 matches the id in the first entry, although the second entry covers its chain.
    // FairTask1 finds no match in the first entry and takes the second. FairTask3 is caught by the
    // second entry's chain before the third entry's id is reached.
    Build(Table({Event("Fair", R"("Tasks":{"TaskChains":[{"Identifier":"FairTask"}],"TaskPrefabs":[
              {"TaskCardPrefab":"ById","TaskIdentifiers":[{"Identifier":"FairTask2"}]},
              {"TaskCardPrefab":"ByChain","TaskChainIdentifiers":["FairTask"],
               "TaskIdentifiers":[{"Identifier":"FairTask1"}]},
              {"TaskCardPrefab":"Later","TaskIdentifiers":[{"Identifier":"FairTask3"}]}]})")}),
          SavedEvents({"Fair"}));

    EXPECT_EQ(CardOf("FairTask2"), "ById") << "the first entry names it";
    EXPECT_EQ(CardOf("FairTask1"), "ByChain");
    EXPECT_EQ(CardOf("FairTask3"), "ByChain") << "an earlier entry's chain before a later entry's id";
    EXPECT_EQ(CardOf("GardenTask1"), "Task") << "not an event task";
}

// Both rows list the FairTask chain. Fair comes first but its template does not exist, so the
// search logs that and goes on to Garden.
TEST_F(EventRunnerTest, AMissingCardTemplateIsReportedAndTheNextRowsTemplateAndCountdownAreTaken) {
    auto& card = CardTemplate("GardenCard");
    auto& recorder = card.AddComponent<RecordingEventCard>();
    Build(Table({Event("Fair", R"("Tasks":{"TaskChains":[{"Identifier":"FairTask"}],
                   "TaskPrefabs":[{"TaskCardPrefab":"NoSuchCard","TaskChainIdentifiers":["FairTask"]}]})"),
                 Event("Garden", R"("Tasks":{"TaskChains":[{"Identifier":"FairTask"}],
                   "TaskPrefabs":[{"TaskCardPrefab":"GardenCard","TaskChainIdentifiers":["FairTask"]}]})",
                       7200)}),
          SavedEvents({"Fair", "Garden"}));

    EXPECT_EQ(CardOf("FairTask1"), "GardenCard");
    EXPECT_EQ(Logs().Count(LogType::Exception, "Couldn't find entry with prefabName: NoSuchCard"), 1);
    // Garden ends after 7200 seconds and Fair after 3600, so this value tells which row's end
    // reached the card. A single entry also means the countdown was set once.
    EXPECT_EQ(*recorder.ends, std::vector<Platform::DateTime>{kNowTime.AddSeconds(7200)})
        << "the countdown of the row that gave the card";
}

TEST_F(EventRunnerTest, ATaskWhoseOnlyTemplateIsMissingGetsNoCard) {
    Build(Table({Event("Fair", R"("Tasks":{"TaskChains":[{"Identifier":"FairTask"}],
                   "TaskPrefabs":[{"TaskCardPrefab":"NoSuchCard","TaskChainIdentifiers":["FairTask"]}]})")}),
          SavedEvents({"Fair"}));
    EXPECT_EQ(CardOf("FairTask1"), "none");
    EXPECT_EQ(Logs().Count(LogType::Exception, "Couldn't find entry with prefabName: NoSuchCard"), 1);
}

// ---- Badge taps

TEST_F(EventRunnerTest, ABadgeTapShowsTheStartPopupAgainOnlyWhileTheEventRuns) {
    Build(Table({Event("Fair", kPopups + "," + kBadge)}));
    StartDueEvents();
    const auto shown = badges->GetPrioritizedBadges(5);
    ASSERT_EQ(shown.size(), 1u);
    // The callback is fetched while the event runs and kept past its end, as a tap already under
    // way would do.
    const auto tap = shown[0]->BadgeClicked().GetOrElse(nullptr);
    ASSERT_TRUE(tap);

    tap();
    EXPECT_EQ(screens->Popups(),
              (std::vector<std::string>{"WinterFairStart 0 timer", "WinterFairStart 0 timer"}));
    controller->CompleteEvent("Fair");
    // The badge leaves the list when the event ends, but the callback held by the test can still
    // be called and has to check for itself that the event is running.
    EXPECT_TRUE(badges->GetPrioritizedBadges(5).empty());
    tap();
    EXPECT_EQ(screens->Popups().size(), 3u) << "start, tap, end; the late tap shows nothing";
}

// ---- Each event releases only its own hooks, once

TEST_F(EventRunnerTest, OneEventsEndLeavesTheOtherEventsCardsAndOverrides) {
    CardTemplate("FairCard");
    CardTemplate("GardenCard");
    // A task whose event has ended goes back to the default card, so that template has to exist
    // for the checks after CompleteEvent.
    CardTemplate(Gameplay::Tasks::UI::TaskCardPresenterFactory::DefaultTemplate);
    Build(Table({Event("Fair", R"("Tasks":{"TaskChains":[{"Identifier":"FairTask"}],
                                 "TaskPrefabs":[{"TaskCardPrefab":"FairCard","TaskChainIdentifiers":["FairTask"]}]},
                                 "Items":{"MergeOverrides":[{"ItemID":"Plant1","OutputItemID":"FairFlower1"}]})"),
                 Event("Garden", R"("Tasks":{"TaskChains":[{"Identifier":"GardenTask"}],
                                 "TaskPrefabs":[{"TaskCardPrefab":"GardenCard","TaskChainIdentifiers":["GardenTask"]}]},
                                 "Items":{"MergeOverrides":[{"ItemID":"Plant2","OutputItemID":"Lantern1"}]})")}),
          SavedEvents({"Fair", "Garden"}));
    EXPECT_EQ(CardOf("FairTask1"), "FairCard");
    EXPECT_EQ(CardOf("GardenTask1"), "GardenCard");

    controller->CompleteEvent("Fair");
    // Both events hook into the same card and merge lookups. Ending Fair must take out Fair's
    // entries alone; clearing the shared state would also lose Garden's card and its Plant2
    // override.
    EXPECT_EQ(CardOf("FairTask1"), "Task");
    EXPECT_EQ(CardOf("GardenTask1"), "GardenCard");
    EXPECT_EQ(MergeOf("Plant2"), Tarnwick::Common::Option<std::string>("Lantern1"));

    controller->CompleteEvent("Garden");
    EXPECT_EQ(CardOf("GardenTask1"), "Task");
}

TEST_F(EventRunnerTest,
       AnEventEndedAtStartUpLeavesTheResumedEventsOverrideAndStillRefundsAndRemovesItsTasks) {
    // Build already ends Garden, so the active tasks are set before it. FairTask1 has to survive,
    // since Garden lists just the GardenTask chain.
    tasks->active = {"FairTask1", "GardenTask2"};
    // Garden's window is over: the start-up resumes Fair and ends Garden, in the save's order.
    Build(Table({Event("Fair",
                       R"("Items":{"MergeOverrides":[{"ItemID":"Plant2","OutputItemID":"FairFlower1"}]})"),
                 Event("Garden", kPopups + R"(,"Tasks":{"TaskChains":[{"Identifier":"GardenTask"}]},
                                 "Items":{"RemovedItems":[{"Identifier":"Lantern1"}]})",
                       -10)}),
          R"("giftBoxSave":{"ItemIDs":["Lantern1","Lantern1"]},"generalSave":{"Coins":0},)" +
              SavedWindows({{"Fair", 3600}, {"Garden", -10}}));

    EXPECT_EQ(MergeOf("Plant2"), Tarnwick::Common::Option<std::string>("FairFlower1"));
    // Two Lantern1 in the gift box at 5 each make 10 coins, paid without any call to
    // CompleteEvent.
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(screens->Popups(), std::vector<std::string>{"WinterFairEnd 10"});
    EXPECT_EQ(tasks->removed, std::vector<std::string>{"GardenTask2"});
}

TEST_F(EventRunnerTest, AnEventCompletedTwiceRefundsAndShowsItsEndPopupOnce) {
    Build(Table({Event("Fair", kPopups + R"(,"Items":{"RemovedItems":[{"Identifier":"FairFlower2"}]})")}),
          R"("giftBoxSave":{"ItemIDs":["FairFlower2"]},"generalSave":{"Coins":0},)" + SavedEvents({"Fair"}));
    controller->CompleteEvent("Fair");
    const auto runner = container->ResolveId<IEventRunner>("Fair");
    ASSERT_NE(runner, nullptr);
    // This call goes straight to the runner, which still resolves under the event's identifier
    // after its end. The item is already gone by then, so the coins would stay at 6 even if the
    // work were repeated; the single popup is what proves that it was not.
    runner->HandleEventCompleted();

    EXPECT_EQ(Coins(), 6);
    EXPECT_EQ(screens->Popups(), std::vector<std::string>{"WinterFairEnd 6"});
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Events
