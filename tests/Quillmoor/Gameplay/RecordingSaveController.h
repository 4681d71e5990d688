/*
 * Stands in for the save controller in tests: reads hand out a document the test can edit in
 * place, and explicit saves are logged instead of stored.
 */
#pragma once

#include <memory>
#include <vector>

#include "Platform/Async/Task.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::Testing {

// Records every write request with its upload flag.
// Over a real document that tests fill directly.
class RecordingSaveController final : public GameSave::IGameSaveController {
public:
    std::shared_ptr<const GameSave::IReadOnlyPlayerSave> GetReadOnlySave() override { return save; }
    // Reports success without running the command, so the document stays as it was and nothing is
    // added to the log, whatever the save flag says. The using declaration below keeps the base
    // class overloads visible, which this override would otherwise hide.
    bool ModifySave(GameSave::IGameSaveCommand& /*command*/, bool /*save*/) override { return true; }
    using IGameSaveController::ModifySave;
    void Save(bool forceUpload) override { saves.push_back(forceUpload); }
    Platform::Async::Task<> SyncWithServerAndHandleConflicts(Platform::Async::CancellationToken /*ct*/,
                                                             bool /*restart*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    Platform::Async::Task<> ReAuthenticateAndHandleChangedUser(
        Platform::Async::CancellationToken /*ct*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    void SetIsSaveAllowed(bool /*value*/) override {}

    std::shared_ptr<GameSave::PlayerSave> save = std::make_shared<GameSave::PlayerSave>();
    // One entry per Save call, in call order; true means a forced upload.
    std::vector<bool> saves;
};

}  // namespace Tarnwick::Quillmoor::Testing
