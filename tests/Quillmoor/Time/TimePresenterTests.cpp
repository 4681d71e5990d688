/*
 * Drives the time presenters through two separate clocks and reads back what they write to
 * localization parameters or text. The game clock moves only when a test steps it, while the
 * device clock moves with each frame, so a test can tell which of them a presenter follows. A test
 * builds a view with a Make helper, gives the presenter a moment, steps a clock, runs a frame and
 * checks the output. To see whether a presenter wrote again, tests overwrite its output with a
 * marker such as "stale" and check whether the marker survives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Core/FakeDeviceClock.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/HookPhase.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Time/UI/DeadlinePresenter.h"
#include "Quillmoor/Time/UI/DigitalLocalizedTimeSpanFormatter.h"
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"
#include "Quillmoor/Time/UI/RemainingTimePresenter.h"
#include "Quillmoor/Time/UI/TimeSincePresenter.h"
#include "Support/EngineFixture.h"

namespace {

using Platform::DateTime;
using Platform::TimeSpan;
using Platform::Engine::GameObject;
using Platform::Localization::LocalizationParamsManager;
using Platform::Localization::Localize;
using namespace Tarnwick::Time::UI;

// The game's clock, standing still unless the test moves it.
class FixedClock final : public Tarnwick::Time::ITimeController {
public:
    [[nodiscard]] DateTime CurrentUtc() const override { return now; }
    DateTime now = DateTime(2024, 3, 1, 12, 0, 0, 0, Platform::DateTimeKind::Utc);
};

// A headless application whose device clock moves with its 16 ms frames.
class TimePresenterTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::DeviceClock::Set(device_);
        // The hook captures this, so its subscription is kept in tick_ and has to end before the
        // fixture does. It is added once device_ is installed as the device clock.
        tick_ = Platform::Engine::Application::AddFrameHook(Platform::Engine::HookPhase::PollEvents, [this] {
            device_->Advance(TimeSpan::FromMilliseconds(kFrameMs));
        });
    }
    void TearDown() override {
        // Unhooking comes before the base teardown, so a frame run during it could no longer move
        // device_. The device clock is set through a static call and would outlive the fixture, so
        // Reset gives it back last.
        tick_.Dispose();
        EngineFixture::TearDown();
        Platform::DeviceClock::Reset();
    }

    // Moves the game clock only and runs no frame, so a presenter that updates per frame reacts at
    // the next RunFrame. The device clock stays where it was.
    void Advance(TimeSpan span) { clock_->now = clock_->now + span; }
    // Runs frames covering at least `ms` of frame time.
    void RunForMs(int ms) { RunFrames(static_cast<int>((ms + kFrameMs - 1) / kFrameMs)); }

    // An unset parameter reads as "<unset>", so a value that was never written fails the
    // comparison with a readable message.
    static std::string Param(LocalizationParamsManager& params, std::string_view name) {
        return params.GetParameterValue(name).value_or("<unset>");
    }

    // The device starts at 9:00 and the game clock at 12:00. With three hours between them, a
    // presenter that reads the wrong clock gives a clearly different result.
    std::shared_ptr<Platform::FakeDeviceClock> device_ = std::make_shared<Platform::FakeDeviceClock>(
        DateTime(2024, 3, 1, 9, 0, 0, 0, Platform::DateTimeKind::Utc));
    std::shared_ptr<FixedClock> clock_ = std::make_shared<FixedClock>();
    Platform::Subscription tick_;
};

struct SinceView {
    LocalizationParamsManager* params;
    Localize* text;
    TimeSincePresenter* presenter;
};

SinceView MakeSinceView() {
    auto* object = GameObject::Create("Since");
    // Braced initializers run left to right, so both components the presenter refers to are added
    // before the presenter itself. The view only borrows these pointers.
    SinceView view{&object->AddComponent<LocalizationParamsManager>(), &object->AddComponent<Localize>(),
                   &object->AddComponent<TimeSincePresenter>()};
    view.presenter->TextLocalize = view.text;
    view.presenter->TextParamsManager = view.params;
    view.presenter->DaysAgo = "Ago/Days";
    view.presenter->HoursAgo = "Ago/Hours";
    view.presenter->MinutesAgo = "Ago/Minutes";
    view.presenter->SecondsAgo = "Ago/Seconds";
    view.presenter->JustNow = "Ago/JustNow";
    return view;
}

// A unit is picked once the span exceeds one of it, but seconds need more than 30: 30 s is still
// "just now" and 31 s is not.
TEST_F(TimePresenterTest, TimeSincePicksItsTermByTheLargestUnitAboveOne) {
    struct Case {
        TimeSpan ago;
        std::string term;
        std::string minutes, seconds;
    };
    // The parameters hold whole totals, not remainders. 150 minutes is 2.5 hours, so the hours
    // term is picked, yet MINUTES is 150 and SECONDS is 9000. 61 seconds gives MINUTES 1 and
    // SECONDS 61.
    const std::vector<Case> cases = {
        {TimeSpan::FromSeconds(30), "Ago/JustNow", "0", "30"},
        {TimeSpan::FromSeconds(31), "Ago/Seconds", "0", "31"},
        {TimeSpan::FromSeconds(61), "Ago/Minutes", "1", "61"},
        {TimeSpan::FromMinutes(150), "Ago/Hours", "150", "9000"},
        {TimeSpan::FromDays(3), "Ago/Days", "4320", "259200"},
    };
    const SinceView view = MakeSinceView();
    view.presenter->Init(clock_);
    for (const Case& c : cases) {
        // The same view serves all cases and the game clock stands still between them, so each
        // Setup has to make the next frame write again even though no second has passed.
        view.presenter->Setup(clock_->now - c.ago);
        RunFrame();
        EXPECT_EQ(view.text->Term(), c.term) << c.ago.TotalSeconds() << " s";
        EXPECT_EQ(Param(*view.params, "MINUTES"), c.minutes);
        EXPECT_EQ(Param(*view.params, "SECONDS"), c.seconds);
    }
    // The view still holds the last case, 3 days, which is 72 hours in total.
    EXPECT_EQ(Param(*view.params, "DAYS"), "3");
    EXPECT_EQ(Param(*view.params, "HOURS"), "72");
}

TEST_F(TimePresenterTest, TimeSinceRewritesOncePerWholeSecond) {
    const SinceView view = MakeSinceView();
    view.presenter->Init(clock_);
    view.presenter->Setup(clock_->now - TimeSpan::FromSeconds(40));
    RunFrame();
    // The marker stays until the presenter writes SECONDS again, which makes a skipped write
    // visible.
    view.params->SetParameterValue("SECONDS", "stale", false);

    // The age is now 40.9 s, still 40 whole seconds, so nothing is written.
    Advance(TimeSpan::FromMilliseconds(900));
    RunFrame();
    EXPECT_EQ(Param(*view.params, "SECONDS"), "stale");

    // The full second is reached at 41.0 s and the marker gives way to 41.
    Advance(TimeSpan::FromMilliseconds(100));
    RunFrame();
    EXPECT_EQ(Param(*view.params, "SECONDS"), "41");
}

TEST_F(TimePresenterTest, TimeSinceWithoutAClockReadsTheDevice) {
    const SinceView view = MakeSinceView();
    // Init is not called here, so the presenter has no game clock. 130 minutes is a little over 2
    // hours on the device clock; measured against the 12:00 game clock it would be over 5 hours.
    view.presenter->Setup(DateTime::UtcNow() - TimeSpan::FromMinutes(130));
    RunFrame();
    EXPECT_EQ(view.text->Term(), "Ago/Hours");
    EXPECT_EQ(Param(*view.params, "HOURS"), "2");
}

// The subscription's handler writes to reached through the address of this struct, so the view is
// held by unique_ptr and must stay in place. The subscription is declared last and therefore
// destroyed first, before the counter it writes to.
struct DeadlineView {
    LocalizationParamsManager* params;
    LocalizedDeadlinePresenter* presenter;
    int reached = 0;
    Platform::Subscription subscription;
};

std::unique_ptr<DeadlineView> MakeDeadlineView(std::shared_ptr<const Tarnwick::Time::ITimeProvider> clock) {
    auto* object = GameObject::Create("Deadline");
    auto view = std::make_unique<DeadlineView>();
    view->params = &object->AddComponent<LocalizationParamsManager>();
    auto& text = object->AddComponent<Localize>();
    view->presenter = &object->AddComponent<LocalizedDeadlinePresenter>();
    view->presenter->TimePresentationBehaviour = std::make_shared<DigitalLocalizedTimeSpanFormatter>();
    view->presenter->TimeRemainingText = &text;
    view->presenter->LocalizationParamsManager = view->params;
    view->presenter->Init(std::move(clock));
    // Subscribing happens here, before a test can call SetDeadline, because a deadline already
    // passed is reported during that very call and a later subscriber would miss it.
    view->subscription = view->presenter->DeadlineReached().Subscribe([raw = view.get()] { ++raw->reached; });
    return view;
}

TEST_F(TimePresenterTest, APassedDeadlineShowsZeroAndIsReportedInsideSetDeadlineOnce) {
    const auto view = MakeDeadlineView(clock_);
    // Five seconds past the deadline is shown as zero rather than as a negative time. The checks
    // that follow run before any frame, so both the text and the report must come from SetDeadline
    // itself.
    view->presenter->SetDeadline(clock_->now - TimeSpan::FromSeconds(5));

    EXPECT_EQ(view->reached, 1);
    EXPECT_EQ(Param(*view->params, "HH"), "00");
    EXPECT_EQ(Param(*view->params, "SS"), "00");
    // Five more frames, each a second later, must not report the same deadline again.
    for (int i = 0; i < 5; ++i) {
        Advance(TimeSpan::FromSeconds(1));
        RunFrame();
    }
    EXPECT_EQ(view->reached, 1);

    // A new deadline arms the report again.
    view->presenter->SetDeadline(clock_->now - TimeSpan::FromSeconds(1));
    EXPECT_EQ(view->reached, 2);
}

TEST_F(TimePresenterTest, ACountdownIsRewrittenAtMostEvery200MsAndReportsReachingZero) {
    const auto view = MakeDeadlineView(clock_);
    // The first text is written inside SetDeadline, without waiting for a frame.
    view->presenter->SetDeadline(clock_->now + TimeSpan::FromSeconds(10));
    EXPECT_EQ(Param(*view->params, "SS"), "10");
    view->params->SetParameterValue("SS", "stale", false);

    // 150 ms after the write is under the 200 ms limit, so the marker stays.
    Advance(TimeSpan::FromMilliseconds(150));
    RunFrame();
    EXPECT_EQ(Param(*view->params, "SS"), "stale");
    // At 210 ms the rewrite is due. 9.79 s are left, and the fraction is dropped, which gives 09.
    Advance(TimeSpan::FromMilliseconds(60));
    RunFrame();
    EXPECT_EQ(Param(*view->params, "SS"), "09");
    EXPECT_EQ(view->reached, 0);

    // The clock is now 0.21 s past the deadline: one report, and the display stops at 00.
    Advance(TimeSpan::FromSeconds(10));
    RunFrame();
    EXPECT_EQ(view->reached, 1);
    EXPECT_EQ(Param(*view->params, "SS"), "00");
}

struct RemainingView {
    GameObject* daysLabel;
    GameObject* hoursLabel;
    LocalizationParamsManager* daysParams;
    LocalizationParamsManager* hoursParams;
    RemainingTimePresenter* presenter;
};

// Each label sits on a child object of its own, because the tests expect the presenter to switch
// the two label objects on and off separately. The presenter itself is on the parent.
RemainingView MakeRemainingView() {
    auto* object = GameObject::Create("Remaining");
    RemainingView view{};
    view.daysLabel = GameObject::Create("Days", &object->GetTransform());
    view.hoursLabel = GameObject::Create("Hours", &object->GetTransform());
    view.daysParams = &view.daysLabel->AddComponent<LocalizationParamsManager>();
    view.hoursParams = &view.hoursLabel->AddComponent<LocalizationParamsManager>();
    view.presenter = &object->AddComponent<RemainingTimePresenter>();
    view.presenter->DaysLabel = &view.daysLabel->AddComponent<Platform::Ui::Text>();
    view.presenter->HoursLabel = &view.hoursLabel->AddComponent<Platform::Ui::Text>();
    view.presenter->DaysParamsManager = view.daysParams;
    view.presenter->HoursParamsManager = view.hoursParams;
    return view;
}

TEST_F(TimePresenterTest, RemainingDaysShowTheDaysLabelRefreshedHourly) {
    const RemainingView view = MakeRemainingView();
    // 2 days and 10 minutes are left, so the whole days are 2. The extra 10 minutes let the day
    // count drop to 1 before the hourly refresh is due.
    view.presenter->Setup(clock_, clock_->now + TimeSpan::FromDays(2) + TimeSpan::FromMinutes(10));
    RunFrame();
    EXPECT_TRUE(view.daysLabel->ActiveSelf());
    EXPECT_FALSE(view.hoursLabel->ActiveSelf());
    EXPECT_EQ(Param(*view.daysParams, "NUMBER"), "2");

    Advance(TimeSpan::FromMinutes(59));  // 1 d 23 h 11 min left, but not an hour since the last write
    RunFrame();
    EXPECT_EQ(Param(*view.daysParams, "NUMBER"), "2");
    // A full hour has passed since the write. 1 d 23 h 10 min are left, so the label drops to 1.
    Advance(TimeSpan::FromMinutes(1));
    RunFrame();
    EXPECT_EQ(Param(*view.daysParams, "NUMBER"), "1");
}

TEST_F(TimePresenterTest, RemainingHoursShowTheHoursLabelRefreshedEachSecond) {
    const RemainingView view = MakeRemainingView();
    view.presenter->Setup(
        clock_, clock_->now + TimeSpan::FromHours(3) + TimeSpan::FromMinutes(4) + TimeSpan::FromSeconds(5));
    RunFrame();
    EXPECT_FALSE(view.daysLabel->ActiveSelf());
    EXPECT_TRUE(view.hoursLabel->ActiveSelf());
    EXPECT_EQ(Param(*view.hoursParams, "HH"), "03");
    EXPECT_EQ(Param(*view.hoursParams, "MM"), "04");
    EXPECT_EQ(Param(*view.hoursParams, "SS"), "05");

    // 4.1 s remain in the seconds place, yet 05 stays: the refresh waits for a full second since
    // the last write instead of following the shown digit.
    Advance(TimeSpan::FromMilliseconds(900));
    RunFrame();
    EXPECT_EQ(Param(*view.hoursParams, "SS"), "05");
    Advance(TimeSpan::FromMilliseconds(100));
    RunFrame();
    EXPECT_EQ(Param(*view.hoursParams, "SS"), "04");
}

// Unlike the localized deadline, this form does not stop at zero. Five seconds after the end, the
// sign appears on the seconds alone: 00, 00 and -05.
TEST_F(TimePresenterTest, AfterTheEndTheHoursFormGoesNegative) {
    const RemainingView view = MakeRemainingView();
    view.presenter->Setup(clock_, clock_->now - TimeSpan::FromSeconds(5));
    RunFrame();
    EXPECT_TRUE(view.hoursLabel->ActiveSelf());
    EXPECT_EQ(Param(*view.hoursParams, "HH"), "00");
    EXPECT_EQ(Param(*view.hoursParams, "MM"), "00");
    EXPECT_EQ(Param(*view.hoursParams, "SS"), "-05");
}

// The digital flag picks between a form like "10:00" and one with unit letters in a smaller size.
// No clock is passed in, and the returned reference belongs to the created object.
DeadlinePresenter& MakeDeadlinePresenter(bool digital) {
    auto* object = GameObject::Create("OldDeadline");
    auto& text = object->AddComponent<Platform::Ui::Text>();
    auto& presenter = object->AddComponent<DeadlinePresenter>();
    presenter.Target = &text;
    presenter.UseDigital = digital;
    return presenter;
}

TEST_F(TimePresenterTest, TheOlderDeadlineFollowsTheDeviceClockEverySecond) {
    clock_->now = DateTime::UtcNow() + TimeSpan::FromDays(1);  // the game's clock is ignored here
    DeadlinePresenter& presenter = MakeDeadlinePresenter(true);
    presenter.SetDeadline(TimeSpan::FromMinutes(10));
    EXPECT_EQ(presenter.Target->GetText(), "10:00");

    presenter.Target->SetText("stale");
    // With 16 ms frames this is 57 frames or 912 ms, short of the one-second refresh.
    RunForMs(900);
    EXPECT_EQ(presenter.Target->GetText(), "stale");
    // 13 more frames bring the total to 1120 ms. 598.88 s are left, shown without the fraction as
    // 09:58.
    RunForMs(200);
    EXPECT_EQ(presenter.Target->GetText(), "09:58");

    // Pausing stops the writes, not the countdown, since the deadline itself stays put.
    presenter.Pause();
    presenter.Target->SetText("paused");
    RunForMs(3000);
    EXPECT_EQ(presenter.Target->GetText(), "paused");

    // Resume writes at once, without a frame. The 188 paused frames took 3.008 s, so 4.128 s have
    // passed since the start and 595.87 s are left, shown as 09:55.
    presenter.Resume();
    EXPECT_EQ(presenter.Target->GetText(), "09:55");
}

TEST_F(TimePresenterTest, TheOlderDeadlineStopsWhileInactive) {
    DeadlinePresenter& presenter = MakeDeadlinePresenter(false);
    presenter.SetDeadline(TimeSpan::FromSeconds(90));
    EXPECT_EQ(presenter.Target->GetText(), "1<size=75%>m</size> 30<size=75%>s</size>");

    // With the object inactive, two seconds of frames pass the refresh interval without a write,
    // so the marker must survive.
    presenter.GetGameObject().SetActive(false);
    presenter.Target->SetText("hidden");
    RunForMs(2000);
    EXPECT_EQ(presenter.Target->GetText(), "hidden");
}

TEST_F(TimePresenterTest, AnUnzonedDeadlineCountsAsLocalTime) {
    device_->SetLocalOffset(TimeSpan::FromHours(2));
    DeadlinePresenter& presenter = MakeDeadlinePresenter(true);
    // A wall clock two hours ahead of UTC, plus 30 minutes. If the offset were not taken off
    // again, the presenter would report 2 h 30 min.
    const DateTime localWallClock = DateTime::UtcNow() + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(30);

    presenter.SetDeadline(localWallClock.SpecifyKind(Platform::DateTimeKind::Unspecified));
    EXPECT_EQ(presenter.GetTimeUntilDeadline(), TimeSpan::FromMinutes(30));

    // A moment already marked as UTC is used as it stands, without the two-hour offset.
    presenter.SetDeadline(DateTime::UtcNow().AddMinutes(30));
    EXPECT_EQ(presenter.GetTimeUntilDeadline(), TimeSpan::FromMinutes(30));
}

}  // namespace
