#include "Quillmoor/OnlinePlay/NakamaTWDebugLogger.h"

#include <fmt/format.h>

#include <string>

#include "Common/Logging/TWDebug.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

void NakamaTWDebugLogger::InfoFormat(std::string_view /*format*/, fmt::format_args /*args*/) {}

void NakamaTWDebugLogger::ErrorFormat(std::string_view format, fmt::format_args args) {
    std::string message;
    try {
        message = fmt::vformat(format, args);
    } catch (const fmt::format_error&) {
        // A format the arguments do not fit still says what went wrong.
        message = std::string(format);
    }
    TWDebug::LogError(message);
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
