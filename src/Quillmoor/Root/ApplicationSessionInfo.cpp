/*
 * Tracks session starts and focused play time, keeps the figures in the player metadata through
 * save commands, and passes milestones to the analytics controller. Initialize stamps the start,
 * raises the count, checks retention, opens or continues the daily window and begins a polling
 * coroutine. Losing focus stores the time so far and cancels the coroutine; regaining it starts a
 * new one. The measuring methods share one mark, sessionLengthRecordedTime_, from which the next
 * stretch of time is counted.
 */
#include "Quillmoor/Root/ApplicationSessionInfo.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/IncreaseSessionCountCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/SetDailySessionLength.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/SetDailySessionStartTime.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/SetFirstSessionStartTime.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/SetReportedRetentionDay.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerMetadataSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/PlayerLoop/IFocusChangedEngineEventMediator.h"
#include "Quillmoor/Root/ApplicationAnalyticsController.h"
#include "Quillmoor/Root/IApplicationAnalyticsController.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor {

namespace {

namespace Commands = GameSave::General::Commands::PlayerMetadata;
using Platform::TimeSpan;

// RunReporting compares each enumerator's numeric value with the minutes played and waits for them
// in this order. Keep the list ascending: a larger value placed first would hold back the report
// of a smaller one.
constexpr std::array kWatchedMinutes{
    ApplicationAnalyticsController::ReportedSessionLengths::Minutes10,
    ApplicationAnalyticsController::ReportedSessionLengths::Minutes20,
    ApplicationAnalyticsController::ReportedSessionLengths::Minutes30,
};

// Rejects a null dependency at construction, because the methods below dereference these pointers
// without a check. A missing time controller, for example, gives "ApplicationSessionInfo: no
// clock".
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> dependency, const char* name) {
    if (!dependency) {
        throw std::invalid_argument(std::string("ApplicationSessionInfo: no ") + name);
    }
    return dependency;
}

}  // namespace

// The four services are required, but a null cancellation token is accepted and replaced by a
// default-constructed one.
ApplicationSessionInfo::ApplicationSessionInfo(
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
    std::shared_ptr<IApplicationAnalyticsController> applicationAnalyticsController,
    std::shared_ptr<PlayerLoop::IFocusChangedEngineEventMediator> focusEventMediator,
    std::shared_ptr<Platform::Async::CancellationToken> cancellationToken)
    : gameSaveController_(Required(std::move(gameSaveController), "save controller")),
      timeController_(Required(std::move(timeController), "clock")),
      applicationAnalyticsController_(Required(std::move(applicationAnalyticsController), "analytics")),
      focusEventMediator_(Required(std::move(focusEventMediator), "focus mediator")),
      cancellationToken_(cancellationToken ? *cancellationToken : Platform::Async::CancellationToken()) {}

ApplicationSessionInfo::~ApplicationSessionInfo() {
    // A flow still waiting ends here, before it could reach this object again.
    StopReporting();
}

Platform::DateTime ApplicationSessionInfo::Now() const {
    return timeController_->CurrentUtc();
}

// Asks the save controller again on each call instead of caching the sub-save. The result may be
// empty, so callers supply a fallback for that case.
Tarnwick::Common::Option<std::shared_ptr<const GameSave::IReadOnlyPlayerMetadataSave>>
ApplicationSessionInfo::Metadata() const {
    return gameSaveController_->GetReadOnlySave()->PlayerMetadataSave();
}

void ApplicationSessionInfo::Initialize() {
    sessionStartTime_ = Now();
    // The count is raised before IsFirstSession reads it. A count of 1 after this step still means
    // the first session (1 < 2), and a count of 2 does not.
    gameSaveController_->ModifySave(Commands::IncreaseSessionCountCommand(), true);
    if (IsFirstSession()) {
        gameSaveController_->ModifySave(Commands::SetFirstSessionStartTime(sessionStartTime_), true);
    }
    CheckRetention();
    SetUpDailyWindow();
    // Subscribed last, when both timestamps are set. The callback holds a plain pointer to this
    // object, and Dispose ends the subscription.
    focusSubscription_ =
        focusEventMediator_->OnFocusChanged().Subscribe([this](bool hasFocus) { OnFocusChanged(hasFocus); });
}

bool ApplicationSessionInfo::IsFirstSession() const {
    const int sessions = Metadata().Match(
        [](const auto& save) { return static_cast<int>(save->SessionCount()); }, [] { return 0; });
    return sessions < 2;
}

Tarnwick::Common::Option<Platform::DateTime> ApplicationSessionInfo::GetFirstSessionStartTime() const {
    return Metadata().Match([](const auto& save) { return save->FirstSessionStartTime(); },
                            [] { return Tarnwick::Common::Option<Platform::DateTime>(); });
}

// Counts full 24-hour spans, not calendar dates: 47 hours after the first start gives 1 and 48
// hours gives 2. Without a stored first start the difference is zero, so the result is 0. A clock
// set before the first start gives a negative number, which CheckRetention does not report.
int ApplicationSessionInfo::GetRetentionDays() const {
    const auto now = Now();
    const auto first = GetFirstSessionStartTime().GetOrElse(now);
    return static_cast<int>(std::floor((now - first).TotalDays()));
}

