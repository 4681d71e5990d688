#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/ApiError.h"

namespace Quillmoor::Server {

// Access tokens of the social network: base64 of the payload {"id", "exp" (Unix seconds)}, ".", base64 of
// the payload's HMAC-SHA256 under the social key.
class SocialTokenCheck {
public:
    explicit SocialTokenCheck(std::string tokenKey) : key_(std::move(tokenKey)) {}

    // The social-network id the token proves; 401 when it is not such a token, its signature is not the
    // key's or it expired at or before `nowUnixSeconds`. Without a key every token is refused.
    [[nodiscard]] ApiResult<std::string> Check(std::string_view token, int64_t nowUnixSeconds) const;

private:
    std::string key_;
};

}  // namespace Quillmoor::Server
