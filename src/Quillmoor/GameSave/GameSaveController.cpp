/*
 * Carries changes to the player's save from commands to the device and on to the cloud, and lets a
 * winning cloud save take the local one's place. ModifySave and Save lead through StartSave to
 * SaveAsync, which delays, merges and queues requests before it writes and uploads; SyncAsync lets
 * one of its cloud syncs run at a time. The fields for the current delay, waiter, write and sync
 * are markers that tell these coroutines what is already under way. Initialize must run before
 * pause and quit are noticed.
 */
#include "Quillmoor/GameSave/GameSaveController.h"

#include <exception>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "Common/Interfaces/SerializationException.h"
#include "Common/Logging/TWDebug.h"
#include "Common/Utility/StringExtensions.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/SuppressCancellationThrow.h"
#include "Platform/Async/detail/TaskState.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Engine/Object.h"
#include "Quillmoor/GameSave/Commands/IGameSaveCommand.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/PlayerMetadataSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/GameSave/Serialization/IPlayerSaveDeviceStorageController.h"
#include "Quillmoor/OnlinePlay/IDefaultGameSaveConflictResolver.h"
#include "Quillmoor/OnlinePlay/IManualGameSaveConflictResolver.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/PlayerLoop/IApplicationPauseChangedEngineEventMediator.h"
#include "Quillmoor/PlayerLoop/IApplicationQuitInvokedEngineEventMediator.h"
#include "Quillmoor/Root/IApplicationContextController.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::GameSave {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Tarnwick::Common::Option;

namespace {

// The source is cancelled together with ct, or alone through Cancel. Sharing it lets a coroutine
// keep its source after the field is cleared or replaced, and compare the two to see whether the
// field is still its own.
std::shared_ptr<CancellationTokenSource> LinkedSource(const CancellationToken& ct) {
    return std::make_shared<CancellationTokenSource>(CancellationTokenSource::CreateLinkedTokenSource(ct));
}

}  // namespace

GameSaveController::GameSaveController(
    std::shared_ptr<Time::ITimeController> timeController,
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
    std::shared_ptr<CancellationToken> cancellationToken,
    Platform::Di::Lazy<Root::IApplicationContextController> applicationContextController,
    std::shared_ptr<PlayerLoop::IApplicationPauseChangedEngineEventMediator> pauseMediator,
    std::shared_ptr<PlayerLoop::IApplicationQuitInvokedEngineEventMediator> quitMediator,
    std::shared_ptr<Serialization::IPlayerSaveDeviceStorageController> deviceStorage,
    std::shared_ptr<OnlinePlay::IDefaultGameSaveConflictResolver> defaultConflictResolver,
    std::shared_ptr<OnlinePlay::IManualGameSaveConflictResolver> manualConflictResolver)
    : timeController_(std::move(timeController)),
      onlinePlayController_(std::move(onlinePlayController)),
      cancellationToken_(cancellationToken ? *cancellationToken : CancellationToken()),
      applicationContextController_(std::move(applicationContextController)),
      pauseMediator_(std::move(pauseMediator)),
      quitMediator_(std::move(quitMediator)),
      deviceStorage_(std::move(deviceStorage)),
      defaultConflictResolver_(std::move(defaultConflictResolver)),
      manualConflictResolver_(std::move(manualConflictResolver)) {
    if (!timeController_ || !onlinePlayController_ || !deviceStorage_ || !defaultConflictResolver_ ||
        !manualConflictResolver_) {
        throw std::invalid_argument("GameSaveController: a collaborator is missing");
    }
}

GameSaveController::~GameSaveController() {
    Dispose();
}

void GameSaveController::Initialize() {
    if (pauseMediator_) {
        pauseSubscription_ = pauseMediator_->OnApplicationPauseChanged().Subscribe(
            [this](bool paused) { HandlePauseChanged(paused); });
    }
    if (quitMediator_) {
        quitSubscription_ = quitMediator_->OnApplicationQuitInvoked().Subscribe([this] { HandleQuit(); });
    }
    dumpSaveCommand_ = Platform::Automation::CommandRegistry::Global().RegisterDump(
        DumpSaveCommand, [this] { return SaveConverter::ToJson(*LivePlayerSave()); });
}

// The destructor calls this too, because the callbacks registered in Initialize hold a bare this
// and must not outlive the controller.
void GameSaveController::Dispose() {
    pauseSubscription_.Dispose();
    quitSubscription_.Dispose();
    dumpSaveCommand_.Dispose();
}

std::shared_ptr<const IReadOnlyPlayerSave> GameSaveController::GetReadOnlySave() {
    return LivePlayerSave();
}

