#pragma once

#include <string>
#include <string_view>

#include "Common/Option/Option.h"

namespace Tarnwick::Utility {

// A possibly blank text as an option: None when it is missing, empty or only white space (Unicode
// spaces in UTF-8 included); otherwise a Some of the text exactly as given, not trimmed.
[[nodiscard]] Common::Option<std::string> FilterNullOrWhiteSpace(const char* text);
[[nodiscard]] Common::Option<std::string> FilterNullOrWhiteSpace(std::string_view text);
[[nodiscard]] Common::Option<std::string> FilterNullOrWhiteSpace(const std::string& text);
[[nodiscard]] Common::Option<std::string> FilterNullOrWhiteSpace(const Common::Option<std::string>& text);

// True when the UTF-8 text has no characters other than white space.
[[nodiscard]] bool IsNullOrWhiteSpace(std::string_view text);

// The text without the white space (Unicode spaces in UTF-8 included) at either end.
[[nodiscard]] std::string_view Trim(std::string_view text);

}  // namespace Tarnwick::Utility
