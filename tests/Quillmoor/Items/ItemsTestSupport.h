#pragma once

#include <memory>
#include <vector>

#include "Platform/Async/Task.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/GameSave/Commands/IGameSaveCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::Items::Tests {

// Commands run on a real document at once; the number run is kept.
class ItemsSaveController final : public GameSave::IGameSaveController {
public:
    std::shared_ptr<const GameSave::IReadOnlyPlayerSave> GetReadOnlySave() override { return save; }
    bool ModifySave(GameSave::IGameSaveCommand& command, bool saveAfter) override {
        command.Execute(*save);
        ++commands;
        saveRequests += saveAfter ? 1 : 0;
        return true;
    }
    using IGameSaveController::ModifySave;
    void Save(bool /*forceUpload*/) override {}
    Platform::Async::Task<> SyncWithServerAndHandleConflicts(Platform::Async::CancellationToken /*ct*/,
                                                             bool /*allowRestart*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    Platform::Async::Task<> ReAuthenticateAndHandleChangedUser(
        Platform::Async::CancellationToken /*ct*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    void SetIsSaveAllowed(bool /*value*/) override {}

    std::shared_ptr<GameSave::PlayerSave> save = std::make_shared<GameSave::PlayerSave>();
    int commands = 0;
    int saveRequests = 0;
};

// Analytics that go nowhere.
class NullAnalytics final : public Analytics::IAnalyticsController {
public:
    void StartAnalyticsServices(
        const std::shared_ptr<Platform::Services::GameServer::ISession>& /*session*/) override {}
    using IAnalyticsController::HandleSignal;
    void HandleSignal(std::type_index /*eventType*/,
                      std::shared_ptr<const void> /*analyticsEvent*/) override {}
};

}  // namespace Tarnwick::Quillmoor::Items::Tests
