#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Platform/Core/DateTime.h"

namespace Platform::Services::GameServer {

// A login: the signed tokens and what they say about the user. Times are Unix seconds.
class ISession {
public:
    virtual ~ISession() = default;

    [[nodiscard]] virtual const std::string& AuthToken() const = 0;
    [[nodiscard]] virtual const std::string& RefreshToken() const = 0;
    [[nodiscard]] virtual int64_t ExpireTime() const = 0;
    [[nodiscard]] virtual int64_t RefreshExpireTime() const = 0;
    [[nodiscard]] virtual int64_t CreateTime() const = 0;
    [[nodiscard]] virtual const std::string& UserId() const = 0;
    [[nodiscard]] virtual const std::string& Username() const = 0;
    [[nodiscard]] virtual const std::map<std::string, std::string>& Vars() const = 0;
    // True when the login that produced it made the account.
    [[nodiscard]] virtual bool Created() const = 0;

    // True from `ExpireTime` on.
    [[nodiscard]] virtual bool HasExpired(DateTime utc) const = 0;
    [[nodiscard]] virtual bool HasRefreshExpired(DateTime utc) const = 0;
};

}  // namespace Platform::Services::GameServer
