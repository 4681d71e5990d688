/*
 * Checks how the server issues a token for the invite service and where its signing key comes
 * from. Three tests set the key directly in the settings and call the procedure with a key,
 * without one and without a session. The last skips the server and loads settings from a content
 * folder, where the environment variable wins over the file and a malformed file is an error.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "CoreHarness.h"
#include "Platform/Core/Base64.h"
#include "Platform/Core/Hash.h"

namespace Quillmoor::Server::Testing {
namespace {

using nlohmann::json;

constexpr const char* kInvitesKey = "test-invites-key";

std::string UserIdOf(CoreHarness& server, const std::string& token) {
    return CoreHarness::Json(server.SendAs(token, "GET", "/v2/account"))["user"]["id"];
}

// The payload is JSON held as a string in the reply, so it is parsed twice. Call it on a
// successful answer: the conversion throws when the payload is not a string.
std::string TokenOf(const ResponseMessage& response) {
    return json::parse(std::string(CoreHarness::Json(response)["payload"]))["token"];
}

TEST(InviteRpcs, EachPlayerGetsTheSignatureOfTheirOwnUserId) {
    CoreHarness server([](ServerSettings& settings) { settings.InviteIdentityKey = kInvitesKey; });
    const std::string first = server.LoginDevice("device-invite-1")["token"];
    const std::string second = server.LoginDevice("device-invite-2")["token"];

    const auto answer = server.Rpc(first, "get-invite-service-token");
    ASSERT_EQ(answer.Status, 200) << answer.Body;
    const std::string token = TokenOf(answer);
    // The token is the Base64 form of an HMAC-SHA256 over the player's user id, keyed with the
    // invite key. The test recomputes it, so any change to input or encoding shows here.
    EXPECT_EQ(token, Platform::Base64Encode(Platform::HmacSha256(kInvitesKey, UserIdOf(server, first))));
    EXPECT_NE(token, TokenOf(server.Rpc(second, "get-invite-service-token")));
    // Nothing of the key reaches the log.
    for (const auto& line : server.LogLines()) {
        EXPECT_EQ(line.find(kInvitesKey), std::string::npos) << line;
    }
}

TEST(InviteRpcs, WithoutAKeyNoTokenIsIssued) {
    CoreHarness server([](ServerSettings& settings) { settings.InviteIdentityKey.clear(); });
    const std::string token = server.LoginDevice("device-invite-1")["token"];
    const auto answer = server.Rpc(token, "get-invite-service-token");
    EXPECT_EQ(answer.Status, 400) << answer.Body;
    // Inside the reply the payload's quotes are escaped, so a token field would appear in the raw
    // body as token followed by a backslash and a quote.
    EXPECT_EQ(answer.Body.find("token\\\""), std::string::npos);
}

TEST(InviteRpcs, WithoutASessionTheCallIsRefused) {
    CoreHarness server([](ServerSettings& settings) { settings.InviteIdentityKey = kInvitesKey; });
    // The key is set, so the 401 comes from the missing session and not from the settings.
    EXPECT_EQ(server.Rpc("not-a-session", "get-invite-service-token").Status, 401);
}

TEST(InviteRpcs, TheKeyComesFromTheEnvironmentElseTheInviteSettings) {
    ScratchFolder content;
    WriteContent(content.Path(), "{}");
    std::ofstream(content.Path() / "online-play.json") << R"({"Production": {"Key": "ServerKey123"}})";
    std::filesystem::create_directories(content.Path() / "Invites");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // settings are read.
    std::ofstream(content.Path() / ServerSettings::InviteSettingsFile)
        << R"({"IdentityKey": "from-content"})";
    const std::string variable(ServerSettings::InvitesKeyVariable);
    ::unsetenv(variable.c_str());
    // The variable is cleared first; a value inherited from the shell would otherwise hide the one
    // in the file.
    auto fromContent = ServerSettings::FromContent(content.Path(), content.Path());
    ASSERT_TRUE(fromContent) << fromContent.Error();
    EXPECT_EQ(fromContent.Value().InviteIdentityKey, "from-content");

    ::setenv(variable.c_str(), "from-environment", 1);
    // The result is kept and the variable cleared before anything is asserted, so a failed
    // assertion cannot leave it set for later tests.
    auto fromEnvironment = ServerSettings::FromContent(content.Path(), content.Path());
    ::unsetenv(variable.c_str());
    ASSERT_TRUE(fromEnvironment);
    EXPECT_EQ(fromEnvironment.Value().InviteIdentityKey, "from-environment");

    // Replaces the file with a key of the wrong type. Loading must fail and name the file rather
    // than go on with an empty key.
    std::ofstream(content.Path() / ServerSettings::InviteSettingsFile) << R"({"IdentityKey": 5})";
    const auto broken = ServerSettings::FromContent(content.Path(), content.Path());
    ASSERT_FALSE(broken);
    EXPECT_NE(broken.Error().find("invites-settings.json"), std::string::npos) << broken.Error();
}

}  // namespace
}  // namespace Quillmoor::Server::Testing
