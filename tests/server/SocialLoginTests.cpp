#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

#include "CoreHarness.h"
#include "Platform/Core/Base64.h"
#include "Platform/Core/Hash.h"
#include "server/ServerSettings.h"
#include "server/SocialTokenCheck.h"

namespace Quillmoor::Server {
namespace {

using nlohmann::json;
using Testing::CoreHarness;

constexpr const char* kSocialKey = "social-key-for-tests";

std::string Token(const std::string& id, int64_t expiresAt, const std::string& key = kSocialKey) {
    const std::string payload = json{{"id", id}, {"exp", expiresAt}}.dump();
    return Platform::Base64Encode(payload) + "." + Platform::Base64Encode(Platform::HmacSha256(key, payload));
}

TEST(SocialTokenCheck, OnlyUnexpiredTokensOfTheKeyProveAnId) {
    const SocialTokenCheck check(kSocialKey);
    EXPECT_EQ(check.Check(Token("100001", 1001), 1000).Value(), "100001");
    const std::string payloadWithoutId = json{{"exp", 5000}}.dump();
    const struct {
        const char* what;
        std::string token;
    } refused[] = {
        {"expired at the moment", Token("100001", 1000)},
        {"other key", Token("100001", 5000, "other")},
        {"no id", Platform::Base64Encode(payloadWithoutId) + "." +
                      Platform::Base64Encode(Platform::HmacSha256(kSocialKey, payloadWithoutId))},
        {"no dot", "abc"},
        {"empty", ""},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        const auto result = check.Check(c.token, 1000);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.Error().HttpStatus, 401);
    }
    EXPECT_FALSE(SocialTokenCheck("").Check(Token("100001", 5000, ""), 1000)) << "no key, no social logins";
}

TEST(SocialLogin, TheSessionCarriesTheVarsAndSyncIsAccepted) {
    CoreHarness server([](ServerSettings& settings) { settings.SocialTokenKey = kSocialKey; });
    const int64_t now = server.Clock().NowUnixSeconds();
    const auto response =
        server.Send("POST", "/v2/account/authenticate/facebook?create=true&sync=true",
                    json{{"token", Token("100001", now + 60)}, {"vars", {{"platform", "desk"}}}}.dump(),
                    CoreHarness::BasicAuth(CoreHarness::Key));
    ASSERT_EQ(response.Status, 200) << response.Body;
    EXPECT_EQ(CoreHarness::Json(response).at("created"), true);

    const auto withoutKey = server.Send("POST", "/v2/account/authenticate/facebook",
                                        json{{"token", Token("100001", now + 60)}}.dump());
    EXPECT_EQ(withoutKey.Status, 401);
    server.Clock().Advance(61);
    const auto expired = server.Send("POST", "/v2/account/authenticate/facebook",
                                     json{{"token", Token("100001", now + 60)}}.dump(),
                                     CoreHarness::BasicAuth(CoreHarness::Key));
    EXPECT_EQ(expired.Status, 401);
}

TEST(SocialLoginSettings, TheSocialKeyComesFromTheEnvironmentElseTheSocialSettings) {
    Testing::ScratchFolder content;
    Testing::WriteContent(content.Path(), "{}");
    std::ofstream(content.Path() / "online-play.json") << R"({"Production": {"Key": "ServerKey123"}})";
    ::unsetenv(std::string(ServerSettings::SocialKeyVariable).c_str());
    auto none = ServerSettings::FromContent(content.Path(), content.Path());
    ASSERT_TRUE(none) << none.Error();
    EXPECT_TRUE(none.Value().SocialTokenKey.empty());

    std::filesystem::create_directories(content.Path() / "SocialNetwork");
    std::ofstream(content.Path() / ServerSettings::SocialSettingsFile) << R"({"TokenKey": "from-content"})";
    auto fromContent = ServerSettings::FromContent(content.Path(), content.Path());
    ASSERT_TRUE(fromContent) << fromContent.Error();
    EXPECT_EQ(fromContent.Value().SocialTokenKey, "from-content");

    ::setenv(std::string(ServerSettings::SocialKeyVariable).c_str(), "from-environment", 1);
    auto fromEnvironment = ServerSettings::FromContent(content.Path(), content.Path());
    ::unsetenv(std::string(ServerSettings::SocialKeyVariable).c_str());
    ASSERT_TRUE(fromEnvironment);
    EXPECT_EQ(fromEnvironment.Value().SocialTokenKey, "from-environment");

    std::ofstream(content.Path() / ServerSettings::SocialSettingsFile) << R"({"TokenKey": ""})";
    EXPECT_FALSE(ServerSettings::FromContent(content.Path(), content.Path()));
}

}  // namespace
}  // namespace Quillmoor::Server
