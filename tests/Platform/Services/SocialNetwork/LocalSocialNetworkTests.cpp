/*
 * Exercises a local social network: scripted login dialogs, signed tokens, a session file that
 * outlives the object, and graph queries. Make builds the network from fixed accounts, a clock the
 * test controls and a path in a temporary folder, so calling it again plays the next run of the
 * program. Answers arrive in later frames: LogIn and Graph check that nothing comes inside the
 * call, run two frames and hand back the result. Queue scripts the answer of the next dialog.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/Base64.h"
#include "Platform/Core/Hash.h"
#include "Platform/Services/SocialNetwork/LocalSocialNetwork.h"
#include "Platform/Services/SocialNetwork/SocialNetworkSettings.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Texture.h"
#include "Support/EngineFixture.h"
#include "Support/FrameHost.h"

namespace Platform::Services::SocialNetwork {
namespace {

using nlohmann::json;

// Shared by the network and the token test, which computes the signature again with it.
constexpr const char* kKey = "test-social-key";
// A fixed start time in Unix seconds, so that expected expiry times can be written as exact sums.
constexpr int64_t kNow = 1'800'000'000;

std::vector<SocialAccount> Accounts() {
    std::string error;
    // Two of the four entries are usable. The one without an id and the bare number are skipped
    // without an error text. Account 100001 also names a friend, 100003, that has no account of
    // its own.
    auto accounts = SocialAccount::ReadList(R"({"accounts": [
        {"id": "100001", "name": "Robin", "picture": "Avatars/Avatar01", "friends": ["100002", "100003"]},
        {"id": "100002", "name": "Wren", "picture": "Avatars/Avatar02", "friends": ["100001"]},
        {"name": "no id"}, 7]})",
                                            error);
    EXPECT_TRUE(error.empty()) << error;
    return accounts;
}

class LocalSocialNetworkTest : public ::testing::Test {
protected:
    Testing::FrameHost host;
    Testing::TempFolder folder;
    int64_t now = kNow;
    // Has to stay the last member. Initialisers run in declaration order, and Make uses the folder
    // and hands out a clock that reads "now". Destruction runs the other way, so the network goes
    // before the things it uses.
    std::unique_ptr<LocalSocialNetwork> network = Make();

    std::unique_ptr<LocalSocialNetwork> Make() {
        // The clock function reads the member at each call, so a test that changes "now" moves the
        // time of a network that already exists.
        return std::make_unique<LocalSocialNetwork>(LocalSocialNetwork::Options{
            Accounts(), kKey, folder.Path() / "social-network" / "session.json", [this] { return now; }});
    }

    void Queue(const char* word, std::optional<std::string_view> account = std::nullopt) {
        std::string error;
        const auto answer = LocalSocialNetwork::DialogAnswer::Parse(word, account, error);
        // On a failed parse this returns from Queue, so the empty answer is not dereferenced
        // below.
        ASSERT_TRUE(answer) << error;
        network->QueueDialogAnswer(*answer);
    }

    std::optional<LoginResult> LogIn() {
        std::optional<LoginResult> result;
        // The callback writes to a local variable, so the frames that deliver it have to run
        // before this method returns. The result stays empty if no answer came.
        network->LogInWithReadPermissions({"public_profile", "user_friends"},
                                          [&result](const LoginResult& r) { result = r; });
        EXPECT_FALSE(result) << "never inside the call";
        host.RunFrames(2);
        return result;
    }

    GraphResult Graph(const std::string& query) {
        std::optional<GraphResult> result;
        network->GraphGet(query, [&result](const GraphResult& r) { result = r; });
        EXPECT_FALSE(result) << "never inside the call";
        host.RunFrames(2);
        EXPECT_TRUE(result);
        // The check above does not stop the test, so an absent answer is replaced by an empty one
        // instead of being dereferenced.
        return result.value_or(GraphResult{});
    }
};

TEST_F(LocalSocialNetworkTest, TheDialogAcceptsTheFirstAccountUnlessScripted) {
    ASSERT_EQ(network->Accounts().size(), 2u) << "entries without an id are left out";
    auto result = LogIn();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, LoginResult::Outcome::Success);
    EXPECT_EQ(network->CurrentAccessToken()->userId, "100001");
    EXPECT_EQ(network->LastPermissions(), (std::vector<std::string>{"public_profile", "user_friends"}));

    // The rows run in order on one network, and the login carries over. The first switches to
    // 100002; the cancelled, failed and unknown-account logins after it must leave that account
    // logged in.
    const struct {
        const char* word;
        std::optional<std::string_view> account;
        LoginResult::Outcome outcome;
        std::optional<std::string> accountAfter;
    } cases[] = {
        {"accept", "100002", LoginResult::Outcome::Success, "100002"},
        {"cancel", std::nullopt, LoginResult::Outcome::Cancelled, "100002"},
        {"error", std::nullopt, LoginResult::Outcome::Error, "100002"},
        {"accept", "999999", LoginResult::Outcome::Error, "100002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        Queue(c.word, c.account);
        result = LogIn();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->outcome, c.outcome);
        EXPECT_EQ(network->DumpState()["account"], json(*c.accountAfter));
    }
}

TEST_F(LocalSocialNetworkTest, BadScriptedAnswersAreRefused) {
    std::string error;
    EXPECT_FALSE(LocalSocialNetwork::DialogAnswer::Parse("maybe", std::nullopt, error));
    EXPECT_NE(error.find("unknown outcome"), std::string::npos);
    // An account only makes sense with an answer that accepts, so naming one for "cancel" is
    // refused.
    EXPECT_FALSE(LocalSocialNetwork::DialogAnswer::Parse("cancel", std::string_view("100001"), error));
}

TEST_F(LocalSocialNetworkTest, TokensAreSignedPayloadsThatARefreshRenews) {
    LogIn();
    // A copy, because the refresh below replaces the current token and the two are compared.
    const AccessToken first = *network->CurrentAccessToken();
    const auto dot = first.tokenString.find('.');
    ASSERT_NE(dot, std::string::npos);
    const auto payload = Base64Decode(first.tokenString.substr(0, dot));
    ASSERT_TRUE(payload);
    EXPECT_EQ(json::parse(*payload), (json{{"id", "100001"}, {"exp", kNow + 3600}}));
    // The signature covers the decoded JSON bytes, not their Base64 text.
    EXPECT_EQ(Base64Decode(first.tokenString.substr(dot + 1)), HmacSha256(kKey, *payload));

    // A token depends on the id, the expiry and the key. Without this step the renewed one would
    // have the same expiry and the same text; with it the expiry moves from 1800003600 to
    // 1800003700.
    now += 100;
    std::optional<std::string> refreshed;
    network->RefreshCurrentAccessToken([&refreshed](const std::string& error) { refreshed = error; });
    host.RunFrames(2);
    EXPECT_EQ(refreshed, "");
    EXPECT_EQ(network->CurrentAccessToken()->expirationTime, kNow + 100 + 3600);
    EXPECT_NE(network->CurrentAccessToken()->tokenString, first.tokenString);

    network->LogOut();
    // With nobody logged in there is nothing to renew: the callback receives an error text and no
    // token appears.
    network->RefreshCurrentAccessToken([&refreshed](const std::string& error) { refreshed = error; });
    host.RunFrames(2);
    EXPECT_FALSE(refreshed->empty());
    EXPECT_FALSE(network->CurrentAccessToken());
}

TEST_F(LocalSocialNetworkTest, TheLogInOutlivesTheProcessWithoutKeepingTheToken) {
    LogIn();
    const std::string token = network->CurrentAccessToken()->tokenString;
    std::ifstream file(folder.Path() / "social-network" / "session.json");
    const std::string kept((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Only the part before the dot is searched for, so a payload stored without its signature
    // would be noticed too.
    EXPECT_EQ(kept.find(token.substr(0, token.find('.'))), std::string::npos);

    // The new network is built before the assignment destroys the old one. The login must
    // therefore already be in the file by then, and cannot wait for the destructor to write it.
    // The same holds for the log out below.
    network = Make();
    EXPECT_TRUE(network->IsLoggedIn());
    EXPECT_EQ(network->CurrentAccessToken()->userId, "100001");

    network->LogOut();
    network = Make();
    EXPECT_FALSE(network->IsLoggedIn());
}

TEST_F(LocalSocialNetworkTest, ASessionFileNamingNoAccountLeavesThePlayerLoggedOut) {
    // Nobody has logged in yet, so the test makes the folder itself; an ofstream would not.
    std::filesystem::create_directories(folder.Path() / "social-network");
    // Valid JSON, but the id is not among the accounts. The second text is not JSON at all, and
    // both end in a logged-out player.
    std::ofstream(folder.Path() / "social-network" / "session.json") << R"({"account": "424242"})";
    network = Make();
    EXPECT_FALSE(network->IsLoggedIn());
    std::ofstream(folder.Path() / "social-network" / "session.json") << "not json";
    network = Make();
    EXPECT_FALSE(network->IsLoggedIn());
}

TEST_F(LocalSocialNetworkTest, TheGraphAnswersFriendsAndPictures) {
    EXPECT_FALSE(Graph("/me/friends?fields=id").error.empty()) << "nobody is logged in";
    LogIn();
    const GraphResult friends = Graph("/me/friends?fields=id");
    ASSERT_TRUE(friends.resultDictionary);
    // The list comes from the account's own friend ids, so 100003 is in it although no such
    // account exists.
    EXPECT_EQ(*friends.resultDictionary, json::parse(R"({"data": [{"id": "100002"}, {"id": "100003"}]})"));

    // The size in the query becomes the size of the texture, and the sprite key is the picture
    // path of the account named in the query, not of the one logged in.
    const GraphResult picture = Graph("100002/picture?type=square&height=128&width=128");
    ASSERT_TRUE(picture.texture);
    EXPECT_EQ(picture.texture->Width(), 128);
    EXPECT_EQ(picture.texture->Height(), 128);
    ASSERT_TRUE(picture.texture->ShownSprite());
    EXPECT_EQ(picture.texture->ShownSprite()->Key(), "Avatars/Avatar02");

    for (const char* query : {"555/picture?type=square&height=128&width=128", "/me?fields=name", ""}) {
        SCOPED_TRACE(query);
        const GraphResult other = Graph(query);
        EXPECT_FALSE(other.texture);
        EXPECT_FALSE(other.resultDictionary);
        EXPECT_FALSE(other.error.empty());
    }
}

TEST_F(LocalSocialNetworkTest, InitialisationAnswersLaterAndAnswersForAGoneNetworkAreDropped) {
    bool done = false;
    network->Init([&done] { done = true; });
    // Still false right after the call: the flag and the callback both wait for a frame.
    EXPECT_FALSE(network->IsInitialized());
    host.RunFrames(2);
    EXPECT_TRUE(done);
    EXPECT_TRUE(network->IsInitialized());

    bool late = false;
    network->LogInWithReadPermissions({}, [&late](const LoginResult&) { late = true; });
    // Destroyed while an answer is pending. The frames still run, but the callback must not be
    // called for a network that is gone.
    network.reset();
    host.RunFrames(2);
    EXPECT_FALSE(late);
}

TEST(SocialNetworkSettings, TheKeyComesFromTheSettingsDocument) {
    EXPECT_EQ(SocialNetworkSettings::ReadTokenKeyFromText(R"({"TokenKey": "abc"})").key, "abc");
    // A document that is not an object and a key that is not text both leave the key empty and say
    // why in the error.
    for (const char* text : {R"({"TokenKey": ""})", "[]", R"({"TokenKey": 5})"}) {
        const auto result = SocialNetworkSettings::ReadTokenKeyFromText(text);
        EXPECT_TRUE(result.key.empty());
        EXPECT_FALSE(result.error.empty());
    }
}

}  // namespace
}  // namespace Platform::Services::SocialNetwork
