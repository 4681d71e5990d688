/*
 * Helpers shared by tests of player resources: a scoped recorder for engine log messages, access
 * to the balances inside a save, a transaction controller that keeps what it is given, and a
 * ready-made transaction event. The log recorder works by replacing the engine's global handler
 * for as long as it lives. The others touch only the objects passed to them or their own lists.
 */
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
#include "Support/MemorySaveController.h"
#include "Support/RecordingAnalytics.h"

namespace Tarnwick::Quillmoor::PlayerResources::Tests {

// Everything logged while it lives (errors arrive as exceptions); the caller line is cut off.
class LogCapture {
public:
    // The old handler is read in the initialiser list, before the body installs the recorder; the
    // other order would save the recorder as its own predecessor.
    LogCapture() : previous_(Platform::Engine::Debug::GetLogHandler()) {
        Platform::Engine::Debug::SetLogHandler(recorder_);
    }
    // Puts back whatever was installed before, so nested captures must end in the reverse of the
    // order they began.
    ~LogCapture() { Platform::Engine::Debug::SetLogHandler(previous_); }
    // A copy would restore the old handler a second time, perhaps while the first capture was
    // still in use.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<std::string>& Messages() const { return recorder_->messages; }

private:
    // Keeps the text before the first line break, so "a\nb" gives "a"; text without a break is
    // returned whole.
    static std::string FirstLine(const std::string& text) {
        const auto newline = text.find('\n');
        return newline == std::string::npos ? text : text.substr(0, newline);
    }
    struct Recorder final : Platform::Engine::IEngineLogHandler {
        void LogFormat(Platform::Engine::LogType, const Platform::Engine::Object*,
                       const std::string& message) override {
            messages.push_back(FirstLine(message));
        }
        // Exceptions join the same list as ordinary messages, in the order they arrive, and are
        // known only by their what() text.
        void LogException(const std::exception& exception, const Platform::Engine::Object*) override {
            messages.push_back(FirstLine(exception.what()));
        }
        std::vector<std::string> messages;
    };

    std::shared_ptr<Platform::Engine::IEngineLogHandler> previous_;
    std::shared_ptr<Recorder> recorder_ = std::make_shared<Recorder>();
};

using Tarnwick::Quillmoor::Testing::MemorySaveController;

// The balances in the save, with an empty resources sub-save made when it has none.
inline Common::PlayerResources& BalancesOf(MemorySaveController& saves) {
    if (!saves.save->PlayerResourcesSave().HasValue()) {
        saves.save->SetPlayerResourcesSave(std::make_shared<GameSave::PlayerResourcesSave>());
    }
    return saves.save->PlayerResourcesSave().GetOrElse(nullptr)->Resources();
}

class RecordingTransactionController final : public Transaction::ITransactionController {
public:
    // Takes over the shared pointer and keeps events in the order they were confirmed, repeats
    // included.
    void ConfirmTransaction(std::shared_ptr<const Transaction::ITransactionEvent> transactionEvent) override {
        confirmed.push_back(std::move(transactionEvent));
    }
    std::vector<std::shared_ptr<const Transaction::ITransactionEvent>> confirmed;
};

// Only the name varies between tests; the product and payment details are left absent.
inline std::shared_ptr<const Transaction::ITransactionEvent> AnEvent(const std::string& name = "earn_sc") {
    return std::make_shared<Transaction::TransactionEvent>(
        name, "Test", Tarnwick::Common::Option<std::string>(),
        Tarnwick::Common::Option<Transaction::TransactionProductDetails>(), "SC", 1.0F,
        Tarnwick::Common::Option<Transaction::TransactionPaymentDetails>(), false);
}

}  // namespace Tarnwick::Quillmoor::PlayerResources::Tests
