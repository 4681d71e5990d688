/*
 * Turns a login into a pair of signed tokens and a presented token back into its claims. Both ways
 * of issuing meet in Sign, and Verify reads the same claims back; KeyOf picks the key for signing
 * and checking alike. No session is stored here: what is known about one travels in the token, and
 * the shared clock decides issue and expiry times.
 */
#include "server/SessionTokens.h"

#include <nlohmann/json.hpp>

#include "Platform/Core/Hash.h"
#include "server/Crypto.h"
#include "server/IServerClock.h"
#include "server/Jwt.h"

namespace Quillmoor::Server {

// Changing a label or the secret changes the derived key, so tokens signed before no longer
// verify. The clock is used without a null test and has to be set.
SessionTokens::SessionTokens(std::string_view secret, int64_t accessLifetimeSeconds,
                             int64_t refreshLifetimeSeconds, std::shared_ptr<const IServerClock> clock)
    : accessKey_(Platform::HmacSha256(secret, "quillmoor session access token")),
      refreshKey_(Platform::HmacSha256(secret, "quillmoor session refresh token")),
      accessLifetime_(accessLifetimeSeconds),
      refreshLifetime_(refreshLifetimeSeconds),
      clock_(std::move(clock)) {}

IssuedSession SessionTokens::Issue(const std::string& userId, const std::string& username,
                                   const std::map<std::string, std::string>& vars,
                                   const std::string& sessionId) const {
    // One reading serves both tokens: at 1000 with lifetimes of 7200 and 604800 they expire at
    // 8200 and 605800.
    const int64_t now = clock_->NowUnixSeconds();
    const std::string tokenId = sessionId.empty() ? Crypto::NewUuid() : sessionId;
    return {Sign(Kind::Access, tokenId, userId, username, vars, now),
            Sign(Kind::Refresh, tokenId, userId, username, vars, now)};
}

// Unlike Issue, this signs an empty `sessionId` as it is and makes no new one.
std::string SessionTokens::IssueAccessToken(const std::string& userId, const std::string& username,
                                            const std::map<std::string, std::string>& vars,
                                            const std::string& sessionId) const {
    return Sign(Kind::Access, sessionId, userId, username, vars, clock_->NowUnixSeconds());
}

std::string SessionTokens::Sign(Kind kind, const std::string& tokenId, const std::string& userId,
                                const std::string& username, const std::map<std::string, std::string>& vars,
                                int64_t now) const {
    nlohmann::json claims = {
        {"tid", tokenId},
        {"uid", userId},
        {"usn", username},
        {"vrs", vars},
        {"exp", now + (kind == Kind::Access ? accessLifetime_ : refreshLifetime_)},
        {"iat", now},
    };
    return Jwt::Sign(claims, KeyOf(kind));
}

std::optional<SessionClaims> SessionTokens::Verify(Kind kind, std::string_view token) const {
    const auto claims = Jwt::Verify(token, KeyOf(kind));
    if (!claims) {
        return std::nullopt;
    }
    SessionClaims out;
    // at() throws on a missing claim and get() on a wrong type, and both end as "no claims". Only
    // "iat" and "vrs" may be absent.
    try {
        out.TokenId = claims->at("tid").get<std::string>();
        out.UserId = claims->at("uid").get<std::string>();
        out.Username = claims->at("usn").get<std::string>();
        out.ExpiresAt = claims->at("exp").get<int64_t>();
        out.IssuedAt = claims->value("iat", int64_t{0});
        if (const auto vars = claims->find("vrs"); vars != claims->end() && !vars->is_null()) {
            out.Vars = vars->get<std::map<std::string, std::string>>();
        }
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    // The expiry second itself is too late: a token with "exp" 8200 passes at 8199 and fails at
    // 8200.
    if (clock_->NowUnixSeconds() >= out.ExpiresAt) {
        return std::nullopt;
    }
    return out;
}

}  // namespace Quillmoor::Server
