#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Quillmoor::Server {

class IServerClock;

// The claims a session token carries: "tid", "uid", "usn", "vrs", "exp", "iat".
struct SessionClaims {
    std::string TokenId;
    std::string UserId;
    std::string Username;
    std::map<std::string, std::string> Vars;
    int64_t ExpiresAt = 0;
    int64_t IssuedAt = 0;
};

struct IssuedSession {
    std::string Token;
    std::string RefreshToken;
};

// Issues and checks the HS256 session tokens. Access and refresh tokens are signed with different keys
// derived from the secret, so one can never pass for the other.
class SessionTokens {
public:
    enum class Kind { Access, Refresh };

    SessionTokens(std::string_view secret, int64_t accessLifetimeSeconds, int64_t refreshLifetimeSeconds,
                  std::shared_ptr<const IServerClock> clock);

    // "tid" names the login: `sessionId` when a session goes on, a new one when it is empty.
    [[nodiscard]] IssuedSession Issue(const std::string& userId, const std::string& username,
                                      const std::map<std::string, std::string>& vars,
                                      const std::string& sessionId = {}) const;
    [[nodiscard]] std::string IssueAccessToken(const std::string& userId, const std::string& username,
                                               const std::map<std::string, std::string>& vars,
                                               const std::string& sessionId) const;

    // The claims of a token of that kind with a valid signature that has not expired yet, else none.
    [[nodiscard]] std::optional<SessionClaims> Verify(Kind kind, std::string_view token) const;

private:
    [[nodiscard]] std::string Sign(Kind kind, const std::string& tokenId, const std::string& userId,
                                   const std::string& username,
                                   const std::map<std::string, std::string>& vars, int64_t now) const;
    [[nodiscard]] const std::string& KeyOf(Kind kind) const {
        return kind == Kind::Access ? accessKey_ : refreshKey_;
    }

    std::string accessKey_;
    std::string refreshKey_;
    int64_t accessLifetime_;
    int64_t refreshLifetime_;
    std::shared_ptr<const IServerClock> clock_;
};

}  // namespace Quillmoor::Server
