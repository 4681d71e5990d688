/*
 * Runs the session bookkeeping against an in-memory save, a fake clock and recorded analytics, to
 * check session counts, retention days and daily playtime. A test seeds the save through the
 * game's own commands, calls Initialize, then drives frames or focus changes and reads back both
 * the save and the sent events. Seeding comes before Initialize because that is where the stored
 * values are judged. The fixture's fakes are shared with the object under test, so a test that
 * swaps one must build a new ApplicationSessionInfo around it.
 */
#include "Quillmoor/Root/ApplicationSessionInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/Analytics/IDailyPlaytimeAnalyticsEvent.h"
#include "Quillmoor/Analytics/IRetentionAnalyticsEvent.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/IncreaseSessionCountCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/SetDailySessionLength.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/SetDailySessionStartTime.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/SetFirstSessionStartTime.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/SetReportedRetentionDay.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerMetadataSave.h"
#include "Quillmoor/PlayerLoop/IFocusChangedEngineEventMediator.h"
#include "Quillmoor/Root/ApplicationAnalyticsController.h"
#include "Support/FakeTimeController.h"
#include "Support/FrameHost.h"
#include "Support/MemorySaveController.h"
#include "Support/RecordingAnalytics.h"

namespace {

namespace Commands = Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata;
using Platform::DateTime;
using Platform::TimeSpan;
using Tarnwick::Quillmoor::ApplicationAnalyticsController;
using Tarnwick::Quillmoor::ApplicationSessionInfo;
using Tarnwick::Quillmoor::IDailyPlaytimeAnalyticsEvent;
using Tarnwick::Quillmoor::IRetentionAnalyticsEvent;
using AnalyticsController = Tarnwick::Quillmoor::Testing::RecordingAnalytics;
using Tarnwick::Quillmoor::Testing::FakeTimeController;
using Tarnwick::Quillmoor::Testing::MemorySaveController;

// The event is a public member, so a test raises a focus change itself with changed.Invoke.
class FakeFocus final : public Tarnwick::Quillmoor::PlayerLoop::IFocusChangedEngineEventMediator {
public:
    [[nodiscard]] Platform::Event<bool>& OnFocusChanged() override { return changed; }
    Platform::Event<bool> changed;
};

// Ten frames a second: a minute of play is 600 frames.
class SessionInfoTest : public ::testing::Test {
protected:
    static constexpr double kFrameMs = 100;

    // Disposes whichever instance info_ holds at the end. The looping tests have already disposed
    // their last one, so Dispose must accept a second call.
    void TearDown() override { info_->Dispose(); }

    // Reads the same clock that the object under test was given, so expected times can be compared
    // exactly.
    [[nodiscard]] DateTime Now() const { return clock_->CurrentUtc(); }

    // A save from earlier sessions.
    void Saved(Tarnwick::Quillmoor::GameSave::IGameSaveCommand&& command) { command.Execute(*save_->save); }

    // Returns null when the save has no metadata yet, as may be the case before Initialize or a
    // seeding command. Callers that dereference it rely on one of those having run.
    [[nodiscard]] std::shared_ptr<const Tarnwick::Quillmoor::GameSave::IReadOnlyPlayerMetadataSave> Metadata()
        const {
        return save_->GetReadOnlySave()->PlayerMetadataSave().GetOrElse(nullptr);
    }
    // Lists the days in the order they were sent, so an unexpected or repeated report shows up as
    // an extra element.
    [[nodiscard]] std::vector<int> RetentionDays() const {
        std::vector<int> days;
        for (const auto& event : analytics_->EventsOf<IRetentionAnalyticsEvent>()) {
            days.push_back(event->Day());
        }
        return days;
    }
    [[nodiscard]] std::vector<int> PlaytimeMinutes() const {
        std::vector<int> minutes;
        for (const auto& event : analytics_->EventsOf<IDailyPlaytimeAnalyticsEvent>()) {
            minutes.push_back(event->Minutes());
        }
        return minutes;
    }
    // Frames run until a play-time event arrives; the frame time it took.
    TimeSpan PlayUntilPlaytimeEvent(TimeSpan limit) {
        // Counting from the present size lets the helper be used after earlier events. When the
        // limit passes without an event it still returns the elapsed time, so callers must also
        // check PlaytimeMinutes().
        const auto before = PlaytimeMinutes().size();
        const auto start = Now();
        while (PlaytimeMinutes().size() == before && Now() - start < limit) {
            host_.RunFrame();
        }
        return Now() - start;
    }