void ApplicationSessionInfo::CheckRetention() {
    const int days = GetRetentionDays();
    const int reported = Metadata().Match(
        [](const auto& save) { return static_cast<int>(save->ReportedRetentionDay()); }, [] { return 0; });
    // A day already recorded is not offered to analytics again. With 1 recorded and 3 days passed,
    // the controller is asked about 3; only if it returns true is 3 stored, and later starts on
    // that day then stop at 3 < 3.
    if (reported < days && applicationAnalyticsController_->ReportDayXFirstSession(days)) {
        gameSaveController_->ModifySave(Commands::SetReportedRetentionDay(days), true);
    }
}

void ApplicationSessionInfo::SetUpDailyWindow() {
    // Set before StartReporting, because the flow begins by measuring from this mark.
    sessionLengthRecordedTime_ = sessionStartTime_;
    const auto windowStart = Metadata().Match([](const auto& save) { return save->DailySessionStartTime(); },
                                              [] { return Tarnwick::Common::Option<Platform::DateTime>(); });
    const bool expired = windowStart.Match(
        [this](const Platform::DateTime& start) {
            // The comparison is strict: a start exactly 24 hours after the window opened continues
            // it, and one second later opens a new window. With no stored start, a window is
            // opened as well.
            return sessionStartTime_ - start > TimeSpan::FromHours(24);
        },
        [] { return true; });
    if (expired) {
        // Start and length change together; a new start with the old length would carry the
        // previous window's time into this one.
        gameSaveController_->ModifySave(Commands::SetDailySessionStartTime(sessionStartTime_), false);
        gameSaveController_->ModifySave(Commands::SetDailySessionLength(TimeSpan::Zero()), true);
    }
    StartReporting();
}

Platform::TimeSpan ApplicationSessionInfo::GetDailySessionLength() {
    return UpdateDailySessionLength(false);
}

// Adds the time since the last mark to the stored length, then moves the mark so that no stretch
// is counted twice. With 8 minutes stored and the mark at 12:00, a call at 12:03 gives 11; another
// at 12:05 adds only 2 and gives 13.
Platform::TimeSpan ApplicationSessionInfo::UpdateDailySessionLength(bool save) {
    const auto now = Now();
    const auto saved = Metadata().Match([](const auto& metadata) { return metadata->DailySessionLength(); },
                                        [] { return Tarnwick::Common::Option<TimeSpan>(); });
    const auto total = saved.GetOrElse(TimeSpan::Zero()) + (now - sessionLengthRecordedTime_);
    sessionLengthRecordedTime_ = now;
    gameSaveController_->ModifySave(Commands::SetDailySessionLength(total), save);
    return total;
}

bool ApplicationSessionInfo::IsReporting() const {
    return sessionLengthReportingCTS_ != nullptr;
}

void ApplicationSessionInfo::StartReporting() {
    // Ends the earlier flow first, since two flows side by side would report the same threshold
    // twice.
    StopReporting();
    sessionLengthReportingCTS_ = std::make_unique<Platform::Async::CancellationTokenSource>(
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(cancellationToken_));
    Platform::Async::Forget(RunReporting(sessionLengthReportingCTS_->Token()));
}

void ApplicationSessionInfo::StopReporting() {
    // Moving the pointer out leaves the member null before Cancel runs, so anything that calls
    // back in finds no source, and a second StopReporting does nothing.
    if (auto source = std::move(sessionLengthReportingCTS_)) {
        source->Cancel();
        source->Dispose();
    }
}

Platform::Async::Task<> ApplicationSessionInfo::RunReporting(Platform::Async::CancellationToken ct) {
    auto length = GetDailySessionLength();
    std::vector<int> thresholds;
    for (const auto member : kWatchedMinutes) {
        // Thresholds already reached when the flow starts are left out, so a restart does not
        // repeat them. At 12 minutes only 20 and 30 remain; at exactly 10 minutes, 10 is dropped
        // too.
        if (static_cast<double>(member) > length.TotalMinutes()) {
            thresholds.push_back(static_cast<int>(member));
        }
    }
    for (const int threshold : thresholds) {
        // Measured again after each delay, so a report can trail its threshold by about one poll.
        // If one measurement jumps from 19 to 31 minutes, 20 and 30 are reported in turn without
        // another wait.
        while (length.TotalMinutes() < threshold) {
            co_await Platform::Async::Delay(kReportingPollMs, ct);
            length = GetDailySessionLength();
        }
        applicationAnalyticsController_->ReportDailySessionLength(threshold);
    }
}

void ApplicationSessionInfo::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) {
        UpdateDailySessionLength(true);
        StopReporting();
        return;
    }
    // Restarts the measurement at the moment focus returns. If focus was lost at 12:10 and comes
    // back at 12:40, those 30 minutes are not added by the next update.
    sessionLengthRecordedTime_ = Now();
    StartReporting();
}

void ApplicationSessionInfo::Dispose() {
    // The subscription goes first, so that a focus event cannot start a new flow after the current
    // one is stopped.
    focusSubscription_.Dispose();
    StopReporting();
}

}  // namespace Tarnwick::Quillmoor
