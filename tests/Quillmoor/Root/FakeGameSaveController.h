/*
 * Lets a test drive code that needs a save controller without a disk or a server. The test reads
 * the public counters and lists afterwards; the hooks and the sync answer let it act in the middle
 * of a call or hold the caller.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Async/Task.h"
#include "Quillmoor/GameSave/Commands/IGameSaveCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::Testing {

// The save controller over a real document: commands change it at once; writes, syncs and the saving switch
// are only recorded.
class FakeGameSaveController final : public GameSave::IGameSaveController {
public:
    std::shared_ptr<const GameSave::IReadOnlyPlayerSave> GetReadOnlySave() override { return save; }
    bool ModifySave(GameSave::IGameSaveCommand& command, bool saveAfter) override {
        command.Execute(*save);
        ++commands;
        if (saveAfter) {
            // Shares its counter with Save, so saveRequests is the sum of both kinds of request.
            ++saveRequests;
        }
        return true;
    }
    using IGameSaveController::ModifySave;
    void Save(bool /*forceUpload*/) override { ++saveRequests; }
    Platform::Async::Task<> SyncWithServerAndHandleConflicts(Platform::Async::CancellationToken /*ct*/,
                                                             bool allowRestart) override {
        // Recorded before the hook runs, so the hook already finds this call's flag at the back.
        syncRestartFlags.push_back(allowRestart);
        if (onSync) {
            onSync();
        }
        // Read after the hook, so onSync can still replace the answer to the call it runs in.
        return syncResult;
    }
    Platform::Async::Task<> ReAuthenticateAndHandleChangedUser(
        Platform::Async::CancellationToken /*ct*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    void SetIsSaveAllowed(bool value) override {
        // Repeated values are kept: switching on twice gives two entries.
        saveAllowedChanges.push_back(value);
        if (onSaveAllowed) {
            onSaveAllowed(value);
        }
    }

    std::shared_ptr<GameSave::PlayerSave> save = std::make_shared<GameSave::PlayerSave>();
    int commands = 0;
    int saveRequests = 0;
    std::vector<bool> saveAllowedChanges;
    std::vector<bool> syncRestartFlags;
    std::function<void()> onSync;
    // What each sync answers; a pending task holds the caller there.
    Platform::Async::Task<> syncResult = Platform::Async::Task<>::CompletedTask();
    std::function<void(bool)> onSaveAllowed;
};

}  // namespace Tarnwick::Quillmoor::Testing
