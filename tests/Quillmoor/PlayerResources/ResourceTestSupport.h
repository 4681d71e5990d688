#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/IEngineLogHandler.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/GameSave/Commands/IGameSaveCommand.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/PlayerResourcesSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/TransactionEvent.h"

namespace Tarnwick::Quillmoor::PlayerResources::Tests {

// Everything logged while it lives (errors arrive as exceptions); the caller line is cut off.
class LogCapture {
public:
    LogCapture() : previous_(Platform::Engine::Debug::GetLogHandler()) {
        Platform::Engine::Debug::SetLogHandler(recorder_);
    }
    ~LogCapture() { Platform::Engine::Debug::SetLogHandler(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<std::string>& Messages() const { return recorder_->messages; }

private:
    static std::string FirstLine(const std::string& text) {
        const auto newline = text.find('\n');
        return newline == std::string::npos ? text : text.substr(0, newline);
    }
    struct Recorder final : Platform::Engine::IEngineLogHandler {
        void LogFormat(Platform::Engine::LogType, const Platform::Engine::Object*,
                       const std::string& message) override {
            messages.push_back(FirstLine(message));
        }
        void LogException(const std::exception& exception, const Platform::Engine::Object*) override {
            messages.push_back(FirstLine(exception.what()));
        }
        std::vector<std::string> messages;
    };

    std::shared_ptr<Platform::Engine::IEngineLogHandler> previous_;
    std::shared_ptr<Recorder> recorder_ = std::make_shared<Recorder>();
};

// The save controller over a real document; `refuse` plays the start-up before the first cloud sync.
class RefusingSaveController final : public GameSave::IGameSaveController {
public:
    std::shared_ptr<const GameSave::IReadOnlyPlayerSave> GetReadOnlySave() override { return save; }
    bool ModifySave(GameSave::IGameSaveCommand& command, bool saveAfter) override {
        if (refuse) {
            ++refused;
            return false;
        }
        command.Execute(*save);
        ++commands;
        kinds.emplace_back(typeid(command));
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

    // A general sub-save with the given balances.
    GameSave::GeneralSave& General() {
        if (!save->GeneralSave().HasValue()) {
            save->SetGeneralSave(std::make_shared<GameSave::GeneralSave>());
        }
        return *save->GeneralSave().Match(
            [](const std::shared_ptr<GameSave::GeneralSave>& general) { return general; },
            [] { return std::shared_ptr<GameSave::GeneralSave>(); });
    }
    Common::PlayerResources& Resources() {
        if (!save->PlayerResourcesSave().HasValue()) {
            save->SetPlayerResourcesSave(std::make_shared<GameSave::PlayerResourcesSave>());
        }
        return save->PlayerResourcesSave()
            .Match([](const std::shared_ptr<GameSave::PlayerResourcesSave>& resources) { return resources; },
                   [] { return std::shared_ptr<GameSave::PlayerResourcesSave>(); })
            ->Resources();
    }

    std::shared_ptr<GameSave::PlayerSave> save = std::make_shared<GameSave::PlayerSave>();
    bool refuse = false;
    int commands = 0;
    // The dynamic type of each command run, in order.
    std::vector<std::type_index> kinds;
    int refused = 0;
    int saveRequests = 0;
};

class RecordingTransactionController final : public Transaction::ITransactionController {
public:
    void ConfirmTransaction(std::shared_ptr<const Transaction::ITransactionEvent> transactionEvent) override {
        confirmed.push_back(std::move(transactionEvent));
    }
    std::vector<std::shared_ptr<const Transaction::ITransactionEvent>> confirmed;
};

class RecordingAnalyticsController final : public Analytics::IAnalyticsController {
public:
    void StartAnalyticsServices(
        const std::shared_ptr<Platform::Services::GameServer::ISession>& /*session*/) override {}
    void HandleSignal(std::type_index eventType, std::shared_ptr<const void> analyticsEvent) override {
        types.push_back(eventType);
        events.push_back(std::move(analyticsEvent));
    }
    using IAnalyticsController::HandleSignal;
    std::vector<std::type_index> types;
    std::vector<std::shared_ptr<const void>> events;
};

inline std::shared_ptr<const Transaction::ITransactionEvent> AnEvent(const std::string& name = "earn_sc") {
    return std::make_shared<Transaction::TransactionEvent>(
        name, "Test", Tarnwick::Common::Option<std::string>(),
        Tarnwick::Common::Option<Transaction::TransactionProductDetails>(), "SC", 1.0F,
        Tarnwick::Common::Option<Transaction::TransactionPaymentDetails>(), false);
}

}  // namespace Tarnwick::Quillmoor::PlayerResources::Tests
