#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/IEngineLogHandler.h"
#include "Quillmoor/GameSave/Commands/IGameSaveCommand.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"

namespace Tarnwick::Quillmoor::GameSave::Tests {

// Records everything logged while it lives, and puts the previous handler back.
class SaveLogCapture {
public:
    SaveLogCapture() : previous_(Platform::Engine::Debug::GetLogHandler()) {
        Platform::Engine::Debug::SetLogHandler(recorder_);
    }
    ~SaveLogCapture() { Platform::Engine::Debug::SetLogHandler(previous_); }
    SaveLogCapture(const SaveLogCapture&) = delete;
    SaveLogCapture& operator=(const SaveLogCapture&) = delete;

    [[nodiscard]] const std::vector<std::string>& Messages() const { return recorder_->messages; }
    // Errors go out as exceptions; their first lines are the message, the last line the caller.
    [[nodiscard]] const std::vector<std::string>& Errors() const { return recorder_->exceptions; }

private:
    struct Recorder final : Platform::Engine::IEngineLogHandler {
        void LogFormat(Platform::Engine::LogType, const Platform::Engine::Object*,
                       const std::string& message) override {
            messages.push_back(message);
        }
        void LogException(const std::exception& exception, const Platform::Engine::Object*) override {
            messages.push_back(exception.what());
            exceptions.push_back(exception.what());
        }
        std::vector<std::string> messages;
        std::vector<std::string> exceptions;
    };

    std::shared_ptr<Platform::Engine::IEngineLogHandler> previous_;
    std::shared_ptr<Recorder> recorder_ = std::make_shared<Recorder>();
};

// The message without the caller line that the game's log facade appends.
inline std::string WithoutCallerLine(const std::string& logged) {
    const auto newline = logged.rfind('\n');
    return newline == std::string::npos ? logged : logged.substr(0, newline);
}

// Runs a command the way the save controller does, through the command interface.
inline void Apply(IGameSaveCommand&& command, PlayerSave& save) {
    command.Execute(save);
}
inline void Apply(IGameSaveCommand& command, PlayerSave& save) {
    command.Execute(save);
}

// A document read from text the test knows to be valid.
inline std::shared_ptr<PlayerSave> ReadSave(const std::string& json) {
    auto read = SaveConverter::FromJson(json);
    if (!read.Ok()) {
        throw std::runtime_error("test save does not read: " + read.Error().ToString());
    }
    return read.Value();
}

}  // namespace Tarnwick::Quillmoor::GameSave::Tests