    // Members are built in declaration order. The last one, info_, takes the save, clock,
    // analytics and focus above it, so it has to stay below them.
    Platform::Testing::FrameHost host_{kFrameMs};
    std::shared_ptr<MemorySaveController> save_ = std::make_shared<MemorySaveController>();
    std::shared_ptr<FakeTimeController> clock_ = std::make_shared<FakeTimeController>();
    std::shared_ptr<AnalyticsController> analytics_ = std::make_shared<AnalyticsController>();
    std::shared_ptr<FakeFocus> focus_ = std::make_shared<FakeFocus>();
    std::shared_ptr<ApplicationSessionInfo> info_ = std::make_shared<ApplicationSessionInfo>(
        save_, clock_, std::make_shared<ApplicationAnalyticsController>(analytics_), focus_,
        std::make_shared<Platform::Async::CancellationToken>());
};

TEST_F(SessionInfoTest, TheFirstRunCountsOneSessionStoresItsStartAndReportsNothing) {
    // Taken before Initialize and compared exactly afterwards. That works because no frame runs in
    // this test to move the clock.
    const auto start = Now();
    info_->Initialize();

    ASSERT_NE(Metadata(), nullptr);
    EXPECT_EQ(Metadata()->SessionCount(), 1);
    EXPECT_TRUE(info_->IsFirstSession());
    EXPECT_EQ(info_->GetFirstSessionStartTime(), Tarnwick::Common::Option<DateTime>(start));
    // The first day is day 0, which is not a day to report, so neither an event nor a stored day
    // may result.
    EXPECT_EQ(info_->GetRetentionDays(), 0);
    EXPECT_TRUE(analytics_->Events().empty());
    EXPECT_EQ(Metadata()->DailySessionLength(), Tarnwick::Common::Option<TimeSpan>(TimeSpan::Zero()));
    EXPECT_EQ(Metadata()->DailySessionStartTime(), Tarnwick::Common::Option<DateTime>(start));
    EXPECT_EQ(Metadata()->ReportedRetentionDay(), 0);
}

// A start is reported when its whole days since the first session are a retention day not yet
// reported. For example, 30 hours is day 1 and is sent if 0 is stored, but not if 1 is stored. Day
// 5 sends nothing, and day 8 with 3 stored does not make up for the missed days in between.
TEST_F(SessionInfoTest, ARetentionDayIsReportedOnlyOnTheStartThatFallsOnItAndOnlyOnce) {
    struct Case {
        TimeSpan sinceFirst;
        int reported;
        std::vector<int> sent;
        int stored;
    };
    const std::vector<Case> cases{
        {TimeSpan::FromDays(3) + TimeSpan::FromHours(2), 1, {3}, 3},
        {TimeSpan::FromDays(5), 3, {}, 3},
        {TimeSpan::FromHours(30), 0, {1}, 1},
        {TimeSpan::FromHours(30), 1, {}, 1},
        {TimeSpan::FromDays(2), 1, {}, 1},
        {TimeSpan::FromDays(8), 3, {}, 3},
        {TimeSpan::FromDays(14), 3, {14}, 14},
    };
    for (const auto& c : cases) {
        // A fresh save and recorder per case keep one case's stored day and events out of the
        // next.
        save_ = std::make_shared<MemorySaveController>();
        analytics_ = std::make_shared<AnalyticsController>();
        info_ = std::make_shared<ApplicationSessionInfo>(
            save_, clock_, std::make_shared<ApplicationAnalyticsController>(analytics_), focus_,
            std::make_shared<Platform::Async::CancellationToken>());
        // Two counted sessions before Initialize make this start a later one. With none it would
        // be a first session, which stores its own start time.
        Saved(Commands::IncreaseSessionCountCommand());
        Saved(Commands::IncreaseSessionCountCommand());
        Saved(Commands::SetFirstSessionStartTime(Now() - c.sinceFirst));
        Saved(Commands::SetReportedRetentionDay(c.reported));

        info_->Initialize();

        EXPECT_EQ(RetentionDays(), c.sent) << c.sinceFirst.TotalHours() << " h, reported " << c.reported;
        // The stored day moves only along with a sent event: 3 stays 3 after the start on day 8,
        // and becomes 14 after the one on day 14.
        EXPECT_EQ(Metadata()->ReportedRetentionDay(), c.stored) << c.sinceFirst.TotalHours() << " h";
        EXPECT_FALSE(info_->IsFirstSession());
        info_->Dispose();
    }
}

// Three earlier sessions are counted but no first start is stored, so there is nothing to measure
// the seven days from. The start must neither invent a date nor report a day.
TEST_F(SessionInfoTest, WithoutAFirstSessionStartAnOlderSaveNeverReportsRetention) {
    for (int i = 0; i < 3; ++i) {
        Saved(Commands::IncreaseSessionCountCommand());
    }
    clock_->Advance(TimeSpan::FromDays(7));
    info_->Initialize();
    EXPECT_LE(info_->GetRetentionDays(), 0);
    EXPECT_TRUE(RetentionDays().empty());
    EXPECT_FALSE(info_->GetFirstSessionStartTime().HasValue()) << "only a first session stores its start";
}

// The window began two hours ago with 25 minutes played, so it continues and the next threshold is
// 30. Thresholds already passed, such as 10, must not be sent again.
TEST_F(SessionInfoTest, AContinuedWindowWatchesOnlyTheThresholdsAboveItsLengthAndReportsWithinOnePoll) {
    Saved(Commands::SetDailySessionStartTime(Now() - TimeSpan::FromHours(2)));
    Saved(Commands::SetDailySessionLength(TimeSpan::FromMinutes(25)));
    info_->Initialize();

    // Five minutes of play are missing, so a limit of ten leaves room for the poll and still ends
    // the loop if no event comes.
    const auto waited = PlayUntilPlaytimeEvent(TimeSpan::FromMinutes(10));

    EXPECT_EQ(PlaytimeMinutes(), (std::vector<int>{30}));
    EXPECT_GE(waited, TimeSpan::FromMinutes(5));
    // The length is looked at once per poll, so the event may come up to one poll interval after
    // the threshold is crossed.
    EXPECT_LE(waited, TimeSpan::FromMinutes(5) +
                          TimeSpan::FromMilliseconds(ApplicationSessionInfo::kReportingPollMs));
    // Another 40 minutes takes the total to about 70, and the list must still hold just the 30.
    host_.RunFor(TimeSpan::FromMinutes(40).TotalMilliseconds());
    EXPECT_EQ(PlaytimeMinutes(), (std::vector<int>{30})) << "the flow ends after its last threshold";
}

// The limit is strict: an age of 24 hours and one second resets the window, while exactly 24 hours
// keeps its start and its 12 minutes.
TEST_F(SessionInfoTest, AWindowOlderThanADayStartsAgainAtZeroAndOneExactlyADayOldContinues) {
    struct Case {
        TimeSpan age;
        bool restarts;
    };
    for (const Case c : {Case{TimeSpan::FromHours(24) + TimeSpan::FromSeconds(1), true},
                         Case{TimeSpan::FromHours(24), false}}) {
        save_ = std::make_shared<MemorySaveController>();
        info_ = std::make_shared<ApplicationSessionInfo>(
            save_, clock_, std::make_shared<ApplicationAnalyticsController>(analytics_), focus_,
            std::make_shared<Platform::Async::CancellationToken>());
        const auto windowStart = Now() - c.age;
        Saved(Commands::SetDailySessionStartTime(windowStart));
        Saved(Commands::SetDailySessionLength(TimeSpan::FromMinutes(12)));

        info_->Initialize();

        // MaxValue matches neither expected length, so a missing value fails the check instead of
        // passing for zero.
        const auto length = Metadata()->DailySessionLength().GetOrElse(TimeSpan::MaxValue());
        const auto start = Metadata()->DailySessionStartTime().GetOrElse(DateTime());
        if (c.restarts) {
            EXPECT_EQ(length, TimeSpan::Zero());
            EXPECT_EQ(start, Now());
        } else {
            EXPECT_EQ(length, TimeSpan::FromMinutes(12));
            EXPECT_EQ(start, windowStart);
        }
        info_->Dispose();
    }
}

TEST_F(SessionInfoTest, TimeWithoutFocusIsNotCountedAndTheNextFlowReportsAtItsFirstPoll) {
    info_->Initialize();
    // At 9:55 the player is five seconds short of the 10-minute threshold, so nothing has been
    // sent when focus goes.
    host_.RunFor((TimeSpan::FromMinutes(9) + TimeSpan::FromSeconds(55)).TotalMilliseconds());
    // Writes are compared as a difference, since the session has already caused some of its own.
    const int requestsBefore = save_->Writes();
    focus_->changed.Invoke(false);
    EXPECT_FALSE(info_->IsReporting());
    EXPECT_EQ(save_->Writes(), requestsBefore + 1) << "losing focus asks for a write";

    clock_->Advance(TimeSpan::FromHours(1));  // in the background, no frames
    focus_->changed.Invoke(true);
    EXPECT_TRUE(info_->IsReporting());
    const auto waited = PlayUntilPlaytimeEvent(TimeSpan::FromMinutes(1));

    EXPECT_EQ(PlaytimeMinutes(), (std::vector<int>{10}));
    // The extra frame allows for the poll falling between two frames.
    EXPECT_LE(waited, TimeSpan::FromMilliseconds(ApplicationSessionInfo::kReportingPollMs + kFrameMs));
    // About ten minutes were played in focus. Had the hour in the background been counted, the
    // length would be near 70 minutes.
    EXPECT_LT(info_->GetDailySessionLength(), TimeSpan::FromMinutes(11));
}

}  // namespace
