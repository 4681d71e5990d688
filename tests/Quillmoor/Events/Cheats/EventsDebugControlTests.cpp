/*
 * Tests the events debug control, its delayed-completion command, its view and its installer. The
 * control works on a save held in memory: SavedEvents reads the running events from it and
 * completes them through the save's own command, so a test can check both the calls and the stored
 * lists. Waiting is simulated by Pass, which runs frames and then moves the fake clock by the same
 * amount. The view is tested against a stub that counts presses, and the installer against a
 * container with the control's dependencies bound.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/Container.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Cheats/DebugSystem/IDebugControlViewTemplateProviderOf.h"
#include "Quillmoor/Cheats/FeatureDebugViewFixture.h"
#include "Quillmoor/Events/Cheats/CompleteEventsWithDelayCheatCommand.h"
#include "Quillmoor/Events/Cheats/EventsCheatsInstaller.h"
#include "Quillmoor/Events/Cheats/EventsDebugControl.h"
#include "Quillmoor/Events/Cheats/EventsDebugControlView.h"
#include "Quillmoor/Events/IEventsController.h"
#include "Quillmoor/GameSave/Commands/Events/ClearEventsCommand.h"
#include "Quillmoor/GameSave/Commands/Events/CompleteEventCommand.h"
#include "Quillmoor/GameSave/Events/EventModel.h"
#include "Quillmoor/GameSave/Events/EventsSave.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Support/FakeTimeController.h"
#include "Support/FrameHost.h"
#include "Support/MemorySaveController.h"

namespace Tarnwick::Quillmoor::Events {
namespace {

using GameSave::Events::EventSave;
using GameSave::Events::EventsSave;
using Platform::DateTime;
using Platform::TimeSpan;
using Quillmoor::Testing::MemorySaveController;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const DateTime Start(2026, 5, 4, 9, 0, 0, 0, Platform::DateTimeKind::Utc);

// The events as the save holds them: the running ones are the save's current list, completing one moves it
// to the ended ones through the save's command, in the order asked.
class SavedEvents final : public IEventsController {
public:
    explicit SavedEvents(std::shared_ptr<MemorySaveController> saves) : saves(std::move(saves)) {}

    void Initialize() override {}
    void StartEvent(std::string_view /*identifier*/) override {}
    // The identifier is noted before the save changes, so `completed` keeps the order of the calls
    // whatever the command does with the lists.
    void CompleteEvent(std::string_view identifier) override {
        completed.emplace_back(identifier);
        GameSave::General::Commands::Events::CompleteEventCommand complete{std::string(identifier)};
        saves->ModifySave(complete, true);
    }
    [[nodiscard]] std::vector<EventPtr> GetActiveEvents() const override {
        std::vector<EventPtr> running;
        // The loop runs once if there is an events sub-save and not at all otherwise, giving an
        // empty list. The result is a copy, so a caller can complete events while walking through
        // it.
        for (const auto& events : saves->Document().EventsSave()) {
            running.assign(events->activeEventsV2.begin(), events->activeEventsV2.end());
        }
        return running;
    }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IEventConfig>> GetConfig(
        std::string_view /*identifier*/) const override {
        // This and the other lookups below give empty answers; in this class just GetActiveEvents
        // reports what the save holds.
        return {};
    }
    [[nodiscard]] Tarnwick::Common::Option<EventPtr> GetActiveEvent(
        std::string_view /*identifier*/) const override {
        return {};
    }
    [[nodiscard]] bool IsTaskPartOfActiveEvents(const Gameplay::Tasks::TaskData& /*task*/) const override {
        return false;
    }
    [[nodiscard]] Tarnwick::Common::Option<EventPtr> GetEvent(
        std::string_view /*identifier*/) const override {
        return {};
    }
    [[nodiscard]] std::vector<EventPtr> GetAllEvents() const override { return {}; }

    std::shared_ptr<MemorySaveController> saves;
    std::vector<std::string> completed;
};

