#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/IEngineLogHandler.h"
#include "Platform/Engine/KeyCode.h"
#include "Platform/Engine/Vector2.h"

namespace Platform::Testing {

// Records every log entry (thread-safe); installed by EngineFixture for the length of a test.
class LogCapture final : public Platform::Engine::IEngineLogHandler {
public:
    struct Entry {
        Platform::Engine::LogType type;
        std::string message;
        std::string context;
    };

    void LogFormat(Platform::Engine::LogType type, const Platform::Engine::Object* context,
                   const std::string& message) override;
    void LogException(const std::exception& exception, const Platform::Engine::Object* context) override;

    [[nodiscard]] std::vector<Entry> Entries() const;
    // Entries of this type whose message contains `text`.
    [[nodiscard]] int Count(Platform::Engine::LogType type, std::string_view text = {}) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

// A temporary folder removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A headless application on a temporary data folder with a fixed 16 ms frame, a log capture, and helpers
// to build objects, run frames and inject input. Preferences live in the temporary folder and survive
// RestartApplication().
class EngineFixture : public ::testing::Test {
protected:
    static constexpr double kFrameMs = 16;

    void SetUp() override;
    void TearDown() override;

    [[nodiscard]] Platform::Engine::Application& App() { return *app_; }
    [[nodiscard]] const std::filesystem::path& DataDir() const { return data_.Path(); }
    [[nodiscard]] std::filesystem::path ContentDir() const { return data_.Path() / "content"; }
    [[nodiscard]] LogCapture& Logs() { return *logs_; }

    // Options the next application is made with (change before RestartApplication()).
    Platform::Engine::ApplicationOptions& NextOptions() { return options_; }
    // Ends the application (quit, objects destroyed) and starts a new one on the same folders.
    void RestartApplication();
    // Ends the application without starting another.
    void StopApplication();

    bool RunFrame();
    void RunFrames(int count);

    // A tap: press in one frame, release in the next.
    void Tap(Platform::Engine::Vector2 position);
    // A key press and release across two frames.
    void PressKey(Platform::Engine::KeyCode key);

private:
    void StartApplication();

    TempFolder data_;
    Platform::Engine::ApplicationOptions options_;
    std::shared_ptr<LogCapture> logs_;
    std::shared_ptr<Platform::Engine::IEngineLogHandler> previousLogHandler_;
    std::unique_ptr<Platform::Engine::Application> app_;
};

}  // namespace Platform::Testing
