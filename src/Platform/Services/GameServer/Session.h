#pragma once

#include <memory>
#include <string_view>

#include "Platform/Services/GameServer/ISession.h"

namespace Platform::Services::GameServer {

class Session final : public ISession {
public:
    // Reads the claims of a token offline; the signature and the expiry are the server's to check.
    // An empty or malformed token gives none, never an exception. A malformed refresh token is dropped.
    static std::shared_ptr<Session> Restore(std::string_view authToken, std::string_view refreshToken = {},
                                            bool created = false);

    [[nodiscard]] const std::string& AuthToken() const override { return authToken_; }
    [[nodiscard]] const std::string& RefreshToken() const override { return refreshToken_; }
    [[nodiscard]] int64_t ExpireTime() const override { return expireTime_; }
    [[nodiscard]] int64_t RefreshExpireTime() const override { return refreshExpireTime_; }
    [[nodiscard]] int64_t CreateTime() const override { return createTime_; }
    [[nodiscard]] const std::string& UserId() const override { return userId_; }
    [[nodiscard]] const std::string& Username() const override { return username_; }
    [[nodiscard]] const std::map<std::string, std::string>& Vars() const override { return vars_; }
    [[nodiscard]] bool Created() const override { return created_; }

    [[nodiscard]] bool HasExpired(DateTime utc) const override;
    [[nodiscard]] bool HasRefreshExpired(DateTime utc) const override;

private:
    Session() = default;

    std::string authToken_;
    std::string refreshToken_;
    int64_t expireTime_ = 0;
    int64_t refreshExpireTime_ = 0;
    int64_t createTime_ = 0;
    std::string userId_;
    std::string username_;
    std::map<std::string, std::string> vars_;
    bool created_ = false;
};

}  // namespace Platform::Services::GameServer
