/*
 * Declares the session tracker that the container builds from the Inject list and offers through
 * two interfaces. Initialize has to run before play time is measured, because it sets the two
 * timestamps the measurement relies on. Afterwards focus events drive the reporting flow until
 * Dispose or the destructor stops it. The session and retention queries only read the save,
 * whereas asking for the daily length also updates it.
 */
#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Messaging/IFirstSessionStartTimeProvider.h"
#include "Quillmoor/Root/IApplicationSessionInfo.h"

namespace Tarnwick::Time {
// Forward declarations are enough here, because the class only holds shared pointers to these
// types; the source file includes the full definitions it calls.
class ITimeController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
class IReadOnlyPlayerMetadataSave;
}  // namespace Tarnwick::Quillmoor::GameSave
namespace Tarnwick::Quillmoor::PlayerLoop {
class IFocusChangedEngineEventMediator;
}

namespace Tarnwick::Quillmoor {

class IApplicationAnalyticsController;

// Counts sessions, reports the retention days 1, 3, 7, 14 and 30 on the start that falls on them, and
// measures focused play time in a 24-hour window, reporting 10, 20 and 30 minutes. All of it is kept in
// the player-metadata sub-save so it travels with the cloud save.
class ApplicationSessionInfo final : public IApplicationSessionInfo,
                                     public Messaging::IFirstSessionStartTimeProvider,
                                     public Platform::IDisposable {
public:
    using Inject =
        Platform::Di::Inject<GameSave::IGameSaveController, Tarnwick::Time::ITimeController,
                             IApplicationAnalyticsController, PlayerLoop::IFocusChangedEngineEventMediator,
                             Platform::Async::CancellationToken>;
    using Interfaces =
        Platform::Di::Interfaces<IApplicationSessionInfo, Messaging::IFirstSessionStartTimeProvider>;

    // Milliseconds between two measurements in the reporting flow: 10000 is ten seconds. Each poll
    // also writes the daily length to the save, so a shorter interval means more writes as well as
    // earlier reports.
    static constexpr int kReportingPollMs = 10000;

    // The parameters stand in the same order as the types in Inject; keep the two lists in step.
    // Throws std::invalid_argument if one of the first four is null.
    ApplicationSessionInfo(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                           std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
                           std::shared_ptr<IApplicationAnalyticsController> applicationAnalyticsController,
                           std::shared_ptr<PlayerLoop::IFocusChangedEngineEventMediator> focusEventMediator,
                           std::shared_ptr<Platform::Async::CancellationToken> cancellationToken);
    ~ApplicationSessionInfo() override;

    void Initialize() override;
    // Meaningful once Initialize has raised the count; also true when there is no player metadata.
    [[nodiscard]] bool IsFirstSession() const override;
    // Empty when the metadata or the stored time is missing, so callers must handle both alike.
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> GetFirstSessionStartTime() const override;
    [[nodiscard]] int GetRetentionDays() const override;
    // Not const, because the call adds the time since the last mark to the save and moves the
    // mark.
    Platform::TimeSpan GetDailySessionLength() override;
    void Dispose() override;

    // Whether a play-time reporting flow is running.
    [[nodiscard]] bool IsReporting() const;

private:
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const GameSave::IReadOnlyPlayerMetadataSave>>
    Metadata() const;
    [[nodiscard]] Platform::DateTime Now() const;
    void CheckRetention();
    void SetUpDailyWindow();
    // The flag is handed on to ModifySave: true when focus is lost, false for polls and queries.
    // The length is changed in either case.
    Platform::TimeSpan UpdateDailySessionLength(bool save);
    void StartReporting();
    // Takes the token by value, so the coroutine keeps its own copy while it is suspended,
    // independent of the source that StopReporting disposes.
    [[nodiscard]] Platform::Async::Task<> RunReporting(Platform::Async::CancellationToken ct);
    void StopReporting();
    void OnFocusChanged(bool hasFocus);

    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController_;
    std::shared_ptr<IApplicationAnalyticsController> applicationAnalyticsController_;
    std::shared_ptr<PlayerLoop::IFocusChangedEngineEventMediator> focusEventMediator_;
    Platform::Async::CancellationToken cancellationToken_;
    // The moment Initialize ran; it is also the start written to a newly opened daily window.
    Platform::DateTime sessionStartTime_;
    // End of the stretch already added to the daily length. It moves with each update and is reset
    // when focus returns.
    Platform::DateTime sessionLengthRecordedTime_;
    // The running reporting flow's source; none when no flow runs.
    std::unique_ptr<Platform::Async::CancellationTokenSource> sessionLengthReportingCTS_;
    Platform::Subscription focusSubscription_;
};

}  // namespace Tarnwick::Quillmoor
