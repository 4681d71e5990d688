/*
 * Runs the same social login and link tests once for each of two transports, so both have to give
 * the same answers. The harness supplies the client, device logins and the server's clock, and
 * Token signs social tokens against that clock. Await completes a call that should succeed, while
 * ExpectApiError takes one that should fail, with its expected status and code.
 */
#include <gtest/gtest.h>

#include "GameServerHarness.h"
#include "Platform/Services/SocialNetwork/LocalSocialNetwork.h"

namespace Platform::Services::GameServer::Testing {
namespace {

using SocialNetwork::LocalSocialNetwork;

// Social logins and links over the in-process transport and over HTTP.
class SocialLoginContract : public ::testing::TestWithParam<TransportKind> {
protected:
    // GoogleTest builds a new fixture for each test, so each has its own harness and the tests can
    // reuse the same device and social ids.
    GameServerHarness server{GetParam()};

    // A token of the social network, valid for an hour on the server's clock.
    std::string Token(const std::string& id, int64_t lifetime = 3600,
                      const std::string& key = GameServerHarness::SocialKey) {
        // The expiry is counted from the server's clock and not from real time, so a lifetime of
        // -1 ended one second ago and 0 ends at this very second.
        return LocalSocialNetwork::SignToken(key, id, server.ServerClock().NowUnixSeconds() + lifetime);
    }
};

TEST_P(SocialLoginContract, AnUnknownIdIsNotFoundWithoutCreateAndLinksToTheDeviceAccount) {
    auto& client = server.GetClient();
    // Must come before the link, while the id still belongs to no account.
    ExpectApiError(server, client.AuthenticateFacebookAsync(Token("100001"), {}, false), 404, 5);

    const auto device = server.Login("device-aaaa-0001");
    server.Await(client.LinkFacebookAsync(*device, Token("100001")));

    const auto social = server.Await(client.AuthenticateFacebookAsync(Token("100001"), {}, false));
    EXPECT_EQ(social->UserId(), device->UserId());
    EXPECT_FALSE(social->Created());
    // Relinking one's own id is no conflict.
    server.Await(client.LinkFacebookAsync(*device, Token("100001")));
}

TEST_P(SocialLoginContract, ASecondDeviceLogsInAsTheLinkedAccount) {
    auto& client = server.GetClient();
    const auto first = server.Login("device-aaaa-0001");
    server.Await(client.LinkFacebookAsync(*first, Token("100001")));

    const auto second = server.Login("device-bbbb-0002");
    // If both devices shared one account, the comparison below would hold without the link having
    // done anything.
    ASSERT_NE(second->UserId(), first->UserId());
    const auto social = server.Await(client.AuthenticateFacebookAsync(Token("100001"), {}, false));
    EXPECT_EQ(social->UserId(), first->UserId());
    // The id is taken: the second device's account cannot carry it too.
    ExpectApiError(server, client.LinkFacebookAsync(*second, Token("100001")), 409, 6);
}

TEST_P(SocialLoginContract, TokensThatDoNotVerifyAreRefused) {
    auto& client = server.GetClient();
    const auto device = server.Login("device-aaaa-0001");
    // The payload stands before the dot and the signature after it. Cutting at the dot leaves a
    // payload alone, and a leading "x" changes the payload under an unchanged signature.
    const std::string valid = Token("100001");
    const struct {
        const char* what;
        std::string token;
    } cases[] = {
        {"another key", Token("100001", 3600, "SomeOtherKey")},
        {"expired", Token("100001", -1)},
        {"expiring now", Token("100001", 0)},
        {"no signature", valid.substr(0, valid.find('.'))},
        {"tampered", "x" + valid},
        {"not base64", "%%%.%%%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Create is on, so an unknown id would be no reason to refuse: only the token can be.
        ExpectApiError(server, client.AuthenticateFacebookAsync(c.token, {}, true), 401, 16);
        ExpectApiError(server, client.LinkFacebookAsync(*device, c.token), 401, 16);
    }
    ExpectApiError(server, client.AuthenticateFacebookAsync("", {}, true), 400, 3);
}

TEST_P(SocialLoginContract, CreateMakesAnAccountThatCarriesTheId) {
    auto& client = server.GetClient();
    const auto created = server.Await(client.AuthenticateFacebookAsync(Token("100002"), {}, true));
    EXPECT_TRUE(created->Created());
    // The last list holds social ids, so the account is found by the id it carries and not by its
    // user id.
    const auto users = server.Await(client.GetUsersAsync(*created, {}, {}, {"100002"}));
    ASSERT_EQ(users.Users.size(), 1u);
    EXPECT_EQ(users.Users[0].Id, created->UserId());
}

TEST_P(SocialLoginContract, TheLinkNeedsASession) {
    auto& client = server.GetClient();
    const auto device = server.Login("device-aaaa-0001");
    // Three days is 259200 seconds, which takes the session past its end. The social token is
    // signed after this step and is still valid on the moved clock, so the refusal can only come
    // from the session.
    server.ServerClock().Advance(3 * 24 * 3600);
    ExpectApiError(server, client.LinkFacebookAsync(*device, Token("100001")), 401, 16);
}

INSTANTIATE_TEST_SUITE_P(Transports, SocialLoginContract,
                         ::testing::Values(TransportKind::InProcess, TransportKind::Http), TransportName);

}  // namespace
}  // namespace Platform::Services::GameServer::Testing
