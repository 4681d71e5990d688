#pragma once

#include <atomic>
#include <cstdio>
#include <mutex>

#include "Platform/Engine/IEngineLogHandler.h"

namespace Platform::Engine {

// Writes one line per entry to a stream (standard error by default, so standard output stays free for
// the automation's dumps). Entries less severe than the filter are dropped.
class ConsoleLogHandler final : public IEngineLogHandler {
public:
    explicit ConsoleLogHandler(std::FILE* stream = stderr);

    void LogFormat(LogType type, const Object* context, const std::string& message) override;
    void LogException(const std::exception& exception, const Object* context) override;

    // The least severe type still written (LogSeverity order); Log writes everything.
    void SetFilterLogType(LogType least);
    [[nodiscard]] LogType FilterLogType() const;

private:
    std::FILE* stream_;
    std::atomic<LogType> filter_{LogType::Log};
    std::mutex mutex_;
};

}  // namespace Platform::Engine
