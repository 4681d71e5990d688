#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Di/Lazy.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/OnlinePlay/CloudSyncResult.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::OnlinePlay {
class IOnlinePlayController;
class IDefaultGameSaveConflictResolver;
class IManualGameSaveConflictResolver;
}  // namespace Tarnwick::Quillmoor::OnlinePlay
namespace Tarnwick::Quillmoor::Root {
class IApplicationContextController;
}
namespace Tarnwick::Quillmoor::PlayerLoop {
class IApplicationPauseChangedEngineEventMediator;
class IApplicationQuitInvokedEngineEventMediator;
}  // namespace Tarnwick::Quillmoor::PlayerLoop

namespace Tarnwick::Quillmoor::GameSave {

class PlayerSave;
namespace Serialization {
class IPlayerSaveDeviceStorageController;
}

// Owns the live save for the whole process. A change is written to the device 5000 ms (scaled frame time)
// after the request that opened the delay; requests during the delay fold into it, one write runs at a
// time and at most one request waits for it. Uploads happen when more than 300 s passed since the last
// one, or when forced. No command runs before the first cloud sync has ended, and a cloud save that wins
// replaces the local one. Pausing and quitting write at once.
class GameSaveController final : public IGameSaveController,
                                 public Platform::Di::IInitializable,
                                 public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<
        Time::ITimeController, OnlinePlay::IOnlinePlayController, Platform::Async::CancellationToken,
        Platform::Di::Lazy<Root::IApplicationContextController>,
        PlayerLoop::IApplicationPauseChangedEngineEventMediator,
        PlayerLoop::IApplicationQuitInvokedEngineEventMediator,
        Serialization::IPlayerSaveDeviceStorageController, OnlinePlay::IDefaultGameSaveConflictResolver,
        OnlinePlay::IManualGameSaveConflictResolver>;
    using Interfaces = Platform::Di::Interfaces<IGameSaveController>;

    static constexpr int SaveDelayMilliseconds = 5000;
    static constexpr int SecondsBetweenUploads = 300;
    // The automation command that prints (or writes to a file) the live document's JSON.
    static constexpr const char* DumpSaveCommand = "dump-save";

    GameSaveController(std::shared_ptr<Time::ITimeController> timeController,
                       std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
                       std::shared_ptr<Platform::Async::CancellationToken> cancellationToken,
                       Platform::Di::Lazy<Root::IApplicationContextController> applicationContextController,
                       std::shared_ptr<PlayerLoop::IApplicationPauseChangedEngineEventMediator> pauseMediator,
                       std::shared_ptr<PlayerLoop::IApplicationQuitInvokedEngineEventMediator> quitMediator,
                       std::shared_ptr<Serialization::IPlayerSaveDeviceStorageController> deviceStorage,
                       std::shared_ptr<OnlinePlay::IDefaultGameSaveConflictResolver> defaultConflictResolver,
                       std::shared_ptr<OnlinePlay::IManualGameSaveConflictResolver> manualConflictResolver);
    GameSaveController(const GameSaveController&) = delete;
    GameSaveController& operator=(const GameSaveController&) = delete;
    ~GameSaveController() override;

    [[nodiscard]] std::shared_ptr<const IReadOnlyPlayerSave> GetReadOnlySave() override;
    using IGameSaveController::ModifySave;
    bool ModifySave(IGameSaveCommand& command, bool save = true) override;
    void Save(bool forceUpload = false) override;
    Platform::Async::Task<> SyncWithServerAndHandleConflicts(Platform::Async::CancellationToken ct,
                                                             bool allowRestart = true) override;
    Platform::Async::Task<> ReAuthenticateAndHandleChangedUser(
        Platform::Async::CancellationToken ct) override;
    void SetIsSaveAllowed(bool value) override { isSaveAllowed_ = value; }

    // Subscribes to pause and quit, and offers the save dump to automation scripts.
    void Initialize() override;
    void Dispose() override;

private:
    [[nodiscard]] std::shared_ptr<PlayerSave> LivePlayerSave();
    [[nodiscard]] Tarnwick::Common::Option<std::string> SerializedSaveFromDeviceOption();
    [[nodiscard]] Platform::TimeSpan TimeSinceUpload() const;

    void StartSave(bool forceUpload);
    Platform::Async::Task<> SaveAsync(bool forceUpload, Platform::Async::CancellationToken ct);
    Platform::Async::Task<> DelayUpload(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> SaveAndUploadAsync(bool forceUpload, Platform::Async::CancellationToken ct);
    Platform::Async::Task<> UploadSave(bool forceUpload, Platform::Async::CancellationToken ct);
    // What became of the local save's upload; NotSent when the sync failed.
    Platform::Async::Task<OnlinePlay::CloudSaveUploadOutcome> SyncAsync(Platform::Async::CancellationToken ct,
                                                                        bool allowRestart);
    void WriteLiveSave();
    // False (and logged) when the text is blank or does not read; the local save then stays.
    [[nodiscard]] static bool ReadsAsSave(const std::string& json);
    bool SetFromJson(const std::string& json);
    // Restarts the game with the cloud save, which replaces the local one once the old game context is
    // gone, and ends with the cancellation error after the restart. Returns when the text does not read.
    Platform::Async::Task<> SetFromJsonAndRestart(std::string json);
    void ApplyPendingReplacement();

    void HandlePauseChanged(bool paused);
    void HandleQuit();

    std::shared_ptr<Time::ITimeController> timeController_;
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController_;
    Platform::Async::CancellationToken cancellationToken_;
    Platform::Di::Lazy<Root::IApplicationContextController> applicationContextController_;
    std::shared_ptr<PlayerLoop::IApplicationPauseChangedEngineEventMediator> pauseMediator_;
    std::shared_ptr<PlayerLoop::IApplicationQuitInvokedEngineEventMediator> quitMediator_;
    std::shared_ptr<Serialization::IPlayerSaveDeviceStorageController> deviceStorage_;
    std::shared_ptr<OnlinePlay::IDefaultGameSaveConflictResolver> defaultConflictResolver_;
    std::shared_ptr<OnlinePlay::IManualGameSaveConflictResolver> manualConflictResolver_;

    Platform::DateTime lastUploaded_ = Platform::DateTime::MinValue();
    bool isSaveAllowed_ = false;
    bool isModifyAllowed_ = false;
    // The cloud save waiting for the old game context to go; while present nothing touches the save.
    std::optional<std::string> pendingReplacement_;
    std::optional<Platform::Async::Task<>> syncOperation_;
    std::optional<Platform::Async::TaskCompletionSource<>> saveOperationTCS_;
    std::shared_ptr<Platform::Async::CancellationTokenSource> waitForUploadCTS_;
    std::shared_ptr<Platform::Async::CancellationTokenSource> saveDelayCTS_;

    Platform::Subscription pauseSubscription_;
    Platform::Subscription quitSubscription_;
    Platform::Subscription dumpSaveCommand_;
};

}  // namespace Tarnwick::Quillmoor::GameSave
