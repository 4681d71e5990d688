/*
 * Drives the events controller through its schedule with a hand-set clock, manual idle points,
 * frames and pause changes, and checks what it announces and saves. Build wires the container,
 * subscribes to the three schedule signals and resolves the controller; the test then calls
 * Initialize itself, so start-up signals are recorded as well. Signals end up as text in one list,
 * and SavedEvents turns the save into a similar line, which makes order and repetition visible.
 * The doubles are handed over in Build, so a test that replaces one must do so before calling it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "EventsTestSupport.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Quillmoor/Events/EventCompleted.h"
#include "Quillmoor/Events/EventContinued.h"
#include "Quillmoor/Events/EventStarted.h"
#include "Quillmoor/Events/EventsInstaller.h"
#include "Quillmoor/Events/IEventConfig.h"
#include "Quillmoor/Events/IEventTriggerConfigAttribute.h"
#include "Quillmoor/Events/IEventsController.h"
#include "Quillmoor/Events/IEventsService.h"
#include "Quillmoor/GameSave/Events/EventsSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Support/EngineFixture.h"
#include "Support/FakeTimeController.h"

namespace Tarnwick::Quillmoor::Events {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;
using Platform::Engine::LogType;
using namespace Testing;

constexpr int64_t kNow = 1700000000;  // 2023-11-14T22:13:20
// Must stay the same instant as kNow: the table is written from the epoch value, while the clock
// and the saved times use this one.
const DateTime kNowTime(2023, 11, 14, 22, 13, 20);

// One row with a window relative to now (seconds), a level and the chains of its tasks.
std::string Row(const std::string& identifier, int64_t start, int64_t end, int level = 1,
                const std::string& chain = "") {
    // Start and end are offsets in seconds, so -60 and 600 mean a window that opened a minute ago
    // and closes in ten minutes. Without a chain the row has no Tasks section at all.
    std::string row = R"({"Identifier":")" + identifier + R"(","Trigger":{"StartEpochTime":)" +
                      std::to_string(kNow + start) + R"(,"EndEpochTime":)" + std::to_string(kNow + end) +
                      R"(,"RequiredLevel":)" + std::to_string(level) + "}";
    if (!chain.empty()) {
        row += R"(,"Tasks":{"TaskChains":[{"Identifier":")" + chain + R"("}]})";
    }
    return row + "}";
}

std::string Saved(const std::string& identifier, int64_t start, int64_t end) {
    // One entry of activeEventsV2, without the list around it. Its times can differ from the row's
    // on purpose, to see which of the two counts.
    return R"({"Identifier":")" + identifier + R"(","StartTime":")" +
           kNowTime.AddSeconds(static_cast<double>(start)).ToIsoString() + R"(","EndTime":")" +
           kNowTime.AddSeconds(static_cast<double>(end)).ToIsoString() + R"("})";
}

class EventsControllerTest : public Platform::Testing::EngineFixture {
protected:
    void TearDown() override {
        // Cancelling comes first so that waits tied to this token stop before the objects they use
        // are released. The controller is then disposed, and the container goes last.
        lifetime.Cancel();
        // The interface is not known to be disposable, hence the cast. It gives null for an empty
        // controller, so a second TearDown after a manual one does no harm.
        if (auto disposable = std::dynamic_pointer_cast<Platform::IDisposable>(controller)) {
            disposable->Dispose();
        }
        signals.clear();
        subscriptions.clear();
        controller.reset();
        container.reset();
        EngineFixture::TearDown();
    }

    // The controller over the table and a save given as the "eventsSave" text (empty: no sub-save).
    void Build(const std::string& table, const std::string& eventsSave = "") {
        // A cancelled source stays cancelled, so a test that builds a second time needs a fresh
        // one.
        lifetime = Platform::Async::CancellationTokenSource();
        clock->SetUtcNow(kNowTime);
        // With no text the save is left as it is, including whatever an earlier Build in the same
        // test put there. Tests that build twice replace the save object themselves when that
        // matters.
        if (!eventsSave.empty()) {
            const auto read = GameSave::SaveConverter::FromJson(R"({"eventsSave":)" + eventsSave + "}");
            ASSERT_TRUE(read.Ok());
            saves->save = read.Value();
        }
        container = Platform::Di::Container::Create();
        container->Install<Platform::Di::SignalBusInstaller>();
        BindScheduleDoubles(*container, table, saves, clock, level, idle, tasks, lifetime.Token());
        container->Bind<PlayerLoop::IApplicationPauseChangedEngineEventMediator>().FromInstance(pause);
        container->Install<EventsInstaller>();
        // Subscribing before the controller is resolved and initialized keeps the signals sent
        // during start-up from being missed.
        const auto bus = container->Resolve<Platform::Di::SignalBus>();
        subscriptions.push_back(
            bus->Subscribe<EventStarted>([this](const EventStarted& s) { Note("started", s); }));
        subscriptions.push_back(
            bus->Subscribe<EventContinued>([this](const EventContinued& s) { Note("continued", s); }));
        subscriptions.push_back(
            bus->Subscribe<EventCompleted>([this](const EventCompleted& s) { Note("completed", s); }));
        controller = container->Resolve<IEventsController>();
    }

    void Note(const std::string& what, const IEventScheduleSignal& signal) {
        // Each signal carries both the saved entry and the table row, and the two must belong to
        // the same event. Taking the common base type lets one method record all three signals.
        ASSERT_EQ(signal.EventSave()->Identifier(), signal.EventConfig()->Identifier());
        signals.push_back(what + " " + signal.EventSave()->Identifier());
    }

    [[nodiscard]] std::string SavedEvents() const {
        // Goes through the converter's JSON instead of the objects, so the names of the lists and
        // their order are checked as they would be written.
        const auto document = nlohmann::ordered_json::parse(GameSave::SaveConverter::ToJson(*saves->save));
        if (!document.contains("eventsSave")) {
            // A save without the section is told apart from one with two empty lists, which reads
            // "running: | ended:".
            return "none";
        }
        std::string text;
        for (const char* list : {"activeEventsV2", "pastEventsV2"}) {
            // The first letter tells activeEventsV2 from pastEventsV2, giving text such as
            // "running: Fair | ended: Old".
            text += std::string(text.empty() ? "" : " | ") + (list[0] == 'a' ? "running:" : "ended:");
            for (const auto& event : document["eventsSave"][list]) {
                text += " " + event["Identifier"].get<std::string>();
            }
        }
        return text;
    }

    std::shared_ptr<MemorySaveController> saves = std::make_shared<MemorySaveController>();
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<FakePlayerLevel> level = std::make_shared<FakePlayerLevel>();
    std::shared_ptr<ManualIdlePipeline> idle = std::make_shared<ManualIdlePipeline>();
    std::shared_ptr<FakePauseMediator> pause = std::make_shared<FakePauseMediator>();
    std::shared_ptr<FakeTasks> tasks = std::make_shared<FakeTasks>();
    Platform::Async::CancellationTokenSource lifetime;
    std::shared_ptr<Platform::Di::Container> container;
    std::shared_ptr<IEventsController> controller;
    std::vector<std::string> signals;
    std::vector<Platform::Subscription> subscriptions;
};

// The window includes its start and excludes its end: an offset of 0 starts the event in the first
// case and prevents it in the third.
TEST_F(EventsControllerTest, AnEventStartsAtTheFirstIdlePointInsideItsWindowAndNeverAtItsEnd) {
    const struct {
        const char* name;
        int64_t start;
        int64_t end;
        bool starts;
    } cases[] = {
        {"starting now", 0, 600, true}, {"running for a while", -600, 600, true},
        {"ending now", -600, 0, false}, {"wholly past", -1200, -600, false},
        {"not yet", 60, 600, false},
    };
    for (const auto& c : cases) {
        // A started event is written to the save, so a shared one would carry Fair over into the
        // next case and resume it there.
        saves = std::make_shared<MemorySaveController>();
        signals.clear();
        Build("[" + Row("Fair", c.start, c.end) + "]");
        controller->Initialize();
        EXPECT_TRUE(signals.empty()) << c.name << ": nothing starts without an idle point";
        idle->RunIdlePoint();
        EXPECT_EQ(signals, c.starts ? std::vector<std::string>{"started Fair"} : std::vector<std::string>{})
            << c.name;
        EXPECT_EQ(SavedEvents(), c.starts ? "running: Fair | ended:" : "running: | ended:") << c.name;
        // The fixture is taken down and set up by hand between cases. The last SetUp is matched by
        // the TearDown that the framework calls after the test.
        TearDown();
        SetUp();
    }
}

TEST_F(EventsControllerTest, AStartedEventIsSavedWithTheTableTimesAndEndsWhenItsTimeComes) {
    Build("[" + Row("Fair", -60, 1) + "]");
    controller->Initialize();
    idle->RunIdlePoint();
    const auto running = controller->GetActiveEvent("Fair").GetOrElse(nullptr);
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->StartTime(), kNowTime.AddSeconds(-60));
    EXPECT_EQ(running->EndTime(), kNowTime.AddSeconds(1));
    EXPECT_EQ(saves->CommandsWithoutWrite(), 0);

    // The end is one second away: after 30 frames the event still runs, after 70 in total it has
    // completed. No idle point is needed for the end, unlike the start.
    RunFrames(30);
    EXPECT_EQ(signals, std::vector<std::string>{"started Fair"});
    RunFrames(40);
    EXPECT_EQ(signals, (std::vector<std::string>{"started Fair", "completed Fair"}));
    EXPECT_EQ(SavedEvents(), "running: | ended: Fair");
    // The window is over and the event is in the ended list, so another idle point adds no signal.
    idle->RunIdlePoint();
    EXPECT_EQ(signals.size(), 2u) << "an ended event never starts again";
}

TEST_F(EventsControllerTest, APlayerBelowTheLevelGetsTheEventAtTheFirstIdlePointAfterReachingIt) {
    level->level = 4;
    Build("[" + Row("Fair", -60, 600, 5) + "]");
    controller->Initialize();
    idle->RunIdlePoint();
    EXPECT_TRUE(signals.empty());
    // Reaching the level sends no signal by itself; the controller looks at it again at the next
    // idle point. The required level is inclusive, so 5 is enough for 5.
    level->level = 5;
    EXPECT_TRUE(signals.empty());
    idle->RunIdlePoint();
    EXPECT_EQ(signals, std::vector<std::string>{"started Fair"});
}

TEST_F(EventsControllerTest, AtStartUpSavedEventsPastTheirEndCompleteAndTheOthersResume) {
    // Old ended ten seconds ago and completes during Initialize, while Fair has one second left
    // and resumes. A resumed event also gets its wait for the end, which the 70 frames below run
    // out.
    Build("[" + Row("Old", -1200, -10) + "," + Row("Fair", -60, 1) + "]",
          R"({"activeEventsV2":[)" + Saved("Old", -1200, -10) + "," + Saved("Fair", -60, 1) + "]}");
    controller->Initialize();
    EXPECT_EQ(signals, (std::vector<std::string>{"completed Old", "continued Fair"}));
    EXPECT_EQ(SavedEvents(), "running: Fair | ended: Old");
    RunFrames(70);
    EXPECT_EQ(signals.back(), "completed Fair");
    EXPECT_EQ(SavedEvents(), "running: | ended: Old Fair");
}

TEST_F(EventsControllerTest, TheTableTimesOverrideTheSavedOnesAtStartUp) {
    // Moved later: the running event goes on until the new end.
    Build("[" + Row("Fair", -60, 600) + "]", R"({"activeEventsV2":[)" + Saved("Fair", -60, -10) + "]}");
    controller->Initialize();
    EXPECT_EQ(signals, std::vector<std::string>{"continued Fair"});
    EXPECT_EQ(controller->GetActiveEvent("Fair").GetOrElse(nullptr)->EndTime(), kNowTime.AddSeconds(600));
    TearDown();
    SetUp();

    // Moved into the past: it ends at once, and the ended entry keeps the table's times.
    saves = std::make_shared<MemorySaveController>();
    signals.clear();
    Build("[" + Row("Fair", -60, -10) + "]", R"({"activeEventsV2":[)" + Saved("Fair", -60, 600) + "]}");
    controller->Initialize();
    EXPECT_EQ(signals, std::vector<std::string>{"completed Fair"});
    const auto& ended = *saves->save->EventsSave().GetOrElse(nullptr)->pastEventsV2.front();
    // The saved entry said 600 seconds ahead. Finding -10 here shows that the new times were taken
    // over before the entry moved to the ended list.
    EXPECT_EQ(ended.EndTime(), kNowTime.AddSeconds(-10));
}

TEST_F(EventsControllerTest, ResumingAfterTheEndCompletesAtOnceAndPausingDoesNothing) {
    Build("[" + Row("Fair", -60, 600) + "]");
    controller->Initialize();
    idle->RunIdlePoint();
    // The argument tells whether the game is paused, so false stands for coming back to it.
    pause->changed.Invoke(false);
    EXPECT_EQ(signals, std::vector<std::string>{"started Fair"}) << "resumed before the end";

    // Moves the clock 300 seconds past the end without running frames, as when the game was
    // asleep. The end is then noticed on resuming, not on pausing.
    clock->Advance(TimeSpan::FromSeconds(900));
    pause->changed.Invoke(true);
    EXPECT_EQ(signals, std::vector<std::string>{"started Fair"});
    pause->changed.Invoke(false);
    EXPECT_EQ(signals, (std::vector<std::string>{"started Fair", "completed Fair"}));
    RunFrames(5);
    pause->changed.Invoke(false);
    EXPECT_EQ(signals.size(), 2u) << "the wait ended with the event";
}

TEST_F(EventsControllerTest, CompletingTwiceAnnouncesTwiceAndChangesTheSaveOnce) {
    Build("[" + Row("Fair", -60, 600) + "]");
    controller->Initialize();
    idle->RunIdlePoint();
    controller->CompleteEvent("Fair");
    // The second call still finds the event among the ended ones and announces it again, so
    // whoever listens must cope with a repeated completion. An identifier that is in neither list,
    // such as Nobody, is ignored.
    controller->CompleteEvent("Fair");
    controller->CompleteEvent("Nobody");
    EXPECT_EQ(signals, (std::vector<std::string>{"started Fair", "completed Fair", "completed Fair"}));
    EXPECT_EQ(SavedEvents(), "running: | ended: Fair");
}

TEST_F(EventsControllerTest, TasksOfInactiveEventsAreRemovedUnlessARunningEventListsTheirChain) {
    // FairTask2 goes because its event is past, Later1 because its event has not begun. Keep1
    // stays since the window of Running covers now, even though no idle point has started that
    // event. Gone7 belongs to no known chain and is not touched.
    tasks->chainOfTask = {{"FairTask2", "FairTask"}, {"Keep1", "Other"}, {"Later1", "LaterTask"}};
    tasks->active = {"FairTask2", "Gone7", "Keep1", "Later1"};
    Build("[" + Row("Fair", -1200, -600, 1, "FairTask") + "," + Row("Running", -60, 600, 1, "Other") + "," +
          Row("Later", 60, 600, 1, "LaterTask") + "]");
    controller->Initialize();
    EXPECT_EQ(tasks->removed, (std::vector<std::string>{"FairTask2", "Later1"}));
    TearDown();
    SetUp();
    tasks = std::make_shared<FakeTasks>();

    tasks->chainOfTask = {{"FairTask2", "FairTask"}};
    tasks->active = {"FairTask2"};
    // Two rows share the chain. The past one alone would remove the task, but the row whose window
    // is open protects it.
    Build("[" + Row("Fair", -1200, -600, 1, "FairTask") + "," + Row("Fair2", -60, 600, 1, "FairTask") + "]");
    controller->Initialize();
    EXPECT_TRUE(tasks->removed.empty());
}

TEST_F(EventsControllerTest, WithoutATableNothingIsScheduledSavedOrAnnounced) {
    tasks->chainOfTask = {{"FairTask2", "FairTask"}};
    tasks->active = {"FairTask2"};
    Build("[]");
    controller->Initialize();
    idle->RunIdlePoint();
    pause->changed.Invoke(false);
    EXPECT_TRUE(controller->GetAllEvents().empty());
    EXPECT_TRUE(signals.empty());
    // Not even an empty section is written to the save, unlike with a table whose events are
    // merely not due.
    EXPECT_EQ(SavedEvents(), "none");
    EXPECT_TRUE(tasks->removed.empty());
}

TEST_F(EventsControllerTest, TaskKindsFollowEveryRowOfTheTableRunningOrNot) {
    // Initialize is not called here: the answer comes from the table alone, so a future event and
    // a row without a trigger both count.
    Build("[" + Row("Later", 60, 600, 1, "LaterTask") +
          R"(,{"Identifier":"NoTrigger","Tasks":{"TaskChains":[{"Identifier":"Quiet"}]}}])");
    Gameplay::Tasks::TaskData task;
    for (const char* chain : {"LaterTask", "Quiet"}) {
        // The task's type holds the identifier of its chain, which is what the controller compares
        // with the TaskChains of the rows.
        task.SetType(chain);
        EXPECT_TRUE(controller->IsTaskPartOfActiveEvents(task)) << chain;
    }
    task.SetType("Main");
    EXPECT_FALSE(controller->IsTaskPartOfActiveEvents(task));
}

TEST_F(EventsControllerTest, ARepeatedIdentifierIsScheduledFromItsFirstRowOnly) {
    Build("[" + Row("Fair", -60, 600) + "," + Row("Fair", -60, 6000) + "]");
    controller->Initialize();
    ASSERT_EQ(controller->GetAllEvents().size(), 1u);
    // The rows differ in their end, 600 against 6000 seconds, so the value shows which one was
    // kept. The repeated row is dropped with one warning.
    EXPECT_EQ(controller->GetEvent("Fair").GetOrElse(nullptr)->EndTime(), kNowTime.AddSeconds(600));
    EXPECT_EQ(Logs().Count(LogType::Warning, "\"Fair\" is configured more than once"), 1);
    idle->RunIdlePoint();
    EXPECT_EQ(signals, std::vector<std::string>{"started Fair"});
    EXPECT_EQ(controller->GetActiveEvent("Fair").GetOrElse(nullptr)->EndTime(), kNowTime.AddSeconds(600));
}

TEST_F(EventsControllerTest, TimesTheClockCannotHoldLeaveTheRowOutOfTheScheduleAndTheTaskCleanUp) {
    tasks->chainOfTask = {{"FarTask1", "FarTask"}};
    tasks->active = {"FarTask1"};
    // The start value is the first second of the year 10000, one past the last moment a DateTime
    // can hold. Such a row must not stop the others from being scheduled.
    Build(R"([{"Identifier":"Far","Trigger":{"StartEpochTime":253402300800,"EndEpochTime":1},)"
          R"("Tasks":{"TaskChains":[{"Identifier":"FarTask"}]}},)" +
          Row("Fair", -60, 600) + "]");
    controller->Initialize();
    idle->RunIdlePoint();
    EXPECT_EQ(Logs().Count(LogType::Warning, "\"Far\" lie outside the years 1 to 9999"), 1);
    ASSERT_EQ(controller->GetAllEvents().size(), 1u);
    EXPECT_EQ(signals, std::vector<std::string>{"started Fair"});
    // FarTask1 is kept: a row without a usable window is not an inactive event, so its tasks are
    // not cleaned up.
    EXPECT_TRUE(tasks->removed.empty());
    const auto trigger = controller->GetConfig("Far").GetOrElse(nullptr)->Trigger().GetOrElse(nullptr);
    // The row can still be read through GetConfig; its start comes back as an empty option instead
    // of a wrong date.
    EXPECT_FALSE(trigger->StartTime().HasValue());
}

TEST_F(EventsControllerTest, ARunningEventWhoseRowLostItsTriggerEndsAtStartUpWhileOneWithoutARowStays) {
    Build(R"([{"Identifier":"Fair"}])",
          R"({"activeEventsV2":[)" + Saved("Gone", -60, -10) + "," + Saved("Fair", -60, 600) + "]}");
    controller->Initialize();
    EXPECT_EQ(signals, std::vector<std::string>{"completed Fair"});
    EXPECT_EQ(Logs().Count(LogType::Warning, "\"Fair\" has no schedule"), 1);
    // Gone stays in the running list although its saved end has passed, because no row describes
    // it, and nothing is announced for it. Fair has a row without a trigger and is completed in
    // spite of the 600 seconds left in its saved entry.
    EXPECT_EQ(SavedEvents(), "running: Gone | ended: Fair");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Events
