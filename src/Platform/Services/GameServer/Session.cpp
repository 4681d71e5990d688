/*
 * Builds a session from the claims inside its tokens, without asking a server. Restore decodes the
 * auth token's payload through Claims, picks out typed values with IntClaim and TextClaim, and
 * then treats the refresh token the same way. Bad input shows as an empty optional, an empty
 * string or a null session at each step.
 */
#include "Platform/Services/GameServer/Session.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "Platform/Core/Base64.h"

namespace Platform::Services::GameServer {
namespace {

// The payload of a compact JWT, or none.
std::optional<nlohmann::json> Claims(std::string_view token) {
    const size_t first = token.find('.');
    // A missing first dot is passed on as npos, so one check covers both. In "aaa.bbb.ccc" the
    // dots are at 3 and 7, and the payload is the 3 characters from 4.
    const size_t second = first == std::string_view::npos ? first : token.find('.', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    const auto payload = Base64UrlDecode(token.substr(first + 1, second - first - 1));
    if (!payload) {
        return std::nullopt;
    }
    // With exceptions switched off, bad JSON gives a discarded value, which is not an object and
    // fails the next check.
    auto claims = nlohmann::json::parse(*payload, nullptr, false);
    if (!claims.is_object()) {
        return std::nullopt;
    }
    return claims;
}

std::optional<int64_t> IntClaim(const nlohmann::json& claims, const char* name) {
    const auto found = claims.find(name);
    if (found == claims.end() || !found->is_number()) {
        return std::nullopt;
    }
    // A fractional time is cut toward zero: 1700000000.9 becomes 1700000000.
    return found->is_number_float() ? int64_t(found->get<double>()) : found->get<int64_t>();
}

std::string TextClaim(const nlohmann::json& claims, const char* name) {
    const auto found = claims.find(name);
    return found != claims.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::shared_ptr<Session> Session::Restore(std::string_view authToken, std::string_view refreshToken,
                                          bool created) {
    const auto claims = Claims(authToken);
    if (!claims) {
        return nullptr;
    }
    const auto expires = IntClaim(*claims, "exp");
    const std::string userId = TextClaim(*claims, "uid");
    // Expiry and user id are required; the other claims fall back to 0 or empty.
    if (!expires || userId.empty()) {
        return nullptr;
    }
    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<Session> session(new Session());
    session->authToken_ = std::string(authToken);
    session->expireTime_ = *expires;
    session->createTime_ = IntClaim(*claims, "iat").value_or(0);
    session->userId_ = userId;
    session->username_ = TextClaim(*claims, "usn");
    session->created_ = created;
    if (const auto vars = claims->find("vrs"); vars != claims->end() && vars->is_object()) {
        for (const auto& [key, value] : vars->items()) {
            // Values that are not strings are skipped, not converted.
            if (value.is_string()) {
                session->vars_[key] = value.get<std::string>();
            }
        }
    }
    // Token and expiry are stored together or not at all. Without them the expiry stays 0, so
    // HasRefreshExpired is true for any present-day time.
    if (const auto refresh = Claims(refreshToken)) {
        if (const auto refreshExpires = IntClaim(*refresh, "exp")) {
            session->refreshToken_ = std::string(refreshToken);
            session->refreshExpireTime_ = *refreshExpires;
        }
    }
    return session;
}

bool Session::HasExpired(DateTime utc) const {
    return utc.ToUnixTimeSeconds() >= expireTime_;
}

bool Session::HasRefreshExpired(DateTime utc) const {
    return utc.ToUnixTimeSeconds() >= refreshExpireTime_;
}

}  // namespace Platform::Services::GameServer