// True means that the command ran, not that anything was written: with save false, or while saving
// is not allowed, no write is requested.
bool GameSaveController::ModifySave(IGameSaveCommand& command, bool save) {
    if (!isModifyAllowed_) {
        TWDebug::LogError("Modifying the save is not allowed too early in initialization. Command " +
                          Platform::Engine::detail::TypeName(typeid(command)) + " not executed.");
        return false;
    }
    if (pendingReplacement_) {
        // The game that issued it is being replaced together with its save.
        TWDebug::LogWarning("The save is being replaced by the cloud save. Command " +
                            Platform::Engine::detail::TypeName(typeid(command)) + " not executed.");
        return false;
    }
    command.Execute(*LivePlayerSave());
    if (save && isSaveAllowed_) {
        StartSave(false);
    }
    return true;
}

void GameSaveController::Save(bool forceUpload) {
    if (isSaveAllowed_) {
        StartSave(forceUpload);
    }
}

// Never returns null: when storage has no save, a fresh one is created and stored, so even a plain
// read can add one.
std::shared_ptr<PlayerSave> GameSaveController::LivePlayerSave() {
    if (auto stored = deviceStorage_->GetPlayerSave().GetOrElse(nullptr)) {
        return stored;
    }
    auto created = std::make_shared<PlayerSave>();
    deviceStorage_->SetPlayerSave(created);
    return created;
}

// Reads storage directly, so that looking for a save does not create one. A save whose general
// sub-save is absent or not initialized counts as none, and the sync is then told there is no
// local save.
Option<std::string> GameSaveController::SerializedSaveFromDeviceOption() {
    const std::shared_ptr<PlayerSave> stored = deviceStorage_->GetPlayerSave().GetOrElse(nullptr);
    if (!stored) {
        return {};
    }
    const bool initialized = stored->GeneralSave().Exists(
        [](const std::shared_ptr<GeneralSave>& general) { return general->HasInitialized(); });
    if (!initialized) {
        return {};
    }
    return SaveConverter::ToJson(*stored);
}

Platform::TimeSpan GameSaveController::TimeSinceUpload() const {
    return timeController_->CurrentUtc() - lastUploaded_;
}

void GameSaveController::StartSave(bool forceUpload) {
    Platform::Async::Forget(SaveAsync(forceUpload, cancellationToken_));
}

// A timed request sits out the delay and a forced one cuts it short; both then wait for a running
// write. With timed requests at 0 ms and 2000 ms, the second returns at once and the first writes
// at 5000 ms for both; a forced one at 3000 ms would end the delay there.
Task<> GameSaveController::SaveAsync(bool forceUpload, CancellationToken ct) {
    if (forceUpload) {
        // The request that owns the delay resumes inside Cancel and writes before this one goes on.
        if (const auto pendingDelay = saveDelayCTS_) {
            // The local copy keeps the source alive while DelayUpload, resumed from inside this
            // call, clears the field.
            pendingDelay->Cancel();
        }
    } else {
        if (saveDelayCTS_) {
            co_return;  // the pending request writes the document as it will be then
        }
        co_await DelayUpload(ct);
    }

    if (saveOperationTCS_) {
        // Only one request may wait. A second timed one gives up, since the waiter will write the
        // document anyway; a forced one takes the place, because a timed waiter might skip the
        // upload.
        if (waitForUploadCTS_) {
            if (!forceUpload) {
                co_return;
            }
            waitForUploadCTS_->Cancel();
        }
        const auto ownWait = LinkedSource(ct);
        waitForUploadCTS_ = ownWait;
        const Task<> inFlight = saveOperationTCS_->GetTask();
        std::exception_ptr failure;
        try {
            co_await inFlight;
        } catch (...) {
            failure = std::current_exception();
        }
        // A later forced request may have taken the waiting place; its marker is not ours to clear.
        if (waitForUploadCTS_ == ownWait) {
            waitForUploadCTS_.reset();
        }
        // Cancelling a waiter's source does not wake it, only marks it. Say A is writing, B waits
        // and a forced C arrives: C cancels B's source and takes the field, and once A has
        // succeeded, B finds the mark here and stops while C writes.
        const bool replaced = ownWait->IsCancellationRequested();
        ownWait->Dispose();
        if (failure) {
            std::rethrow_exception(failure);
        }
        if (replaced) {
            throw OperationCanceledException();
        }
    }

    const TaskCompletionSource<> operation;
    saveOperationTCS_ = operation;
    // Cancelling ct releases a waiting request at once, even if the write below has not ended yet.
    Platform::Subscription cancelOperation = ct.Register([operation] { operation.TrySetCanceled(); });
    std::exception_ptr failure;
    try {
        co_await SaveAndUploadAsync(forceUpload, ct);
    } catch (...) {
        failure = std::current_exception();
    }
    // Cleared before the waiter is released, so the marker it records next is never cleared by this one.
    saveOperationTCS_.reset();
    cancelOperation.Dispose();
    if (failure) {
        // A restart into the cloud save also arrives here as a cancellation, so that is not logged
        // as an error.
        if (!Platform::Async::detail::IsCancellation(failure)) {
            TWDebug::LogException(failure);
        }
        operation.TrySetException(failure);
    } else {
        operation.TrySetResult();
    }
}

