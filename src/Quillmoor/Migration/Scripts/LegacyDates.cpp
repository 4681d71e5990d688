/*
 * Converts dates kept in legacy text into ticks and resolves backslash escapes in such text. A
 * date held as JSON text is parsed first and then goes through the same conversion as an already
 * parsed value. A date that cannot be read throws MigrationException, whereas a malformed escape
 * is carried over as plain characters.
 */
#include "Quillmoor/Migration/Scripts/LegacyDates.h"

#include <string>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/HexDigit.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Migration/MigrationException.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

int64_t LegacyDates::TicksOfDateValue(const Platform::Json::JsonValue& value) {
    if (value.is_string()) {
        if (const auto date = Platform::DateTime::ParseIso(value.get<std::string>())) {
            return date->Ticks();
        }
    }
    // Reached both by values that are not strings and by strings that are not ISO dates; the
    // message carries the value so that the log shows which one failed.
    throw MigrationException("a legacy date does not read: " + value.dump());
}

// The text must include the JSON quotes: "2020-01-01" with them can be read, while the bare
// characters throw.
int64_t LegacyDates::TicksOfDateJson(std::string_view json) {
    const auto parsed = Platform::Json::Parse(json);
    if (!parsed.Ok()) {
        throw MigrationException("a legacy date is not JSON: " + std::string(json));
    }
    return TicksOfDateValue(parsed.Value());
}

std::string LegacyDates::Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash that ends the text has nothing to escape and is kept as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        switch (next) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'f':
                out += '\f';
                break;
            case 'v':
                out += '\v';
                break;
            case 'u':
            case 'x': {
                const std::size_t digits = next == 'u' ? 4 : 2;
                uint32_t codePoint = 0;
                bool valid = i + digits < text.size();
                for (std::size_t d = 1; valid && d <= digits; ++d) {
                    const int hex = Platform::HexDigitValue(text[i + d]);
                    valid = hex >= 0;
                    // Each hex digit shifts the earlier ones up by 16: 0041 gives 0, 0, 4 and then
                    // 4 * 16 + 1 = 65, the letter A.
                    codePoint = codePoint * 16 + static_cast<uint32_t>(valid ? hex : 0);
                }
                if (valid) {
                    Platform::AppendUtf8(out, codePoint);
                    i += digits;
                } else {
                    out += next;
                }
                break;
            }
            default:
                // An escaped backslash or quote ends up here and stands for itself.
                out += next;
                break;
        }
    }
    return out;
}

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
