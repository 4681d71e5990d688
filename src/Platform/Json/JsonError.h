#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace Platform::Json {

// Why a text or a value could not be read: what went wrong, where in the document, and for syntax errors
// the byte offset in the text.
struct JsonError {
    std::string message;
    std::string path;  // "generalSave.Level", "boardSave.BoardItems[3]"; empty for the whole document
    std::optional<std::size_t> byteOffset;

    [[nodiscard]] std::string ToString() const;
};

}  // namespace Platform::Json
