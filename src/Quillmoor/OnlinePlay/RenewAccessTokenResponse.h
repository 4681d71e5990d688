#pragma once

#include <optional>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// The answer of "renew-access-token".
class RenewAccessTokenResponse {
public:
    // None when null, empty or blank.
    [[nodiscard]] Tarnwick::Common::Option<std::string> AccessToken() const;

    static const Platform::Json::ClassContract<RenewAccessTokenResponse>& JsonContract();

private:
    std::optional<std::string> accessToken;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
