/*
 * Guards the JSON parser against deep nesting. Parse first runs the depth scan over the raw text
 * and hands the text to the parser only when that passes, so a refused text never becomes a value.
 */
#include "server/JsonInput.h"

#include <nlohmann/json.hpp>

namespace Quillmoor::Server::JsonInput {

bool NestsTooDeep(std::string_view text) {
    size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped whatever it is, so \" does not end the
            // string, while in \\" the second backslash is the skipped one and the quote does end
            // it.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // 128 open brackets pass and the 129th ends the scan.
            if (++depth > MaxDepth) {
                return true;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closer at depth 0 is ignored, since the unsigned depth would wrap round;
            // rejecting such text is left to the parser.
            --depth;
        }
    }
    return false;
}

ApiResult<nlohmann::json> Parse(std::string_view text, std::string_view what) {
    if (NestsTooDeep(text)) {
        return Errors::InvalidArgument(std::string(what) + " nests deeper than " + std::to_string(MaxDepth) +
                                       " levels.");
    }
    // With exceptions turned off, bad text gives a discarded value instead of a throw.
    auto value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        return Errors::InvalidArgument(std::string(what) + " is not JSON.");
    }
    return value;
}

}  // namespace Quillmoor::Server::JsonInput
