/*
 * Maps the JSON member "accessToken" to an optional string and hands it out only when it holds
 * something other than white space.
 */
#include "Quillmoor/OnlinePlay/RenewAccessTokenResponse.h"

#include <algorithm>
#include <cctype>

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

Tarnwick::Common::Option<std::string> RenewAccessTokenResponse::AccessToken() const {
    // all_of is true for an empty range, so "" gives none just as "  " does, while " a " is
    // returned untrimmed.
    if (!accessToken || std::all_of(accessToken->begin(), accessToken->end(),
                                    [](unsigned char c) { return std::isspace(c) != 0; })) {
        return {};
    }
    return *accessToken;
}

const Platform::Json::ClassContract<RenewAccessTokenResponse>& RenewAccessTokenResponse::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<RenewAccessTokenResponse>().Field(
        "accessToken", &RenewAccessTokenResponse::accessToken);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
