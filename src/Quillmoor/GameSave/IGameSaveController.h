#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::GameSave {

class IGameSaveCommand;
class IReadOnlyPlayerSave;

// The player's live save: read it through the view, change it only through commands. Writes to the device
// are folded into one after a short delay; uploads to the cloud are rare unless forced.
class IGameSaveController {
public:
    virtual ~IGameSaveController() = default;

    // The live document; never null. Holders see later changes.
    [[nodiscard]] virtual std::shared_ptr<const IReadOnlyPlayerSave> GetReadOnlySave() = 0;
    // Runs the command on the live document and, with `save`, schedules a write. False when the command
    // was refused (too early in the start-up: before the first cloud sync ended); a command that throws
    // propagates and nothing is scheduled.
    virtual bool ModifySave(IGameSaveCommand& command, bool save = true) = 0;
    bool ModifySave(IGameSaveCommand&& command, bool save = true) { return ModifySave(command, save); }
    // Schedules a write when saving is allowed; a forced one skips the delay and always uploads.
    virtual void Save(bool forceUpload = false) = 0;
    // One cloud sync of the local save; a cloud save that wins replaces it (and, with `allowRestart`,
    // restarts the game, ending this call with the cancellation error).
    virtual Platform::Async::Task<> SyncWithServerAndHandleConflicts(Platform::Async::CancellationToken ct,
                                                                     bool allowRestart = true) = 0;
    // Logs in again; when the game-server user changed, syncs with the player's choice of save.
    virtual Platform::Async::Task<> ReAuthenticateAndHandleChangedUser(
        Platform::Async::CancellationToken ct) = 0;
    // Whether requests to write are carried out (commands still change the document while false).
    virtual void SetIsSaveAllowed(bool value) = 0;

protected:
    IGameSaveController() = default;
    IGameSaveController(const IGameSaveController&) = default;
    IGameSaveController& operator=(const IGameSaveController&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
