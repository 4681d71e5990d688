/*
 * Moves a legacy cloud save into today's format and retries while the server calls fail.
 * MigrateAsync is the loop and decides by exception type whether to stop, pass the failure on or
 * ask the player to retry. RunMigration makes one attempt: fetch, convert through
 * MigrateLegacySave, upload, store on the device, delete. Each retry starts again from the fetch,
 * as nothing is carried over between attempts.
 */
#include "Quillmoor/OnlinePlay/Migration/LegacyPlayerStatePlayerStateMigrationController.h"

#include <exception>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Services/GameServer/ServerUnavailableException.h"
#include "Quillmoor/GameSave/Serialization/IPlayerSaveDeviceStorageController.h"
#include "Quillmoor/Migration/MigrationException.h"
#include "Quillmoor/Migration/Scripts/MigratePlayerSave.h"
#include "Quillmoor/Migration/Scripts/MigratePlayerSaveInput.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

namespace {

using ::Tarnwick::Quillmoor::Migration::MigrationException;
using ::Tarnwick::Quillmoor::Migration::Scripts::MigratePlayerSave;
using ::Tarnwick::Quillmoor::Migration::Scripts::MigratePlayerSaveInput;
using ::Tarnwick::Quillmoor::Migration::Scripts::MigratePlayerSaveOutput;

}  // namespace

LegacyPlayerStatePlayerStateMigrationController::LegacyPlayerStatePlayerStateMigrationController(
    std::shared_ptr<ILegacyPlayerStateStorage> onlinePlayController,
    std::shared_ptr<IConnectionFailurePrompt> connectionFailurePrompt,
    std::shared_ptr<GameSave::Serialization::IPlayerSaveDeviceStorageController>
        playerSaveDeviceStorageController)
    : onlinePlayController_(std::move(onlinePlayController)),
      connectionFailurePrompt_(std::move(connectionFailurePrompt)),
      playerSaveDeviceStorageController_(std::move(playerSaveDeviceStorageController)) {}

Platform::Async::Task<> LegacyPlayerStatePlayerStateMigrationController::MigrateAsync(
    Platform::Async::CancellationToken ct) {
    // All three dependencies are optional. Without server storage there is no work and nothing is
    // logged, whereas a missing device storage is logged as an error. Both are checked here
    // because RunMigration dereferences them unchecked.
    if (!onlinePlayController_) {
        co_return;
    }
    if (!playerSaveDeviceStorageController_) {
        TWDebug::LogError("Legacy server state migration has no device save storage; it is skipped");
        co_return;
    }
    while (true) {
        // Checked on every pass, so a cancellation during the prompt stops the loop before the
        // next server call.
        ct.ThrowIfCancellationRequested();
        std::string failure;
        try {
            co_await RunMigration(ct);
            co_return;
        } catch (const Platform::Async::OperationCanceledException&) {
            // Handlers are tried in order, so the specific ones must stay above std::exception,
            // which would turn what they catch into a retry.
            throw;
        } catch (const Platform::Services::GameServer::ServerUnavailableException&) {
            // The game's own server cannot serve on this device now (said once already): the game starts
            // from the save it has, and the next start migrates.
            co_return;
        } catch (const MigrationException& exception) {
            TWDebug::LogError(
                std::string("The legacy server state cannot be converted and is left as it is:\n") +
                exception.what());
            co_return;
        } catch (const std::exception& exception) {
            // Only the text is kept, because co_await is not allowed inside a catch handler; the
            // prompt is awaited after the block.
            failure = exception.what();
        }
        TWDebug::LogWarning(failure);
        // Without a prompt there is nothing to pace the retries, so a single failed attempt ends
        // the migration for this run.
        if (!connectionFailurePrompt_) {
            co_return;
        }
        co_await connectionFailurePrompt_->Show(ct);
    }
}

Platform::Async::Task<> LegacyPlayerStatePlayerStateMigrationController::RunMigration(
    Platform::Async::CancellationToken ct) {
    const auto legacy = co_await onlinePlayController_->GetLegacyPlayerState(ct);
    if (!legacy.HasValue()) {
        co_return;
    }
    // The presence check above means the empty fallback is never used. Conversion comes before any
    // write, so a save that cannot be converted leaves the cloud, the device and the legacy object
    // untouched.
    const MigratePlayerSaveOutput output = MigrateLegacySave(legacy.GetOrElse(std::string()));
    co_await onlinePlayController_->ForceUploadGameSave(output.NewPlayerSaveJson, ct);
    playerSaveDeviceStorageController_->SetPlayerSave(output.NewPlayerSaveJson);
    // Deleted last: if the upload throws, the legacy object is still there for the next attempt.
    // If only this call fails, the retry fetches, converts and uploads once more.
    co_await onlinePlayController_->DeleteLegacyPlayerState(ct);
}

MigratePlayerSaveOutput LegacyPlayerStatePlayerStateMigrationController::MigrateLegacySave(
    const std::string& legacyJson) {
    const auto parsed = Platform::Json::Parse(legacyJson);
    // Valid JSON is not enough: an array such as [] parses but is refused here, and MigrateAsync
    // then logs it and does not retry.
    if (!parsed.Ok() || !parsed.Value().is_object()) {
        throw MigrationException("the legacy server state is not a JSON object");
    }
    MigratePlayerSaveOutput output =
        MigratePlayerSave::Migrate(MigratePlayerSaveInput::FromJsonObject(parsed.Value()));
    if (!MigratePlayerSave::IsReadable(output)) {
        throw MigrationException("the converted legacy server state is no readable save");
    }
    return output;
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
