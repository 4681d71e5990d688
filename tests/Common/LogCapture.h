/*
 * Records what the engine logs while a LogCapture object is in scope, so that a test can check the
 * entries afterwards. The constructor remembers the current handler and installs a recorder, plain
 * messages and exceptions go into one list in call order, and the destructor puts the remembered
 * handler back.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/IEngineLogHandler.h"

namespace CommonTests {

struct LoggedEntry {
    Platform::Engine::LogType type;
    std::string message;
    const Platform::Engine::Object* context;
};

// Installs a recording handler as the engine's log handler for one test and puts the previous back.
class LogCapture {
public:
    LogCapture() : previous_(Platform::Engine::Debug::GetLogHandler()) {
        // Members are initialised before this body runs, so the previous handler has already been
        // read and the recorder exists.
        Platform::Engine::Debug::SetLogHandler(recorder_);
    }
    ~LogCapture() { Platform::Engine::Debug::SetLogHandler(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The reference points into the recorder's live list, so later log calls show up in it, and it
    // must not be used after the capture ends.
    [[nodiscard]] const std::vector<LoggedEntry>& Entries() const { return recorder_->entries; }
    [[nodiscard]] std::vector<std::string> Messages(Platform::Engine::LogType type) const {
        std::vector<std::string> messages;
        for (const LoggedEntry& entry : recorder_->entries) {
            if (entry.type == type) {
                messages.push_back(entry.message);
            }
        }
        return messages;
    }

private:
    struct Recorder final : Platform::Engine::IEngineLogHandler {
        void LogFormat(Platform::Engine::LogType type, const Platform::Engine::Object* context,
                       const std::string& message) override {
            entries.push_back({type, message, context});
        }
        void LogException(const std::exception& exception, const Platform::Engine::Object* context) override {
            // Only the what() text is kept, under the type Exception, so Messages(LogType::Error)
            // does not return these entries.
            entries.push_back({Platform::Engine::LogType::Exception, exception.what(), context});
        }
        std::vector<LoggedEntry> entries;
    };

    std::shared_ptr<Platform::Engine::IEngineLogHandler> previous_;
    std::shared_ptr<Recorder> recorder_ = std::make_shared<Recorder>();
};

}  // namespace CommonTests