// Returns normally when the time is up and also when a forced save cancels the source, so the
// write follows in both cases. Cancelling ct itself throws.
Task<> GameSaveController::DelayUpload(CancellationToken ct) {
    const auto delay = LinkedSource(ct);
    saveDelayCTS_ = delay;
    const Task<> wait =
        Platform::Async::Delay(SaveDelayMilliseconds, delay->Token(), Platform::Async::DelayType::DeltaTime,
                               Platform::Async::FramePhase::EndOfFrame);
    const Task<bool> waited = Platform::Async::SuppressCancellationThrow(wait);
    (void)co_await waited;
    if (saveDelayCTS_ == delay) {
        saveDelayCTS_.reset();
    }
    delay->Dispose();
    // Must come after the field is cleared: a leftover marker would make later timed requests
    // return as if a delay were still pending.
    ct.ThrowIfCancellationRequested();
}

Task<> GameSaveController::SaveAndUploadAsync(bool forceUpload, CancellationToken ct) {
    if (pendingReplacement_) {
        co_return;  // the old document is on its way out, and the cloud already has the new one
    }
    WriteLiveSave();
    co_await UploadSave(forceUpload, ct);
}

// Pause and quit call this without going through SaveAndUploadAsync, so it needs its own check for
// a pending replacement.
void GameSaveController::WriteLiveSave() {
    if (pendingReplacement_) {
        return;
    }
    const std::shared_ptr<PlayerSave> save = LivePlayerSave();
    save->PlayerMetadataSave().MatchSome([this](const std::shared_ptr<PlayerMetadataSave>& metadata) {
        metadata->SetLastSaved(timeController_->CurrentUtc());
    });
    deviceStorage_->SetPlayerSave(save);
}

Task<> GameSaveController::UploadSave(bool forceUpload, CancellationToken ct) {
    // At exactly 300 s this still returns; at 301 s it uploads. lastUploaded_ starts at the
    // minimum date, so timed saves keep trying until a first upload is acknowledged.
    if (!forceUpload && TimeSinceUpload() <= Platform::TimeSpan::FromSeconds(SecondsBetweenUploads)) {
        co_return;
    }
    // If a readable cloud save wins, this throws after the restart instead of returning, and
    // lastUploaded_ stays unchanged.
    const OnlinePlay::CloudSaveUploadOutcome upload = co_await SyncAsync(ct, true);
    // Only a write the server acknowledged counts; otherwise the next save uploads again.
    if (upload == OnlinePlay::CloudSaveUploadOutcome::Acknowledged) {
        lastUploaded_ = timeController_->CurrentUtc();
    }
}

Task<> GameSaveController::SyncWithServerAndHandleConflicts(CancellationToken ct, bool allowRestart) {
    (void)co_await SyncAsync(std::move(ct), allowRestart);
}

Task<OnlinePlay::CloudSaveUploadOutcome> GameSaveController::SyncAsync(CancellationToken ct,
                                                                       bool allowRestart) {
    // Several callers may wait for the same sync. The first to resume starts its own, so the
    // others must check again.
    while (syncOperation_) {
        const Task<> inFlight = *syncOperation_;
        co_await inFlight;
    }
    const TaskCompletionSource<> operation;
    Platform::Subscription cancelOperation = ct.Register([operation] { operation.TrySetCanceled(); });
    syncOperation_ = operation.GetTask();

    OnlinePlay::CloudSaveUploadOutcome upload = OnlinePlay::CloudSaveUploadOutcome::NotSent;
    std::exception_ptr cancellation;
    try {
        const Option<std::string> localSave = SerializedSaveFromDeviceOption();
        OnlinePlay::IGameSaveConflictResolver& resolver = *defaultConflictResolver_;
        const Task<OnlinePlay::CloudSyncResult> sync =
            onlinePlayController_->SyncWithRemote(localSave, resolver, ct);
        const OnlinePlay::CloudSyncResult result = co_await sync;
        upload = result.Upload;
        if (result.CloudSave.HasValue()) {
            std::string json = result.CloudSave.GetOrElse({});
            if (allowRestart) {
                co_await SetFromJsonAndRestart(std::move(json));
            } else {
                (void)SetFromJson(json);
            }
        }
    } catch (const OperationCanceledException&) {
        cancellation = std::current_exception();
    } catch (...) {
        // The start-up awaits this sync and a save relies on it: a failure must not end either.
        TWDebug::LogException(std::current_exception());
    }

    // The marker is cleared and commands are allowed before the waiters are released, so one that
    // resumes inside TrySetResult finds no sync in progress. Failure and cancellation lead here
    // too, so an unreachable server does not keep ModifySave closed.
    syncOperation_.reset();
    cancelOperation.Dispose();
    isModifyAllowed_ = true;
    operation.TrySetResult();
    if (cancellation) {
        std::rethrow_exception(cancellation);
    }
    co_return upload;
}

