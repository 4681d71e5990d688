#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Localization {

// The rows of a comma-separated text, or why it could not be read.
struct CsvParseResult {
    bool ok = false;
    std::vector<std::vector<std::string>> rows;
    // Names the line where reading failed.
    std::string error;
    explicit operator bool() const { return ok; }
};

// RFC 4180 reading: fields may be quoted; a quoted field may hold separators, line breaks and doubled
// quotes (""); lines end with CRLF or LF; a final line break adds no row; a leading byte-order mark is
// dropped. A quote left open, or text after a closing quote, is an error.
class CsvReader {
public:
    CsvReader() = delete;

    [[nodiscard]] static CsvParseResult Parse(std::string_view text, char separator = ',');
};

}  // namespace Platform::Localization
