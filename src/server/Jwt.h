#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

// Compact HS256 JSON web tokens.
namespace Quillmoor::Server::Jwt {

std::string Sign(const nlohmann::json& claims, std::string_view key);

// The claims of a well-formed HS256 token whose signature matches `key`, else none. Expiry is left to the
// caller.
std::optional<nlohmann::json> Verify(std::string_view token, std::string_view key);

}  // namespace Quillmoor::Server::Jwt
