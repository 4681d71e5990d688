/*
 * Turns each log entry into one line through the shared formatting functions and appends it, with
 * a UTC time stamp, to a file opened once in the constructor. Both logging methods go through
 * Write, which holds the lock.
 */
#include "Platform/Engine/FileLogHandler.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include "Platform/Engine/LogFormatting.h"

namespace Platform::Engine {

namespace {
std::string TimeStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder keeps the part within the second: 12345 ms gives 345.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char result[48];
    // Zero padding keeps the width fixed, so 7 ms is written as ".007Z".
    std::snprintf(result, sizeof result, "%.*s.%03dZ", static_cast<int>(length), text,
                  static_cast<int>(millis));
    return result;
}
}  // namespace

FileLogHandler::FileLogHandler(const std::filesystem::path& file) : path_(file) {
    std::error_code error;
    if (path_.has_parent_path()) {
        std::filesystem::create_directories(path_.parent_path(), error);
    }
    if (std::filesystem::exists(path_, error)) {
        std::filesystem::path previous =
            path_.parent_path() / (path_.stem().string() + "-prev" + path_.extension().string());
        // Must come before the truncating open, which would erase the last run's log. An older
        // "-prev" file is replaced, and an error is ignored so logging can still start.
        std::filesystem::rename(path_, previous, error);
    }
    out_.open(path_, std::ios::out | std::ios::trunc | std::ios::binary);
    open_ = out_.is_open();
}

void FileLogHandler::Write(const std::string& line) {
    if (!open_) {
        return;
    }
    const std::string stamp = TimeStamp();
    // Keeps entries from different threads from mixing within a line.
    std::lock_guard lock(mutex_);
    out_ << stamp << ' ' << line << '\n';
    out_.flush();
}

void FileLogHandler::LogFormat(LogType type, const Object* context, const std::string& message) {
    Write(FormatLogLine(type, context, message));
}

void FileLogHandler::LogException(const std::exception& exception, const Object* context) {
    Write(FormatExceptionLine(exception, context));
}

}  // namespace Platform::Engine
