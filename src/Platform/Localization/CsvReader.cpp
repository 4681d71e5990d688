/*
 * Splits text into rows of fields in a single pass, driven by whether the current character lies
 * inside quotes, just after a closing quote or in plain text. Characters gather in one field,
 * which moves into the row at a separator, and the row into the result at a line end. An error
 * empties the rows, so a caller never receives part of a table.
 */
#include "Platform/Localization/CsvReader.h"

namespace Platform::Localization {

CsvParseResult CsvReader::Parse(std::string_view text, char separator) {
    CsvParseResult result;
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    std::vector<std::string> row;
    std::string field;
    int line = 1;
    int quoteLine = 0;
    bool quoted = false;      // inside a quoted field
    bool afterQuote = false;  // a quoted field just closed: only a separator or line end may follow
    // Tells an unfinished last row from the clean state after a line break.
    bool rowStarted = false;

    auto endField = [&] {
        row.push_back(std::move(field));
        field.clear();
        afterQuote = false;
    };
    auto endRow = [&] {
        endField();
        result.rows.push_back(std::move(row));
        row.clear();
        rowStarted = false;
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                // Looks one character ahead to tell an escaped quote from a closing one: "a""b" in
                // quotes yields a"b.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field.push_back('"');
                    ++i;
                } else {
                    quoted = false;
                    afterQuote = true;
                }
            } else {
                // Line breaks inside quotes count too, so errors name the line of the text, not
                // the row.
                if (c == '\n') {
                    ++line;
                }
                field.push_back(c);
            }
            continue;
        }
        if (c == separator) {
            endField();
            rowStarted = true;
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;  // the LF ends the row
        } else if (c == '\n') {
            // An empty line still gives a row, holding one empty field.
            endRow();
            ++line;
        } else if (afterQuote) {
            result.error = "Unexpected text after a closing quote on line " + std::to_string(line);
            result.rows.clear();
            return result;
        } else if (c == '"' && field.empty()) {
            quoted = true;
            quoteLine = line;
            rowStarted = true;
        } else {
            // A quote after other characters of an unquoted field also lands here and is kept
            // literally.
            field.push_back(c);
            rowStarted = true;
        }
    }
    if (quoted) {
        result.error = "A quoted field opened on line " + std::to_string(quoteLine) + " is never closed";
        result.rows.clear();
        return result;
    }
    // Adds a last line that has no line break. After a final line break all four conditions are
    // false, and empty text succeeds with no rows.
    if (rowStarted || !field.empty() || !row.empty() || afterQuote) {
        endRow();
    }
    result.ok = true;
    return result;
}

}  // namespace Platform::Localization
