#pragma once

#include <optional>
#include <string_view>

namespace Platform::Engine {

// The engine's log types; the numbers are part of the log handler contract.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// "Error", "Assert", "Warning", "Log", "Exception".
[[nodiscard]] std::string_view ToString(LogType type);

// Accepts the names above and the command-line forms "error", "assert", "warning", "log", "exception"
// (any letter case); anything else gives nothing.
[[nodiscard]] std::optional<LogType> ParseLogType(std::string_view text);

// Higher is more severe: Log 0, Warning 1, Assert and Error 2, Exception 3. Filters compare these, since the
// numeric values of LogType are not ordered by severity.
[[nodiscard]] int LogSeverity(LogType type);

}  // namespace Platform::Engine