// Unlike SyncAsync, this uses the manual resolver and lets sync errors reach the caller. A
// readable cloud save ends in a restart and the cancellation error; without one the local save
// stays and the call returns normally.
Task<> GameSaveController::ReAuthenticateAndHandleChangedUser(CancellationToken ct) {
    const OnlinePlay::AuthenticationResult result = co_await onlinePlayController_->ReAuthenticate(ct);
    if (result != OnlinePlay::AuthenticationResult::UserChanged) {
        co_return;
    }
    const Option<std::string> localSave = SerializedSaveFromDeviceOption();
    OnlinePlay::IGameSaveConflictResolver& resolver = *manualConflictResolver_;
    const Task<OnlinePlay::CloudSyncResult> sync =
        onlinePlayController_->SyncWithRemote(localSave, resolver, ct);
    const OnlinePlay::CloudSyncResult synced = co_await sync;
    if (synced.CloudSave.HasValue()) {
        co_await SetFromJsonAndRestart(synced.CloudSave.GetOrElse({}));
    }
}

// The parsed result serves only as a test; callers store the text itself.
bool GameSaveController::ReadsAsSave(const std::string& json) {
    if (Tarnwick::Utility::IsNullOrWhiteSpace(json)) {
        TWDebug::LogError("The cloud save is empty; the local save is kept.");
        return false;
    }
    const auto read = SaveConverter::FromJson(json);
    if (!read.Ok()) {
        TWDebug::LogException(Tarnwick::Interfaces::SerializationException(
            "The cloud save could not be read; the local save is kept: " + read.Error().ToString()));
        return false;
    }
    return true;
}

bool GameSaveController::SetFromJson(const std::string& json) {
    if (!ReadsAsSave(json)) {
        return false;
    }
    deviceStorage_->SetPlayerSave(std::string_view(json));
    return true;
}

Task<> GameSaveController::SetFromJsonAndRestart(std::string json) {
    if (!ReadsAsSave(json)) {
        co_return;
    }
    // The old game context lives on until the restart disposes it: neither its commands nor its writes
    // may reach the cloud save, so the save is replaced only once that context is gone.
    pendingReplacement_ = std::move(json);
    isSaveAllowed_ = false;
    const std::shared_ptr<Root::IApplicationContextController> applicationContext =
        applicationContextController_.Value();
    // Subscribed before Restart begins, so that a disposal during it is not missed.
    Platform::Subscription replaceWhenDisposed =
        applicationContext->OnGameContextDisposed().Subscribe([this] { ApplyPendingReplacement(); });
    std::exception_ptr failure;
    try {
        co_await applicationContext->Restart();
    } catch (...) {
        failure = std::current_exception();
    }
    replaceWhenDisposed.Dispose();
    // A restart that failed before disposing still leaves the cloud save in place.
    ApplyPendingReplacement();
    if (failure && !Platform::Async::detail::IsCancellation(failure)) {
        TWDebug::LogException(failure);
    }
    // Thrown whether or not the restart succeeded, so that the caller does not carry on with work
    // for the replaced save.
    throw OperationCanceledException();
}

// The exchange empties the field before storing, so the call after the restart does nothing if the
// disposal callback already ran. Emptying it also lifts the block on ModifySave and WriteLiveSave.
void GameSaveController::ApplyPendingReplacement() {
    if (auto json = std::exchange(pendingReplacement_, std::nullopt)) {
        deviceStorage_->SetPlayerSave(std::string_view(*json));
    }
}

void GameSaveController::HandlePauseChanged(bool paused) {
    // The process may be ended while in the background: what the player did must be on disk now.
    if (paused && isSaveAllowed_) {
        WriteLiveSave();
    }
    // Also runs on return from the background, so both changes force an upload if saving is
    // allowed.
    Save(true);
}

// The direct write finishes before this handler returns, whereas the forced save below may first
// have to wait for a write in progress.
void GameSaveController::HandleQuit() {
    if (isSaveAllowed_) {
        WriteLiveSave();
    }
    Save(true);
}

}  // namespace Tarnwick::Quillmoor::GameSave
