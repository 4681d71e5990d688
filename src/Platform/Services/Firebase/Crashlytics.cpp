/*
 * Turns each report into a JSON object and appends it as one line to a log file. A public call
 * first registers with FirebaseStandIn, which may throw, so a call told to fail writes nothing. It
 * then starts the line with Record, adds its own fields and passes it to Append, which does the
 * file work under one process-wide mutex.
 */
#include "Platform/Services/Firebase/Crashlytics.h"

#include <cxxabi.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <typeinfo>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Engine/Application.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Services/Firebase/FirebaseStandIn.h"

namespace Platform::Services::Firebase {

using Platform::Json::JsonValue;

namespace {

std::mutex& WriteMutex() {
    static std::mutex mutex;
    return mutex;
}

// typeid on a reference to a polymorphic type gives the dynamic type, so a derived exception
// caught as std::exception is still reported under its own name.
std::string TypeNameOf(const std::exception& exception) {
    const char* mangled = typeid(exception).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

JsonValue Record(std::string_view call) {
    JsonValue line = JsonValue::object();
    // The time is taken before Append locks, so lines from two threads can stand in the file
    // slightly out of time order.
    line["time"] = Platform::DeviceClock::Current()->UtcNow().ToIsoString();
    line["call"] = std::string(call);
    return line;
}

void Append(const JsonValue& line) {
    const std::string text = Platform::Json::Dump(line) + "\n";
    const std::lock_guard lock(WriteMutex());
    const std::filesystem::path file = Crashlytics::LogFilePath();
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // A long-running install would otherwise grow the file without end: past the limit the file becomes
    // the one old file kept, and a fresh one starts.
    const auto size = std::filesystem::file_size(file, error);
    // The new line counts towards the limit: 1,048,500 bytes plus a line of 100 exceeds 1,048,576,
    // so the file is renamed first. When no file exists yet, file_size sets the error and the
    // rename is skipped.
    if (!error && size + text.size() > Crashlytics::kMaxLogBytes) {
        std::filesystem::rename(file, Crashlytics::OldLogFilePath(), error);
    }
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << text;
}

}  // namespace

void Crashlytics::Log(std::string_view message) {
    FirebaseStandIn::BeginCallOrThrow(FirebaseCall::CrashlyticsLog);
    JsonValue line = Record("Log");
    line["message"] = std::string(message);
    Append(line);
}

void Crashlytics::LogException(const std::exception& exception) {
    FirebaseStandIn::BeginCallOrThrow(FirebaseCall::CrashlyticsLogException);
    JsonValue line = Record("LogException");
    line["type"] = TypeNameOf(exception);
    line["message"] = std::string(exception.what());
    Append(line);
}

void Crashlytics::SetCustomKey(std::string_view key, std::optional<std::string_view> value) {
    FirebaseStandIn::BeginCallOrThrow(FirebaseCall::CrashlyticsSetCustomKey);
    JsonValue line = Record("SetCustomKey");
    line["key"] = std::string(key);
    line["value"] = value ? JsonValue(std::string(*value)) : JsonValue(nullptr);
    Append(line);
}

void Crashlytics::SetUserId(std::string_view identifier) {
    FirebaseStandIn::BeginCallOrThrow(FirebaseCall::CrashlyticsSetUserId);
    JsonValue line = Record("SetUserId");
    line["userId"] = std::string(identifier);
    Append(line);
}

std::filesystem::path Crashlytics::LogFilePath() {
    return Platform::Engine::Application::persistentDataPath() / kLogFileName;
}

std::filesystem::path Crashlytics::OldLogFilePath() {
    return Platform::Engine::Application::persistentDataPath() / kOldLogFileName;
}

}  // namespace Platform::Services::Firebase
