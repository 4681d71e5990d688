/*
 * Gives each test its own application on a temporary folder and captures what is logged meanwhile.
 * SetUp installs the capture and fills in the options before it constructs the application;
 * TearDown destroys the application before it puts the previous handler back, so messages from
 * construction and destruction are captured too. The input helpers inject an event and then run a
 * frame, so a press and its release fall in different frames.
 */
#include "Support/EngineFixture.h"

#include <cstdlib>
#include <stdexcept>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/LogFormatting.h"
#include "Platform/Engine/Object.h"

namespace Platform::Testing {

using Platform::Engine::LogType;

void LogCapture::LogFormat(LogType type, const Platform::Engine::Object* context,
                           const std::string& message) {
    std::lock_guard lock(mutex_);
    // The context's name is stored as text rather than as a pointer, so an entry stays readable
    // after the object is destroyed; a null context gives an empty name.
    entries_.push_back({type, message, context != nullptr ? context->Name() : std::string()});
}

void LogCapture::LogException(const std::exception& exception, const Platform::Engine::Object* context) {
    std::lock_guard lock(mutex_);
    entries_.push_back(
        {LogType::Exception, exception.what(), context != nullptr ? context->Name() : std::string()});
}

std::vector<LogCapture::Entry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

// The default empty `text` is found in every message, so leaving it out counts all entries of the
// type.
int LogCapture::Count(LogType type, std::string_view text) const {
    std::lock_guard lock(mutex_);
    int count = 0;
    for (const Entry& entry : entries_) {
        if (entry.type == type && entry.message.find(text) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quill-test-XXXXXX").string();
    // mkdtemp overwrites the trailing X characters in place, so the string must be writable and
    // holds the real folder name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code error;
    // The error_code overload reports a failed removal through `error` instead of throwing, since
    // an exception leaving a destructor would end the test program.
    std::filesystem::remove_all(path_, error);
}

void EngineFixture::SetUp() {
    logs_ = std::make_shared<LogCapture>();
    previousLogHandler_ = Platform::Engine::Debug::GetLogHandler();
    Platform::Engine::Debug::SetLogHandler(logs_);
    options_.dataDir = DataDir();
    options_.contentDir = ContentDir();
    options_.fixedDeltaMs = kFrameMs;
    options_.headless = true;
    options_.logToFile = false;
    std::filesystem::create_directories(ContentDir());
    StartApplication();
}

void EngineFixture::TearDown() {
    StopApplication();
    Platform::Engine::Debug::SetLogHandler(previousLogHandler_);
}

void EngineFixture::StartApplication() {
    app_ = std::make_unique<Platform::Engine::Application>(options_);
}

void EngineFixture::StopApplication() {
    app_.reset();
}

void EngineFixture::RestartApplication() {
    // The old application must be gone first: StartApplication alone would construct the new one
    // while the old one was still alive, as the assignment to `app_` destroys the old one last.
    StopApplication();
    StartApplication();
}

bool EngineFixture::RunFrame() {
    return app_->RunFrame();
}

void EngineFixture::RunFrames(int count) {
    // The result of each frame is dropped, so the loop runs the full count even after a frame
    // returns false; zero or a negative count runs nothing.
    for (int i = 0; i < count; ++i) {
        app_->RunFrame();
    }
}

void EngineFixture::Tap(Platform::Engine::Vector2 position) {
    Platform::Engine::Input::InjectPointerDown(position);
    RunFrame();
    Platform::Engine::Input::InjectPointerUp(position);
    RunFrame();
}

void EngineFixture::PressKey(Platform::Engine::KeyCode key) {
    Platform::Engine::Input::InjectKey(key, true);
    RunFrame();
    Platform::Engine::Input::InjectKey(key, false);
    RunFrame();
}

}  // namespace Platform::Testing
