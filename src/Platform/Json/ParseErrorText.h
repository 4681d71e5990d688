#pragma once

#include <string>
#include <string_view>

namespace Platform::Json {

// The parser's message without its library prefix ("[json.exception.parse_error.101] ").
inline std::string ParseErrorText(std::string_view what) {
    if (!what.empty() && what.front() == '[') {
        if (const auto end = what.find("] "); end != std::string_view::npos) {
            what.remove_prefix(end + 2);
        }
    }
    return std::string(what);
}

}  // namespace Platform::Json
