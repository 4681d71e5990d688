/*
 * Tests the local invite service on a state file in a temporary folder, driving it frame by frame.
 * Callbacks put their answers into a shared list or a local variable, and a frame has to run
 * before a test can compare them. Tests that need a user sign in through the fixture first, which
 * empties the list again. Building another service on the same folder plays the part of a restart,
 * so what carries over has to come from the state file. The icon test also makes HTTP requests to
 * a loopback port.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/WebRequest.h"
#include "Platform/Services/Invites/InviteSettings.h"
#include "Platform/Services/Invites/LocalInviteService.h"
#include "Support/EngineFixture.h"
#include "Support/FrameHost.h"

namespace Platform::Services::Invites {
namespace {

using nlohmann::json;

constexpr const char* kKey = "test-invites-key";

// The display orders run against the order of the list: Messages has 1 but stands second. A test
// that picks a channel by index depends on this.
constexpr const char* kChannels = R"({"channels": [
    {"id": "email", "name": "Email", "displayOrder": 2},
    {"id": "messages", "name": "Messages", "iconImageUrl": "icons/messages.png", "displayOrder": 1}]})";
// The rewards are a string that holds JSON, not a nested array. The service passes that text on as
// it is, so the claim test compares it as a string.
constexpr const char* kCodes = R"({"codes": [
    {"code": "WELCOME", "rewards": "[{\"resourceType\": 5, \"ResourceAmount\": 25}]", "campaign": "spring"},
    {"code": "EMPTY", "rewards": "[]"}]})";

// The token depends on both the key and the user id, so it fits only this user on a service built
// with kKey.
Identity Signed(const std::string& userId) {
    return Identity::Custom("Nakama", userId, InviteSettings::TokenFor(kKey, userId));
}

class LocalInviteServiceTest : public ::testing::Test {
protected:
    Testing::FrameHost host;
    Testing::TempFolder folder;
    // Make() reads folder, so folder has to be declared above this member; members are initialised
    // in order of declaration.
    std::unique_ptr<LocalInviteService> service = Make();
    // One line per answer, in order.
    std::vector<std::string> answers;

    // Every call uses the same state path, so a service built later in a test finds what an
    // earlier one saved. In "service = Make()" the new service is built before the old one is
    // destroyed.
    std::unique_ptr<LocalInviteService> Make(std::string key = kKey, std::filesystem::path icons = {}) {
        return std::make_unique<LocalInviteService>(LocalInviteService::Options{
            std::move(key), folder.Path() / "invites" / "state.json", kChannels, kCodes, std::move(icons)});
    }

    // The returned callback only records its text when the service calls it, so the order of
    // answers is the order of the callbacks, not of the calls.
    IInviteService::Done Note(std::string what) {
        return [this, what] { answers.push_back(what); };
    }
    // Keeps just the number, so a refusal with code 6 is compared as "error 6". Tests that need
    // the message pass a callback of their own.
    IInviteService::Failure Error() {
        return [this](const InviteError& error) {
            answers.push_back("error " + std::to_string(error.ErrorCode));
        };
    }

    // Leaves answers empty, so a test's later comparisons cover only its own calls. A failed
    // assertion here ends this helper, not the test that called it.
    void SignIn(const std::string& userId) {
        service->Init(Signed(userId), Note("signed in"), Error());
        host.RunFrame();
        ASSERT_EQ(answers.back(), "signed in");
        answers.clear();
    }

    // Returns the newest answer but doesn't clear the list, so answers from several claims pile up
    // in it.
    std::string Claim(const std::string& code) {
        service->ClaimPromoCode(
            code, [this](const PromoCode& promo) { answers.push_back("claimed " + promo.Code); }, Error());
        host.RunFrame();
        return answers.empty() ? "" : answers.back();
    }

    json Dump() const { return json::parse(service->DumpJson()); }
};

TEST_F(LocalInviteServiceTest, ASignInWithTheServersTokenAnswersOnALaterFrame) {
    service->Init(Signed("player-1"), Note("signed in"), Error());
    EXPECT_TRUE(answers.empty());
    // The sign-in takes effect inside Init; only its callback waits for the next frame.
    EXPECT_TRUE(service->IsInitialized());

    host.RunFrame();
    EXPECT_EQ(answers, std::vector<std::string>{"signed in"});
    const auto user = service->CurrentUser();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->Identities.at("Nakama"), "player-1");
}

TEST_F(LocalInviteServiceTest, SignInsWithoutAGoodTokenOrUserIdAreRefused) {
    struct Case {
        const char* name;
        Identity identity;
        int error;
    };
    // The first token is well formed but made for player-2, so a check that ignores the user id
    // would let it through. The last token is made for the very id it comes with, so its different
    // error comes from the id and not from a mismatch.
    const std::vector<Case> cases = {
        {"a token of another user",
         Identity::Custom("Nakama", "player-1", InviteSettings::TokenFor(kKey, "player-2")),
         LocalInviteService::TokenRefusedError},
        {"the user id with a fixed suffix", Identity::Custom("Nakama", "player-1", "player-1abcdef"),
         LocalInviteService::TokenRefusedError},
        {"no token", Identity::Custom("Nakama", "player-1", ""), LocalInviteService::TokenRefusedError},
        {"an empty user id", Identity::Custom("Nakama", "", InviteSettings::TokenFor(kKey, "")),
         LocalInviteService::InvalidIdentityError},
    };
    for (const auto& c : cases) {
        // All cases share one service, so a refusal must leave it signed out or the next case
        // would start from the wrong state.
        answers.clear();
        service->Init(c.identity, Note("signed in"), Error());
        host.RunFrame();
        EXPECT_EQ(answers, std::vector<std::string>{"error " + std::to_string(c.error)}) << c.name;
        EXPECT_FALSE(service->IsInitialized()) << c.name;
        EXPECT_FALSE(service->CurrentUser()) << c.name;
    }
}

TEST_F(LocalInviteServiceTest, WithoutAKeyNoSignInSucceeds) {
    // The service and the token below get the same key, so the refusal can't be put down to a
    // token made with a different one.
    service = Make("");
    service->Init(Identity::Custom("Nakama", "player-1", InviteSettings::TokenFor("", "player-1")),
                  Note("signed in"), Error());
    host.RunFrame();
    EXPECT_EQ(answers, std::vector<std::string>{"error 3"});
}

TEST_F(LocalInviteServiceTest, AScriptedRefusalHoldsUntilSignInsAreOkAgain) {
    service->SetSignInFailure("down for maintenance");
    std::string message;
    // This call's error goes to message and not to answers, which is why the list holds a single
    // "error 4" after two refused sign-ins.
    service->Init(Signed("player-1"), Note("signed in"),
                  [&](const InviteError& error) { message = error.Message; });
    host.RunFrame();
    EXPECT_EQ(message, "down for maintenance");
    // The refusal isn't used up by the first attempt; it stays until it is set to nullopt.
    service->Init(Signed("player-1"), Note("signed in"), Error());
    host.RunFrame();
    EXPECT_EQ(answers, std::vector<std::string>{"error 4"});

    service->SetSignInFailure(std::nullopt);
    SignIn("player-1");
    EXPECT_TRUE(service->IsInitialized());
}

TEST_F(LocalInviteServiceTest, ACodeIsClaimedOncePerUserAndTheClaimOutlivesTheProcess) {
    SignIn("player-1");
    PromoCode claimed;
    service->ClaimPromoCode(
        "WELCOME", [&](const PromoCode& promo) { claimed = promo; }, Error());
    host.RunFrame();
    EXPECT_EQ(claimed.Code, "WELCOME");
    EXPECT_EQ(claimed.Properties.at("rewards"), R"([{"resourceType": 5, "ResourceAmount": 25}])");
    EXPECT_EQ(claimed.Properties.at("campaign"), "spring");
    // Error 6 means this user has already claimed the code, error 5 that there is no such code.
    // Codes are case-sensitive, so "welcome" counts as unknown and not as claimed.
    EXPECT_EQ(Claim("WELCOME"), "error 6");
    EXPECT_EQ(Claim("welcome"), "error 5");
    EXPECT_EQ(Claim("NOPE"), "error 5");

    // The new service knows of the claim only through the state file. It still needs a sign-in,
    // since a claim without one gives error 1.
    service = Make();
    SignIn("player-1");
    EXPECT_EQ(Claim("WELCOME"), "error 6");
    EXPECT_EQ(Dump()["claims"], json::array({"WELCOME"}));

    // The same state file now serves another user, and player-1's claim doesn't block player-2.
    service = Make();
    SignIn("player-2");
    EXPECT_EQ(Claim("WELCOME"), "claimed WELCOME");
}

TEST_F(LocalInviteServiceTest, CallsBeforeASignInAreRefused) {
    EXPECT_EQ(Claim("WELCOME"), "error 1");
    service->GetAvailableChannels([this](auto) { answers.push_back("channels"); }, Error());
    service->Send({"Hi", "Come play"}, "email", Note("sent"), Note("cancelled"), Error());
    service->GetReferredUsers(
        ReferralUsersQuery::AllUsers(), [this](auto) { answers.push_back("referred"); }, Error());
    service->AddFriends(
        {"friend-1"}, [this](int) { answers.push_back("added"); }, Error());
    host.RunFrame();
    // The first "error 1" is left over from Claim, which ran its own frame. The other four calls
    // are answered together by the single frame above.
    EXPECT_EQ(answers, (std::vector<std::string>{"error 1", "error 1", "error 1", "error 1", "error 1"}));
    EXPECT_EQ(Dump()["initialized"], false);
    EXPECT_TRUE(Dump()["userId"].is_null());
}

TEST_F(LocalInviteServiceTest, ReferralsBeforeTheSignInBelongToTheNextUserAndFilterByEvent) {
    // There is no user yet, so the service has to hold this referral and give it to whoever signs
    // in next.
    service->AddReferral("friend-1", false);
    SignIn("player-1");
    service->AddReferral("friend-2", true);

    std::vector<ReferralUser> referred;
    service->GetReferredUsers(
        ReferralUsersQuery::UsersForEvent("app_install"),
        [&](const PagingResult<ReferralUser>& page) { referred = page.Entries; }, Error());
    host.RunFrame();
    ASSERT_EQ(referred.size(), 2u);
    EXPECT_EQ(referred[0].Id, "friend-1");
    // The flag given to AddReferral comes back as text, "false" or "true", in the event data.
    EXPECT_EQ(referred[0].EventData.at("$suspicious"), "false");
    EXPECT_EQ(referred[1].EventData.at("$suspicious"), "true");
    EXPECT_EQ(referred[1].Identities.at("Nakama"), "friend-2");

    // AddReferral files its entries under "app_install", so this event matches none. The variable
    // still holds two entries from the first query, so finding it empty also proves that the
    // callback ran.
    service->GetReferredUsers(
        ReferralUsersQuery::UsersForEvent("level_up"),
        [&](const PagingResult<ReferralUser>& page) { referred = page.Entries; }, Error());
    host.RunFrame();
    EXPECT_TRUE(referred.empty());
}

TEST_F(LocalInviteServiceTest, FriendsAddedOnceEachAndListedForTheUser) {
    SignIn("player-1");
    service->AddFriend("friend-1");
    int count = 0;
    service->AddFriends(
        {"friend-1", "friend-2"}, [&](int n) { count = n; }, Error());
    host.RunFrame();
    // The count is 2 although friend-1 was there already, so it isn't the number of newly added
    // friends.
    EXPECT_EQ(count, 2);
    std::vector<std::string> ids;
    service->GetFriends(
        service->CurrentUser()->Id,
        [&](const PagingResult<ServiceUser>& page) {
            for (const auto& user : page.Entries) {
                ids.push_back(user.Id);
            }
        },
        Error());
    host.RunFrame();
    // The friend added twice is listed once, and the order is that of first adding.
    EXPECT_EQ(ids, (std::vector<std::string>{"friend-1", "friend-2"}));
}

TEST_F(LocalInviteServiceTest, SendingPlaysTheQueuedOutcomesThenSends) {
    SignIn("player-1");
    service->QueueSendOutcome(LocalInviteService::SendOutcome::Cancel);
    service->QueueSendOutcome(LocalInviteService::SendOutcome::Error);
    // Each send takes one outcome off the queue, oldest first: the first is cancelled, the second
    // fails with error 8, and the third finds the queue empty and goes through.
    for (int i = 0; i < 3; ++i) {
        service->Send({"Hi", "Come play"}, "email", Note("sent"), Note("cancelled"), Error());
    }
    // An unknown channel has its own error, 7. All four sends are answered in one frame, in the
    // order they were made.
    service->Send({"Hi", "Come play"}, "pigeon", Note("sent"), Note("cancelled"), Error());
    host.RunFrame();
    EXPECT_EQ(answers, (std::vector<std::string>{"cancelled", "error 8", "sent", "error 7"}));
    // Only the send that went through is kept; the cancelled and failed ones leave no entry.
    EXPECT_EQ(Dump()["sent"], json::parse(R"([{"channel": "email", "subject": "Hi"}])"));
}

TEST_F(LocalInviteServiceTest, AReferralLinkWaitsForItsListener) {
    // Nobody is listening yet, and the frame that follows must not drop the data.
    service->DeliverReferralData({{{"promo_code", "WELCOME"}}});
    host.RunFrame();
    std::vector<std::string> codes;
    service->SetOnReferralDataReceivedListener(
        [&](const ReferralData& data) { codes.push_back(data.LinkParams.at("promo_code")); });
    // Setting the listener doesn't call it on the spot; the held data arrives with the next frame.
    EXPECT_TRUE(codes.empty());
    host.RunFrame();
    EXPECT_EQ(codes, std::vector<std::string>{"WELCOME"});
    service->DeliverReferralData({{{"promo_code", "EMPTY"}}});
    host.RunFrame();
    // The listener stays in place for later links, and the first link isn't delivered again.
    EXPECT_EQ(codes, (std::vector<std::string>{"WELCOME", "EMPTY"}));
}

TEST_F(LocalInviteServiceTest, AnIdentityHeldByAnotherUserIsAConflictAndSwitchingTakesThatUser) {
    // Signing in once makes player-2 known in the state file, so that the identity has an owner
    // when player-1 tries to add it.
    SignIn("player-2");
    service = Make();
    SignIn("player-1");
    std::string conflict;
    service->AddIdentity(
        Identity::Custom("Nakama", "player-2", InviteSettings::TokenFor(kKey, "player-2")), Note("added"),
        [&](const ServiceUser& user) { conflict = user.Id; }, Error());
    host.RunFrame();
    EXPECT_EQ(conflict, "player-2");
    // A conflict calls its own callback alone: neither "added" nor an error may turn up here.
    EXPECT_TRUE(answers.empty());

    service->SwitchUser(Signed("player-2"), Note("switched"), Error());
    host.RunFrame();
    EXPECT_EQ(answers, std::vector<std::string>{"switched"});
    EXPECT_EQ(service->CurrentUser()->Id, "player-2");
}

TEST_F(LocalInviteServiceTest, TheDumpAndTheStateFileNeverHoldAToken) {
    SignIn("player-1");
    service->AddReferral("friend-1", true);
    // Made by the same call as the one used for signing in, so this is the exact text that must
    // not turn up in the dump or the file.
    const std::string token = InviteSettings::TokenFor(kKey, "player-1");
    const std::string dump = service->DumpJson();
    EXPECT_EQ(dump.find(token), std::string::npos);
    const auto parsed = json::parse(dump);
    EXPECT_EQ(parsed["userId"], "player-1");
    EXPECT_EQ(parsed["identities"], json::parse(R"({"Nakama": "player-1"})"));
    EXPECT_EQ(parsed["referred"],
              json::parse(R"([{"id": "friend-1", "event": "app_install", "suspicious": true}])"));
    std::ifstream state(folder.Path() / "invites" / "state.json");
    const std::string text((std::istreambuf_iterator<char>(state)), std::istreambuf_iterator<char>());
    // Shows that the file was written and read. With an empty text the search for the token below
    // would pass without testing anything.
    EXPECT_NE(text.find("friend-1"), std::string::npos);
    EXPECT_EQ(text.find(token), std::string::npos);
}

TEST_F(LocalInviteServiceTest, AnUnreadableStateStartsEmpty) {
    std::filesystem::create_directories(folder.Path() / "invites");
    // The temporary stream closes at the end of this statement, so the broken text is on disk
    // before the next service is built.
    std::ofstream(folder.Path() / "invites" / "state.json") << "{not json";
    service = Make();
    SignIn("player-1");
    EXPECT_EQ(Claim("WELCOME"), "claimed WELCOME");
}

}  // namespace
}  // namespace Platform::Services::Invites

namespace Platform::Services::Invites {
namespace {

TEST_F(LocalInviteServiceTest, ChannelIconsAreServedFromTheirFolderOnALoopbackPortAndNothingElseIs) {
    const auto icons = folder.Path() / "icons";
    std::filesystem::create_directories(icons);
    std::ofstream(icons / "messages.png", std::ios::binary) << "png bytes";
    // Lies beside the icon folder and has the same extension as a real icon, so it is its place
    // that must keep it from being served.
    std::ofstream(folder.Path() / "secret.png", std::ios::binary) << "secret";
    service = Make(kKey, icons);
    SignIn("player-1");
    std::vector<InviteChannel> channels;
    service->GetAvailableChannels([&](std::vector<InviteChannel> list) { channels = std::move(list); },
                                  Error());
    host.RunFrame();
    ASSERT_EQ(channels.size(), 2u);
    // Index 1 is Messages, because the service keeps the order of the list and doesn't sort by
    // display order. Email has no icon, so its URL stays empty.
    const std::string url = channels[1].IconImageUrl;
    ASSERT_TRUE(url.starts_with("http://127.0.0.1:")) << url;
    ASSERT_TRUE(url.ends_with("/icons/messages.png")) << url;
    EXPECT_EQ(channels[0].IconImageUrl, "");

    const auto icon = Engine::WebRequest::Get(url).Perform();
    EXPECT_EQ(icon.status, 200);
    EXPECT_EQ(icon.body, "png bytes");
    EXPECT_EQ(icon.Header("Content-Type"), std::optional<std::string>("image/png"));
    const std::string base = url.substr(0, url.size() - std::string("/icons/messages.png").size());
    // Covers a climb out of the folder with a plain and with a percent-encoded slash, a path
    // outside /icons, a file that doesn't exist and the real icon's name with another extension.
    // All get the same 404, so the answer doesn't tell whether a file exists elsewhere.
    for (const std::string target : {"/icons/../secret.png", "/icons/..%2Fsecret.png", "/secret.png",
                                     "/icons/missing.png", "/icons/messages.txt"}) {
        EXPECT_EQ(Engine::WebRequest::Get(base + target).Perform().status, 404) << target;
    }
}

}  // namespace
}  // namespace Platform::Services::Invites