// The game's clock three hours east of UTC, so that a local time read in place of UTC shows.
class EastOfUtcClock final : public Tarnwick::Time::ITimeController {
public:
    explicit EastOfUtcClock(std::shared_ptr<Quillmoor::Testing::FakeTimeController> utc)
        : utc(std::move(utc)) {}
    [[nodiscard]] DateTime CurrentUtc() const override { return utc->CurrentUtc(); }
    // At Start this gives 12:00 while UTC is 09:00, so an end time reckoned from local time would
    // be three hours late and fail the comparison.
    [[nodiscard]] DateTime CurrentLocal() const override {
        return utc->CurrentUtc() + TimeSpan::FromHours(3);
    }
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> utc;
};

class EventsDebugControlTest : public ::testing::Test {
protected:
    // Must run before Run is called, since the event's times are taken from the clock.
    void SetUp() override { clock->SetUtcNow(Start); }

    // A running event that was to end an hour from now.
    void Run(const std::string& identifier) {
        // The event began an hour ago and has an hour left, so it does not reach its own end
        // within the few minutes a test lets pass.
        auto event = std::make_shared<EventSave>();
        event->SetIdentifier(identifier);
        event->SetStartTime(clock->CurrentUtc() - TimeSpan::FromHours(1));
        event->SetEndTime(clock->CurrentUtc() + TimeSpan::FromHours(1));
        Events().activeEventsV2.push_back(std::move(event));
    }
    void Ended(const std::string& identifier) {
        auto event = std::make_shared<EventSave>();
        event->SetIdentifier(identifier);
        Events().pastEventsV2.push_back(std::move(event));
    }
    // Creates the sub-save on first use, so the helpers can add events to an empty document. For
    // the same reason an empty list read through it does not prove that a sub-save existed before.
    // Tests call it anew after a command instead of keeping the reference, so a replaced sub-save
    // would also be read correctly.
    EventsSave& Events() {
        if (!saves->Document().EventsSave().HasValue()) {
            saves->Document().SetEventsSave(std::make_shared<EventsSave>());
        }
        return *saves->Document().EventsSave().GetOrElse(nullptr);
    }
    // Copies the names out in list order, so a matcher can compare them and a failure prints names
    // instead of pointers.
    static std::vector<std::string> Identifiers(const std::vector<std::shared_ptr<EventSave>>& list) {
        std::vector<std::string> identifiers;
        for (const auto& event : list) {
            identifiers.push_back(event->Identifier());
        }
        return identifiers;
    }
    // Real time passes with the frames, the game's clock with it.
    void Pass(int seconds) {
        // The frames take milliseconds, so 60 seconds become 60000. They run before the clock
        // moves, so code running in them still sees the earlier game time.
        host.RunFor(seconds * 1000.0);
        clock->Advance(TimeSpan::FromSeconds(seconds));
    }

    // The members below are built in the order written, and later ones use earlier ones: `events`
    // needs `saves`, and `control` needs `events`, `saves`, `clock` and `context`. Moving one of
    // them above what it uses would hand over an unbuilt object.
    Platform::Testing::FrameHost host{1000};
    std::shared_ptr<MemorySaveController> saves = std::make_shared<MemorySaveController>();
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<SavedEvents> events = std::make_shared<SavedEvents>(saves);
    Platform::Async::CancellationTokenSource context;
    // The control gets the clock wrapped in the eastern one, while the tests move the UTC clock
    // underneath. Its token comes from `context`, so cancelling that source ends a wait in
    // progress.
    EventsDebugControl control{events, saves, std::make_shared<EastOfUtcClock>(clock),
                               std::make_shared<Platform::Async::CancellationToken>(context.Token())};
};

TEST_F(EventsDebugControlTest, ResetCompletesTheRunningEventsInOrderThenForgetsRunningAndEnded) {
    EXPECT_EQ(control.Name(), "Events Debug");
    // An ended event is already there, so the test shows that the reset empties both lists and not
    // just the one it completes from.
    Ended("Spring");
    Run("Garden");
    Run("Harvest");
    control.ResetEvents();
    // "Spring" is absent from the calls: it had ended before, so the reset forgets it without
    // completing it again.
    EXPECT_THAT(events->completed, ElementsAre("Garden", "Harvest"));
    EXPECT_THAT(Events().activeEventsV2, IsEmpty());
    EXPECT_THAT(Events().pastEventsV2, IsEmpty());
    ASSERT_FALSE(saves->kinds.empty());
    // The clearing must be the last command. Completing moves events to the ended list, so
    // clearing earlier would leave them behind there.
    EXPECT_EQ(saves->kinds.back(), typeid(GameSave::General::Commands::Events::ClearEventsCommand));
    EXPECT_EQ(saves->CommandsWithoutWrite(), 0);
}

