/*
 * Builds and checks signed tokens of three base64url parts joined by dots: header, claims and
 * signature. Sign and Verify compute the HMAC over the encoded text of the first two parts, so
 * Verify needs no re-serialising and can check the signature before it decodes or parses the rest.
 * Any failure gives the same empty result, without a reason.
 */
#include "server/Jwt.h"

#include <nlohmann/json.hpp>

#include "Platform/Core/Base64.h"
#include "Platform/Core/Hash.h"

namespace Quillmoor::Server::Jwt {
namespace {

const std::string& EncodedHeader() {
    static const std::string header = Platform::Base64UrlEncode(R"({"alg":"HS256","typ":"JWT"})");
    return header;
}

}  // namespace

std::string Sign(const nlohmann::json& claims, std::string_view key) {
    std::string signingInput = EncodedHeader() + "." + Platform::Base64UrlEncode(claims.dump());
    const std::string signature = Platform::Base64UrlEncode(Platform::HmacSha256(key, signingInput));
    return signingInput + "." + signature;
}

std::optional<nlohmann::json> Verify(std::string_view token, std::string_view key) {
    const size_t first = token.find('.');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const size_t second = token.find('.', first + 1);
    // Exactly two dots are required. For "a.b.c" first is 1 and second is 3, so the signed text is
    // "a.b" and the signature part is "c".
    if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view signingInput = token.substr(0, second);
    const auto signature = Platform::Base64UrlDecode(token.substr(second + 1));
    // The decoded signature is tested before it is dereferenced. The comparison takes constant
    // time so that its duration does not tell how many leading bytes matched.
    if (!signature || !Platform::ConstantTimeEquals(*signature, Platform::HmacSha256(key, signingInput))) {
        return std::nullopt;
    }
    // The signature is ours, but the header still has to name the one algorithm we sign with.
    const auto header = Platform::Base64UrlDecode(token.substr(0, first));
    const auto payload = Platform::Base64UrlDecode(token.substr(first + 1, second - first - 1));
    if (!header || !payload) {
        return std::nullopt;
    }
    const auto headerJson = nlohmann::json::parse(*header, nullptr, false);
    // A discarded parse result is not an object, so bad JSON ends here too. The contains test must
    // precede the lookup, because operator[] on a const value requires the key to exist.
    if (!headerJson.is_object() || !headerJson.contains("alg") || headerJson["alg"] != "HS256") {
        return std::nullopt;
    }
    auto claims = nlohmann::json::parse(*payload, nullptr, false);
    if (!claims.is_object()) {
        return std::nullopt;
    }
    return claims;
}

}  // namespace Quillmoor::Server::Jwt
