/*
 * Writes log messages and exceptions to a C stream, dropping those below a severity filter and
 * flushing after each entry.
 */
#include "Platform/Engine/ConsoleLogHandler.h"

#include "Platform/Engine/LogFormatting.h"

namespace Platform::Engine {

ConsoleLogHandler::ConsoleLogHandler(std::FILE* stream) : stream_(stream) {}

void ConsoleLogHandler::LogFormat(LogType type, const Object* context, const std::string& message) {
    // Only strictly lower severities are dropped; a message equal to the filter passes.
    if (LogSeverity(type) < LogSeverity(filter_.load())) {
        return;
    }
    const std::string line = FormatLogLine(type, context, message);
    // The line is formatted before locking, so the mutex covers just the write and flush, keeping
    // entries from different threads whole.
    std::lock_guard lock(mutex_);
    std::fprintf(stream_, "%s\n", line.c_str());
    std::fflush(stream_);
}

void ConsoleLogHandler::LogException(const std::exception& exception, const Object* context) {
    if (LogSeverity(LogType::Exception) < LogSeverity(filter_.load())) {
        return;
    }
    const std::string line = FormatExceptionLine(exception, context);
    std::lock_guard lock(mutex_);
    std::fprintf(stream_, "%s\n", line.c_str());
    std::fflush(stream_);
}

void ConsoleLogHandler::SetFilterLogType(LogType least) {
    filter_ = least;
}

LogType ConsoleLogHandler::FilterLogType() const {
    return filter_.load();
}

}  // namespace Platform::Engine