// With no event to complete, the clearing command must still be sent.
TEST_F(EventsDebugControlTest, ResetWithNothingRunningStillForgetsTheEndedEvents) {
    Ended("Spring");
    control.ResetEvents();
    EXPECT_THAT(events->completed, IsEmpty());
    EXPECT_THAT(Events().pastEventsV2, IsEmpty());
}

TEST_F(EventsDebugControlTest, TwoMinutesMovesTheSavedEndsAndThenCompletesWhatRunsAtThatMoment) {
    Run("Garden");
    Run("Harvest");
    control.CompleteEventInTwoMinutes();
    // The saved ends are on the UTC clock, as every saved time.
    const DateTime end = Start + TimeSpan::FromSeconds(120);
    for (const auto& event : Events().activeEventsV2) {
        EXPECT_EQ(event->EndTime(), end) << event->Identifier();
    }
    EXPECT_EQ(saves->CommandsWithoutWrite(), 0);

    // The wait lasts 120 seconds: after 60 + 59 = 119 nothing has been completed, and 2 more pass
    // the limit at 121.
    Pass(60);
    Run("Orchard");  // started during the wait
    Pass(59);
    EXPECT_THAT(events->completed, IsEmpty());
    Pass(2);
    // "Orchard" was started at 09:01 with its own end at 10:01 and is completed all the same,
    // because the list is taken when the wait is over and not when the button is pressed.
    EXPECT_THAT(events->completed, ElementsAre("Garden", "Harvest", "Orchard"));
    EXPECT_THAT(Identifiers(Events().pastEventsV2), ElementsAre("Garden", "Harvest", "Orchard"));
}

TEST_F(EventsDebugControlTest, ARestartDuringTheWaitCancelsTheCompletion) {
    Run("Garden");
    control.CompleteEventInTwoMinutes();
    Pass(30);
    // Cancelled after 30 seconds; the 200 that follow go well past the 120-second mark, so a
    // completion still pending would have shown itself.
    context.Cancel();
    Pass(200);
    EXPECT_THAT(events->completed, IsEmpty());
    EXPECT_THAT(Identifiers(Events().activeEventsV2), ElementsAre("Garden"));
}

TEST_F(EventsDebugControlTest, TwoPressesRunTwoSequencesEachCompletingWhatRunsAtItsEnd) {
    Run("Garden");
    control.CompleteEventInTwoMinutes();
    Pass(60);
    // The presses fall at 0 and 60 seconds, so the waits end at 120 and 180. A second press
    // neither restarts nor replaces the first wait.
    control.CompleteEventInTwoMinutes();
    Pass(61);
    EXPECT_THAT(events->completed, ElementsAre("Garden"));
    // Started at 121 seconds, after the first sequence has finished, so the second one completes
    // it at 180, seen at 181.
    Run("Orchard");
    Pass(60);
    EXPECT_THAT(events->completed, ElementsAre("Garden", "Orchard"));
}

TEST(CompleteEventsWithDelayCheatCommandTest, MovesTheEndOfEveryRunningEventAndLeavesTheRestAlone) {
    MemorySaveController saves;
    auto saved = std::make_shared<EventsSave>();
    for (const char* identifier : {"Garden", "Harvest"}) {
        auto event = std::make_shared<EventSave>();
        event->SetIdentifier(identifier);
        event->SetStartTime(Start - TimeSpan::FromDays(1));
        event->SetEndTime(Start + TimeSpan::FromDays(2));
        saved->activeEventsV2.push_back(event);
    }
    auto ended = std::make_shared<EventSave>();
    ended->SetIdentifier("Spring");
    ended->SetEndTime(Start - TimeSpan::FromDays(3));
    saved->pastEventsV2.push_back(ended);
    // The test keeps its own pointer to the sub-save and reads the results through it, so the
    // command has to change these objects in place.
    saves.Document().SetEventsSave(saved);

    // Ends that lay two days ahead move to 45 seconds after Start, while the start times stay as
    // they were.
    CompleteEventsWithDelayCheatCommand command(Start, 45);
    saves.ModifySave(command, true);
    for (const auto& event : saved->activeEventsV2) {
        EXPECT_EQ(event->EndTime(), Start + TimeSpan::FromSeconds(45)) << event->Identifier();
        EXPECT_EQ(event->StartTime(), Start - TimeSpan::FromDays(1)) << event->Identifier();
    }
    // The ended event keeps its end of three days before Start, since the command changes just the
    // running list.
    EXPECT_EQ(ended->EndTime(), Start - TimeSpan::FromDays(3));
}

