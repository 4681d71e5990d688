/*
 * Converts log types to names, parses names back and ranks types by severity.
 */
#include "Platform/Engine/LogType.h"

#include <algorithm>
#include <array>
#include <string>

#include "Platform/Core/AsciiCase.h"

namespace Platform::Engine {

std::string_view ToString(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    // Reached only by a value cast from outside the enumerators, which then reads as "Log".
    return "Log";
}

std::optional<LogType> ParseLogType(std::string_view text) {
    // Lowercasing the input once lets the table hold a single spelling per type: "WARNING" becomes
    // "warning" and matches the third entry. The whole text must match, so "warn" gives nothing.
    const std::string lower = Platform::ToLowerAscii(text);
    static constexpr std::array<std::pair<std::string_view, LogType>, 5> kNames{{
        {"error", LogType::Error},
        {"assert", LogType::Assert},
        {"warning", LogType::Warning},
        {"log", LogType::Log},
        {"exception", LogType::Exception},
    }};
    for (const auto& [name, type] : kNames) {
        if (lower == name) {
            return type;
        }
    }
    return std::nullopt;
}

int LogSeverity(LogType type) {
    switch (type) {
        case LogType::Log:
            return 0;
        case LogType::Warning:
            return 1;
        case LogType::Assert:
        case LogType::Error:
            return 2;
        case LogType::Exception:
            return 3;
    }
    // As in ToString, a value outside the enumerators is treated like Log, the lowest rank.
    return 0;
}

}  // namespace Platform::Engine
