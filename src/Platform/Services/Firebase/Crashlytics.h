#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>

namespace Platform::Services::Firebase {

// The local crash reporter: each call is appended as one JSON line to "crashlytics.jsonl" in the
// persistent data folder ({"time", "call", then the call's fields}). Past 1 MB the file is kept as
// "crashlytics.1.jsonl" (replacing an older one) and a new file starts. Thread-safe, since the log chain may
// report from worker threads. A line that cannot be written is dropped; the reporter never logs about
// itself, so it cannot feed back into the log chain.
class Crashlytics {
public:
    Crashlytics() = delete;
    static constexpr const char* kLogFileName = "crashlytics.jsonl";
    static constexpr const char* kOldLogFileName = "crashlytics.1.jsonl";
    static constexpr std::uintmax_t kMaxLogBytes = 1024 * 1024;

    // {"call": "Log", "message"}
    static void Log(std::string_view message);
    // A non-fatal report: {"call": "LogException", "type", "message"}
    static void LogException(const std::exception& exception);
    // {"call": "SetCustomKey", "key", "value"}; an absent value is written as null.
    static void SetCustomKey(std::string_view key, std::optional<std::string_view> value);
    // {"call": "SetUserId", "userId"}
    static void SetUserId(std::string_view identifier);

    [[nodiscard]] static std::filesystem::path LogFilePath();
    [[nodiscard]] static std::filesystem::path OldLogFilePath();
};

}  // namespace Platform::Services::Firebase
