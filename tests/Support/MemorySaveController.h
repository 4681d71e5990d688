#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/GameSave/Commands/IGameSaveCommand.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"

namespace Tarnwick::Quillmoor::Testing {

// The save controller over a live document in memory: each command runs on it at once; every command,
// write request, sync and change of the saving switch is recorded. `refuse` plays the start-up before the
// first cloud sync, when the game turns every command away.
class MemorySaveController final : public GameSave::IGameSaveController {
public:
    MemorySaveController() = default;
    explicit MemorySaveController(std::shared_ptr<GameSave::PlayerSave> document)
        : save(std::move(document)) {}

    [[nodiscard]] std::shared_ptr<const GameSave::IReadOnlyPlayerSave> GetReadOnlySave() override {
        return save;
    }
    bool ModifySave(GameSave::IGameSaveCommand& command, bool saveAfter) override {
        if (refuse) {
            ++refused;
            return false;
        }
        command.Execute(*save);
        ++commands;
        kinds.emplace_back(typeid(command));
        saveRequests += saveAfter ? 1 : 0;
        if (onModify) {
            onModify();
        }
        return true;
    }
    using IGameSaveController::ModifySave;
    void Save(bool forceUpload) override { saves.push_back(forceUpload); }
    Platform::Async::Task<> SyncWithServerAndHandleConflicts(Platform::Async::CancellationToken /*ct*/,
                                                             bool allowRestart) override {
        syncRestartFlags.push_back(allowRestart);
        if (onSync) {
            onSync();
        }
        return syncResult;
    }
    Platform::Async::Task<> ReAuthenticateAndHandleChangedUser(
        Platform::Async::CancellationToken /*ct*/) override {
        ++reAuthentications;
        if (onReAuthenticate) {
            onReAuthenticate();
        }
        return Platform::Async::Task<>::CompletedTask();
    }
    void SetIsSaveAllowed(bool value) override {
        saveAllowedChanges.push_back(value);
        if (onSaveAllowed) {
            onSaveAllowed(value);
        }
    }

    // Commands run without asking for a write after them.
    [[nodiscard]] int CommandsWithoutWrite() const { return commands - saveRequests; }
    // Every write asked for: after a command or on its own.
    [[nodiscard]] int Writes() const { return saveRequests + static_cast<int>(saves.size()); }
    [[nodiscard]] int Uploads() const {
        return static_cast<int>(std::count(saves.begin(), saves.end(), true));
    }

    [[nodiscard]] GameSave::PlayerSave& Document() { return *save; }
    // One sub-save as the save writes it ("taskSave", …), "null" without one.
    [[nodiscard]] std::string SubSaveJson(std::string_view key) const {
        const auto json = Platform::Json::JsonValue::parse(GameSave::SaveConverter::ToJson(*save));
        const std::string name(key);
        return json.contains(name) ? json[name].dump() : "null";
    }
    // The general sub-save, made empty when the document has none.
    GameSave::GeneralSave& General() {
        if (!save->GeneralSave().HasValue()) {
            save->SetGeneralSave(std::make_shared<GameSave::GeneralSave>());
        }
        return *save->GeneralSave().GetOrElse(nullptr);
    }

    std::shared_ptr<GameSave::PlayerSave> save = std::make_shared<GameSave::PlayerSave>();
    bool refuse = false;
    int refused = 0;
    int commands = 0;
    // The dynamic type of each command run, in order.
    std::vector<std::type_index> kinds;
    // Commands that asked for a write after them.
    int saveRequests = 0;
    // The upload flag of each write asked for on its own.
    std::vector<bool> saves;
    std::vector<bool> syncRestartFlags;
    std::vector<bool> saveAllowedChanges;
    std::function<void()> onModify;
    std::function<void()> onSync;
    int reAuthentications = 0;
    std::function<void()> onReAuthenticate;
    std::function<void(bool)> onSaveAllowed;
    // What each sync answers; a pending task holds the caller there.
    Platform::Async::Task<> syncResult = Platform::Async::Task<>::CompletedTask();
};

}  // namespace Tarnwick::Quillmoor::Testing
