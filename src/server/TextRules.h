#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Small text measures shared by the server's input checks.
namespace Quillmoor::Server::TextRules {

// Code points of UTF-8 text (a stray byte counts as one).
size_t CodePointCount(std::string_view utf8);
// Length in UTF-16 code units, the unit the game's name rules are written in.
size_t Utf16Length(std::string_view utf8);
bool HasControlCharacters(std::string_view utf8);
// Control, format and line-separator characters, bidirectional overrides among them, or a stray byte: text
// that could make a shown name read other than it is.
bool HasHiddenCharacters(std::string_view utf8);
// Without the spaces (any Unicode space separator) at either end.
std::string_view TrimSpaces(std::string_view utf8);
bool IsValidUtf8(std::string_view text);
// Lowered byte by byte, for keys compared without regard to case (header names, town names).
std::string Lower(std::string_view text);

}  // namespace Quillmoor::Server::TextRules