TEST(CompleteEventsWithDelayCheatCommandTest, WithoutAnEventsSubSaveNoneIsCreated) {
    MemorySaveController saves;
    CompleteEventsWithDelayCheatCommand command(Start, 120);
    saves.ModifySave(command, true);
    // The document starts without an events sub-save, and the command must leave it that way
    // instead of adding an empty one.
    EXPECT_EQ(saves.SubSaveJson("eventsSave"), "null");
}

// The debug menu's control stub: counts the presses.
class PressedEvents final : public IEventsDebugControl {
public:
    [[nodiscard]] std::string Name() const override { return "Events Debug"; }
    void ResetEvents() override { ++resets; }
    void CompleteEventInTwoMinutes() override { ++delayed; }
    int resets = 0;
    int delayed = 0;
};

// Adds nothing to the shared fixture; the separate type gives these tests their own suite name.
class EventsDebugControlViewTest : public Cheats::Testing::FeatureDebugViewFixture {};

TEST_F(EventsDebugControlViewTest, ShowsTheTitleAndEachButtonReachesItsAction) {
    // Kept by the test as well as handed to the view, so the counters can be read after the
    // clicks.
    const auto pressed = std::make_shared<PressedEvents>();
    auto& view = Open<EventsDebugControlView>(EventsDebugControlView::TemplatePath, pressed);
    EXPECT_EQ(view.Title.Get()->GetText(), "Events Debug");
    ASSERT_TRUE(ClickPath("Canvas/EventsDebugControl(Clone)/ResetEventButton"));
    EXPECT_EQ(pressed->resets, 1);
    EXPECT_EQ(pressed->delayed, 0);
    ASSERT_TRUE(ClickPath("Canvas/EventsDebugControl(Clone)/CompleteEventsInTwoMinutesButton"));
    // Clicked twice, since a count of 2 shows that the button still responds after the first
    // press; the reset count must stay at 1.
    ASSERT_TRUE(ClickPath("Canvas/EventsDebugControl(Clone)/CompleteEventsInTwoMinutesButton"));
    EXPECT_EQ(pressed->delayed, 2);
    EXPECT_EQ(pressed->resets, 1);
}

TEST(EventsCheatsInstallerTest, BindsTheControlAndItsViewsTemplateProvider) {
    const auto container = Platform::Di::Container::Create();
    const auto saves = std::make_shared<MemorySaveController>();
    Platform::Async::CancellationTokenSource context;
    // These four bindings match the arguments the control takes in the fixture above: events,
    // save, clock and token.
    container->Bind<IEventsController>().FromInstance(std::make_shared<SavedEvents>(saves));
    container->Bind<GameSave::IGameSaveController>().FromInstance(saves);
    container->Bind<Tarnwick::Time::ITimeController>().FromInstance(
        std::make_shared<Quillmoor::Testing::FakeTimeController>());
    container->Bind<Platform::Async::CancellationToken>().FromInstance(
        std::make_shared<Platform::Async::CancellationToken>(context.Token()));
    container->Install<EventsCheatsInstaller>();

    const auto controls = container->ResolveAll<DebugSystem::IDebugControl>();
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(controls[0]->Name(), "Events Debug");
    // Both interfaces must resolve to the same object, not to two separate controls. The cast
    // brings the second pointer to the first one's type so that they can be compared.
    EXPECT_EQ(controls[0], std::dynamic_pointer_cast<DebugSystem::IDebugControl>(
                               container->Resolve<IEventsDebugControl>()));
    EXPECT_TRUE(
        container->HasBinding<DebugSystem::IDebugControlViewTemplateProviderOf<IEventsDebugControl>>());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Events
