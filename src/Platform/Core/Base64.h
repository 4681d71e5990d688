#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Standard base64 with padding.
std::string Base64Encode(std::string_view data);
// None for anything but the canonical padded spelling.
std::optional<std::string> Base64Decode(std::string_view text);

// The URL-safe alphabet without padding, as tokens carry it.
std::string Base64UrlEncode(std::string_view data);
std::optional<std::string> Base64UrlDecode(std::string_view text);

}  // namespace Platform
