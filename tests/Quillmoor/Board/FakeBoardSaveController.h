/*
 * Runs save commands straight on one PlayerSave that it shares with whoever passed it in.
 * ModifySave executes the command before it returns, so a test can check the result on its next
 * line. GetReadOnlySave and Document both lead to that same live object, so neither gives a
 * snapshot.
 */
#pragma once

#include <memory>
#include <utility>

#include "Quillmoor/GameSave/Commands/IGameSaveCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::Board::Tests {

// A live save held in memory: commands run on it at once, writes are only counted.
class FakeBoardSaveController final : public GameSave::IGameSaveController {
public:
    // The save must not be null: ModifySave and Document dereference it without a check.
    explicit FakeBoardSaveController(std::shared_ptr<GameSave::PlayerSave> save) : save_(std::move(save)) {}

    [[nodiscard]] std::shared_ptr<const GameSave::IReadOnlyPlayerSave> GetReadOnlySave() override {
        return save_;
    }
    bool ModifySave(GameSave::IGameSaveCommand& command, bool save) override {
        command.Execute(*save_);
        // The command has already run here, so save == false still changes the document and merely
        // leaves the count alone.
        writes += save ? 1 : 0;
        return true;
    }
    void Save(bool /*forceUpload*/) override { ++writes; }
    Platform::Async::Task<> SyncWithServerAndHandleConflicts(Platform::Async::CancellationToken /*ct*/,
                                                             bool /*allowRestart*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    Platform::Async::Task<> ReAuthenticateAndHandleChangedUser(
        Platform::Async::CancellationToken /*ct*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    void SetIsSaveAllowed(bool /*value*/) override {}

    [[nodiscard]] GameSave::PlayerSave& Document() { return *save_; }
    int writes = 0;

private:
    std::shared_ptr<GameSave::PlayerSave> save_;
};

}  // namespace Tarnwick::Quillmoor::Board::Tests
