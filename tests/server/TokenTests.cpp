/*
 * Checks that signed tokens are refused once altered, signed with another key, used as the wrong
 * kind or expired. The Jwt tests sign claims and verify changed text directly. The SessionTokens
 * tests issue an access and refresh pair under a hand-set clock, so that expiry is tested to the
 * second without waiting.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Platform/Core/Base64.h"
#include "server/Jwt.h"
#include "server/ManualServerClock.h"
#include "server/SessionTokens.h"

namespace Quillmoor::Server {
namespace {

TEST(Jwt, RejectsTamperingAndForeignKeys) {
    const std::string token = Jwt::Sign({{"uid", "u1"}, {"exp", 10}}, "key");
    // The token passes although its exp of 10 is long past, so Jwt::Verify judges the signature
    // and leaves expiry to its caller.
    ASSERT_TRUE(Jwt::Verify(token, "key"));
    EXPECT_EQ((*Jwt::Verify(token, "key"))["uid"], "u1");
    EXPECT_FALSE(Jwt::Verify(token, "other key"));

    // Swap the claims for others of the same length: the signature no longer fits.
    const size_t first = token.find('.');
    const size_t second = token.find('.', first + 1);
    std::string forged = token;
    forged.replace(first + 1, second - first - 1, Platform::Base64UrlEncode(R"({"uid":"u2","exp":10})"));
    EXPECT_FALSE(Jwt::Verify(forged, "key"));

    // An unsigned token naming no algorithm is not ours.
    const std::string unsigned_ = Platform::Base64UrlEncode(R"({"alg":"none"})") + "." +
                                  Platform::Base64UrlEncode(R"({"uid":"u1","exp":10})") + ".";
    EXPECT_FALSE(Jwt::Verify(unsigned_, "key"));
    EXPECT_FALSE(Jwt::Verify("abc", "key"));
    EXPECT_FALSE(Jwt::Verify("", "key"));
}

TEST(Jwt, AnyChangedCharacterBreaksTheToken) {
    const std::string token = Jwt::Sign({{"uid", "user-1"}, {"exp", 1234}}, "key");
    for (size_t i = 0; i < token.size(); ++i) {
        std::string changed = token;
        // Picks a replacement that differs from the character in place, so no round tests an
        // unchanged token. The dots and the last character are covered too, where a lenient Base64
        // decoder might ignore spare bits.
        changed[i] = changed[i] == 'A' ? 'B' : 'A';
        EXPECT_FALSE(Jwt::Verify(changed, "key")) << "position " << i;
    }
}

TEST(SessionTokens, AccessAndRefreshTokensAreNotInterchangeable) {
    auto clock = std::make_shared<ManualServerClock>(1000);
    const SessionTokens tokens("secret", 7200, 604800, clock);
    const auto issued = tokens.Issue("user-1", "name", {{"k", "v"}});

    const auto access = tokens.Verify(SessionTokens::Kind::Access, issued.Token);
    ASSERT_TRUE(access);
    EXPECT_EQ(access->UserId, "user-1");
    EXPECT_EQ(access->Username, "name");
    EXPECT_EQ(access->Vars.at("k"), "v");
    EXPECT_EQ(access->IssuedAt, 1000);
    EXPECT_EQ(access->ExpiresAt, 1000 + 7200);
    EXPECT_EQ(tokens.Verify(SessionTokens::Kind::Refresh, issued.RefreshToken)->ExpiresAt, 1000 + 604800);

    // Both tokens carry a good signature and are unexpired at 1000, so the refusal has to come
    // from their kind.
    EXPECT_FALSE(tokens.Verify(SessionTokens::Kind::Access, issued.RefreshToken));
    EXPECT_FALSE(tokens.Verify(SessionTokens::Kind::Refresh, issued.Token));
    EXPECT_FALSE(
        SessionTokens("other secret", 7200, 604800, clock).Verify(SessionTokens::Kind::Access, issued.Token));
}

TEST(SessionTokens, ExpireAtTheirExpiryTime) {
    auto clock = std::make_shared<ManualServerClock>(1000);
    const SessionTokens tokens("secret", 60, 120, clock);
    const auto issued = tokens.Issue("user-1", "name", {});
    clock->Set(1059);
    EXPECT_TRUE(tokens.Verify(SessionTokens::Kind::Access, issued.Token));
    // The expiry time itself is already too late: 1000 + 60 = 1060 is refused while 1059 passes.
    // The refresh token lives until 1120.
    clock->Set(1060);
    EXPECT_FALSE(tokens.Verify(SessionTokens::Kind::Access, issued.Token));
    EXPECT_TRUE(tokens.Verify(SessionTokens::Kind::Refresh, issued.RefreshToken));
}

}  // namespace
}  // namespace Quillmoor::Server
