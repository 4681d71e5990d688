/*
 * Checks how Session::Restore turns token text into a session and how expiry is judged against a
 * time passed in by the caller. Token builds the texts from a set of claims, so each test states
 * only the claims it is about. An unusable access token gives no session, while a bad refresh
 * token costs only itself.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Platform/Core/Base64.h"
#include "Platform/Services/GameServer/Session.h"

namespace Platform::Services::GameServer {
namespace {

using Platform::Base64UrlEncode;

// Three parts joined by dots, the first two in URL-safe Base64. The last is a fixed text that is
// not computed from the claims, so these tests show that Restore reads a token without verifying
// it.
std::string Token(const nlohmann::json& claims) {
    return Base64UrlEncode(R"({"alg":"HS256","typ":"JWT"})") + "." + Base64UrlEncode(claims.dump()) + ".c2ln";
}

TEST(Session, RestoreReadsTheClaimsOffline) {
    const auto session = Session::Restore(Token({{"tid", "t"},
                                                 {"uid", "u-1"},
                                                 {"usn", "Maple"},
                                                 {"vrs", {{"k", "v"}, {"n", 3}}},
                                                 {"exp", 2000},
                                                 {"iat", 1000}}),
                                          Token({{"uid", "u-1"}, {"exp", 9000}}));
    ASSERT_TRUE(session);
    EXPECT_EQ(session->UserId(), "u-1");
    EXPECT_EQ(session->Username(), "Maple");
    EXPECT_EQ(session->ExpireTime(), 2000);
    EXPECT_EQ(session->CreateTime(), 1000);
    // Comes from the second token's "exp", independent of the 2000 in the first.
    EXPECT_EQ(session->RefreshExpireTime(), 9000);
    // Only text variables are kept.
    EXPECT_EQ(session->Vars(), (std::map<std::string, std::string>{{"k", "v"}}));
    EXPECT_FALSE(session->Created());
}

TEST(Session, HasExpiredFromItsExpiryOn) {
    const auto session = Session::Restore(Token({{"uid", "u-1"}, {"exp", 1'750'000'000}}));
    ASSERT_TRUE(session);
    const DateTime expiry = DateTime::FromUnixTimeSeconds(1'750'000'000);
    EXPECT_FALSE(session->HasExpired(expiry.AddSeconds(-1)));
    EXPECT_FALSE(session->HasExpired(expiry.AddMilliseconds(-1)));
    // The expiry instant itself already counts as expired; one millisecond earlier does not.
    EXPECT_TRUE(session->HasExpired(expiry));
    EXPECT_TRUE(session->HasExpired(expiry.AddDays(1)));
    // Restoring never looks at the clock: an expired token still gives a session.
    EXPECT_TRUE(Session::Restore(Token({{"uid", "u-1"}, {"exp", 1}})));
}

TEST(Session, UnreadableTokensGiveNone) {
    // The rows cover too few parts, parts that hold no claims, a payload that is an array, a
    // missing "uid", a missing "exp" and an "exp" given as text.
    const std::string cases[] = {
        "",
        "abc",
        "a.b",
        "a.b.c",
        Base64UrlEncode("{}") + "." + Base64UrlEncode("[1,2]") + ".sig",
        Token({{"exp", 5}}),
        Token({{"uid", "u-1"}}),
        Token({{"uid", "u-1"}, {"exp", "soon"}}),
    };
    for (const auto& token : cases) {
        EXPECT_FALSE(Session::Restore(token)) << token;
    }
}

TEST(Session, AMalformedRefreshTokenIsDropped) {
    const auto session = Session::Restore(Token({{"uid", "u-1"}, {"exp", 5}}), "garbage");
    ASSERT_TRUE(session);
    EXPECT_EQ(session->RefreshToken(), "");
    // Without a refresh token its expiry counts as passed, even at time 0.
    EXPECT_TRUE(session->HasRefreshExpired(DateTime::FromUnixTimeSeconds(0)));
}

}  // namespace
}  // namespace Platform::Services::GameServer
