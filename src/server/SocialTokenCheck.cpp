/*
 * Proves a social-network login offline, from the token and the shared key alone. Check splits the
 * token, verifies the signature and only then parses the payload, so unsigned JSON is never
 * interpreted.
 */
#include "server/SocialTokenCheck.h"

#include <nlohmann/json.hpp>

#include "Platform/Core/Base64.h"
#include "Platform/Core/Hash.h"
#include "server/JsonInput.h"

namespace Quillmoor::Server {

ApiResult<std::string> SocialTokenCheck::Check(std::string_view token, int64_t nowUnixSeconds) const {
    if (key_.empty()) {
        return Errors::Unauthenticated("Social logins are not set up on this server.");
    }
    const size_t dot = token.find('.');
    if (token.empty() || dot == std::string_view::npos) {
        return Errors::Unauthenticated("The social-network token is not valid.");
    }
    const auto payload = Platform::Base64Decode(token.substr(0, dot));
    const auto signature = Platform::Base64Decode(token.substr(dot + 1));
    // The signature covers the decoded payload bytes, not their base64 text. The constant-time
    // comparison keeps the response time from telling how many leading bytes matched.
    if (!payload || !signature ||
        !Platform::ConstantTimeEquals(*signature, Platform::HmacSha256(key_, *payload))) {
        return Errors::Unauthenticated("The social-network token is not valid.");
    }
    // Payloads nested too deep become null without being parsed; like broken JSON, null is not an
    // object and is refused below.
    const nlohmann::json claims = JsonInput::NestsTooDeep(*payload)
                                      ? nlohmann::json()
                                      : nlohmann::json::parse(*payload, nullptr, false);
    const auto id = claims.is_object() ? claims.find("id") : claims.end();
    const auto expires = claims.is_object() ? claims.find("exp") : claims.end();
    if (id == claims.end() || !id->is_string() || id->get<std::string>().empty() || expires == claims.end() ||
        !expires->is_number_integer()) {
        return Errors::Unauthenticated("The social-network token is not valid.");
    }
    // With "exp" 1000 the token passes at 999 and is refused at 1000.
    if (expires->get<int64_t>() <= nowUnixSeconds) {
        return Errors::Unauthenticated("The social-network token has expired.");
    }
    return id->get<std::string>();
}

}  // namespace Quillmoor::Server
