#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

#include "OnlinePlayTestSupport.h"
#include "Platform/Async/TimeoutException.h"
#include "Platform/Engine/DeviceInfo.h"
#include "Platform/Services/GameServer/ApiResponseException.h"
#include "Quillmoor/OnlinePlay/GetUserProfilesResultExtensions.h"

namespace Tarnwick::Quillmoor::OnlinePlay::Testing {
namespace {

using Platform::Engine::LogType;
using NameDeclineReasonType = SetTownNameResponse::NameDeclineReasonType;

// Each test gets its own harness and starts unconnected; the tests for missing connections rely on
// that by not calling Connect.
class OnlinePlayControllerTest : public ::testing::Test {
protected:
    OnlinePlayHarness h;

    void Connect() {
        h.Await(h.service->Connect({}));
        // The installation-token write goes out on its own; let it land so request counts stay exact.
        h.RunUntil([&] { return h.faults->Responses().size() >= 2; });
    }
    // The payload text of the last remote procedure call sent.
    std::string LastRpcPayload() const {
        // Searches from the newest request backwards and passes over those that are not remote
        // procedure calls. The body is itself a JSON string that wraps the payload, so one parse
        // yields the payload as text, such as {"hash":"abc"}, ready for comparison.
        for (auto it = h.faults->Requests().rbegin(); it != h.faults->Requests().rend(); ++it) {
            if (it->Target.starts_with("/v2/rpc/")) {
                return nlohmann::json::parse(it->Body).get<std::string>();
            }
        }
        // Differs from any JSON payload, so a text comparison fails with a readable message when
        // no call was sent.
        return "<none>";
    }
};

TEST_F(OnlinePlayControllerTest, GetConfigAsksForTheHashAndReadsTheServersAnswer) {
    Connect();
    const auto response = h.Await(h.controller->GetConfig(GetConfigPayload(), {}));

    // A payload without a hash sends an explicit null and does not leave the member out.
    EXPECT_EQ(LastRpcPayload(), R"({"hash":null})");
    ASSERT_TRUE(h.core->ConfigHash().has_value());
    EXPECT_EQ(response.Hash, *h.core->ConfigHash());
    EXPECT_TRUE(response.Config.is_object());
    EXPECT_FALSE(response.Config.empty());

    // A hash the server does not know is its error, passed on.
    EXPECT_THROW(h.Await(h.controller->GetConfig(GetConfigPayload(std::string("abc")), {})),
                 GameServer::ApiResponseException);
    EXPECT_EQ(LastRpcPayload(), R"({"hash":"abc"})");
}

// The canned answer spells its members HASH, Config and OUTOFDATE and adds an unknown x; all three
// are still read and x does no harm.
TEST_F(OnlinePlayControllerTest, GetConfigReadsMembersInAnyCaseAndIgnoresUnknownOnes) {
    Connect();
    h.faults->AnswerNext(
        1, OnlinePlayHarness::RpcAnswer(R"({"HASH":"h1","Config":{"T":[1]},"OUTOFDATE":true,"x":0})"));
    const auto response = h.Await(h.controller->GetConfig(GetConfigPayload(), {}));
    EXPECT_EQ(response.Hash, "h1");
    // The inner braces build a one-element array, so this is the object {"T":[1]}.
    EXPECT_EQ(response.Config, (Platform::Json::JsonValue{{"T", {1}}}));
    EXPECT_TRUE(response.OutOfDate);

    // An answer that does not parse is an error for the caller, not an empty configuration.
    h.faults->AnswerNext(1, OnlinePlayHarness::RpcAnswer("not json"));
    EXPECT_ANY_THROW(h.Await(h.controller->GetConfig(GetConfigPayload(), {})));
}

// GetConfig is the exception here: it throws, while the other calls complete with none, an empty
// list or a declined rename. No request may leave in any of these cases, which the last check
// confirms.
TEST_F(OnlinePlayControllerTest, WithoutAConnectionGetConfigFailsAndTheOthersGiveTheirFallbacks) {
    try {
        h.Await(h.controller->GetConfig(GetConfigPayload(), {}));
        // Without this line a call that wrongly succeeded would skip the catch block and the test
        // would pass.
        ADD_FAILURE() << "GetConfig succeeded without a client";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "No valid client and session when trying to get the game config.");
    }
    EXPECT_FALSE(h.Await(h.controller->GetGifts({})).HasValue());
    EXPECT_FALSE(h.Await(h.controller->GetLegacyPlayerState({})).HasValue());
    EXPECT_TRUE(h.Await(h.controller->GetUserProfiles({"someone"}, {}, {})).Profiles.empty());
    h.Await(h.controller->ConsumeGifts({}));
    h.Await(h.controller->DeleteLegacyPlayerState({}));
    const auto renamed = h.Await(h.controller->SetTownName("Harbourview", {}));
    EXPECT_FALSE(renamed.Succeed());
    EXPECT_EQ(renamed.DeclineReason(), NameDeclineReasonType::Error);
    EXPECT_FALSE(h.controller->GetPlayerUserID().HasValue());
    EXPECT_FALSE(h.controller->GetPlayerUsername().HasValue());
    EXPECT_TRUE(h.faults->Requests().empty());
}

// An empty object is an answer with no gifts, whereas null and an empty text mean no answer at
// all. Member names match in any letter case, and unknown members such as extra are ignored.
TEST_F(OnlinePlayControllerTest, GiftsAnswersAreReadTolerantly) {
    Connect();
    struct Case {
        const char* payload;
        bool present;
        std::size_t gifts;
    };
    const Case cases[] = {
        {"{}", true, 0},
        {"null", false, 0},
        {"", false, 0},
        {R"({"Items":[{"ID":"coins","AMOUNT":25,"type":"resource","extra":1},{"id":"Flower_3","amount":1,"Type":"item"}]})",
         true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        h.faults->AnswerNext(1, OnlinePlayHarness::RpcAnswer(c.payload));
        const auto gifts = h.Await(h.controller->GetGifts({}));
        ASSERT_EQ(gifts.HasValue(), c.present);
        // The callback runs when a value is present. An ASSERT inside it leaves the callback alone
        // and not the test, so the loop goes on to the next case.
        gifts.MatchSome([&](const std::shared_ptr<const IGiftResponse>& response) {
            ASSERT_EQ(response->Gifts().size(), c.gifts);
            if (c.gifts == 2) {
                EXPECT_EQ(response->Gifts()[0].Id, "coins");
                EXPECT_EQ(response->Gifts()[0].Amount, 25);
                EXPECT_EQ(response->Gifts()[0].Type, GiftModel::Types::RESOURCE);
                EXPECT_EQ(response->Gifts()[1].Type, GiftModel::Types::ITEM);
            }
        });
    }
    // One request for each of the four cases; a canned answer still counts as a request that was
    // sent.
    EXPECT_EQ(h.RequestCount("/v2/rpc/get-gift"), 4);

    // The stand-in answers a player without gifts with an empty list; consuming them reaches it too.
    const auto none = h.Await(h.controller->GetGifts({}));
    ASSERT_TRUE(none.HasValue());
    none.MatchSome([](const std::shared_ptr<const IGiftResponse>& r) { EXPECT_TRUE(r->Gifts().empty()); });
    EXPECT_TRUE(h.Await(h.controller->ConsumeGifts({})).empty());
    EXPECT_EQ(h.RequestCount("/v2/rpc/consume-gift"), 1);
}

// What consuming answers is all there is to credit: the gifts it names, nothing for an empty or null answer
// (an older server's), an error for one that does not read.
TEST_F(OnlinePlayControllerTest, ConsumingGiftsGivesWhatTheAnswerNames) {
    Connect();
    const struct {
        const char* payload;
        std::size_t gifts;
    } cases[] = {
        {R"({"items":[{"id":"coins","amount":25,"type":"resource"}]})", 1},
        {R"({"items":[]})", 0},
        {"{}", 0},
        {"null", 0},
        {"", 0},
    };
    // Here null and an empty text give an empty list, so a caller can go through the result
    // without testing for presence first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        h.faults->AnswerNext(1, OnlinePlayHarness::RpcAnswer(c.payload));
        const auto taken = h.Await(h.controller->ConsumeGifts({}));
        ASSERT_EQ(taken.size(), c.gifts);
        if (c.gifts == 1) {
            EXPECT_EQ(taken[0].Id, "coins");
            EXPECT_EQ(taken[0].Amount, 25);
        }
    }
    // An empty answer is accepted, but text that does not parse must fail, so that unknown gifts
    // are not taken for none.
    h.faults->AnswerNext(1, OnlinePlayHarness::RpcAnswer("not json"));
    EXPECT_ANY_THROW(h.Await(h.controller->ConsumeGifts({})));
}

// Being connected does not make a missing save an error. The deletion is still sent once, without
// a look first at whether there is anything to delete.
TEST_F(OnlinePlayControllerTest, AMissingLegacySaveIsNoneAndDeletingItCompletes) {
    Connect();
    EXPECT_FALSE(h.Await(h.controller->GetLegacyPlayerState({})).HasValue());
    h.Await(h.controller->DeleteLegacyPlayerState({}));
    EXPECT_EQ(h.RequestCount("/v2/storage/delete"), 1);
}

TEST_F(OnlinePlayControllerTest, ThePlayersIdsComeFromTheSessionWithoutAServerCall) {
    Connect();
    // Counted after Connect, whose own requests would otherwise hide whether reading the ids sends
    // one.
    const auto requests = h.faults->Requests().size();
    // The session exists because Connect has completed; without it this would be null and the
    // reads below would fail.
    const auto session = h.model->Session().GetOrElse(nullptr);
    EXPECT_EQ(h.controller->GetPlayerUserID(), Tarnwick::Common::Option<std::string>(session->UserId()));
    EXPECT_EQ(h.controller->GetPlayerUsername(), Tarnwick::Common::Option<std::string>(session->Username()));
    EXPECT_EQ(h.faults->Requests().size(), requests);
    EXPECT_EQ(h.Await(h.controller->ReAuthenticate({})), AuthenticationResult::Success);
}

// A specific reason needs status 400, code 3 and the exact message together. A space after the
// colon, a capital I, status 500 or code 13 each turn the refusal into the general Error.
TEST_F(OnlinePlayControllerTest, TownNameRefusalsMapToTheirReasons) {
    Connect();
    struct Case {
        int status;
        int code;
        const char* message;
        NameDeclineReasonType reason;
    };
    const Case cases[] = {
        {400, 3, "invalid town name:too long", NameDeclineReasonType::TooLong},
        {400, 3, "invalid town name:too short", NameDeclineReasonType::TooShort},
        {400, 3, "invalid town name:profanities", NameDeclineReasonType::Profanity},
        {400, 3, "invalid town name: profanities", NameDeclineReasonType::Error},
        {400, 3, "Invalid town name:too long", NameDeclineReasonType::Error},
        {500, 3, "invalid town name:too long", NameDeclineReasonType::Error},
        {400, 13, "invalid town name:too long", NameDeclineReasonType::Error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The refusal is queued before each call, so the name itself plays no part in the outcome:
        // the same acceptable name is sent every time.
        h.faults->AnswerNext(1, OnlinePlayHarness::ErrorAnswer(c.status, c.code, c.message));
        const auto response = h.Await(h.controller->SetTownName("Elmwood", {}));
        EXPECT_FALSE(response.Succeed());
        EXPECT_EQ(response.DeclineReason(), c.reason);
    }
    // Both sides are compared as parsed JSON, so spacing in the payload does not matter.
    EXPECT_EQ(nlohmann::json::parse(LastRpcPayload()), (nlohmann::json{{"townName", "Elmwood"}}));

    // The stand-in's own checks arrive the same way.
    const auto tooShort = h.Await(h.controller->SetTownName("Ab", {}));
    EXPECT_EQ(tooShort.DeclineReason(), NameDeclineReasonType::TooShort);
    // An accepted name reports None as its reason, so the reason can be read whether or not the
    // call succeeded.
    const auto accepted = h.Await(h.controller->SetTownName("Harbourview", {}));
    EXPECT_TRUE(accepted.Succeed());
    EXPECT_EQ(accepted.DeclineReason(), NameDeclineReasonType::None);
}

// Asking without a connection gives none and sends nothing. Once connected, an empty token, a
// missing one and an unreadable answer also give none, while a refusal by the server is thrown.
TEST_F(OnlinePlayControllerTest, TheInviteTokenIsTheServersAnswerAndNoneWithoutAConnection) {
    EXPECT_FALSE(h.Await(h.controller->GetInviteServiceToken({})).HasValue());
    EXPECT_TRUE(h.faults->Requests().empty());

    Connect();
    const struct {
        const char* payload;
        // Null stands for a case in which no token is expected.
        const char* token;
    } cases[] = {{R"({"token":"c2lnbmVk"})", "c2lnbmVk"},
                 {R"({"token":""})", nullptr},
                 {"{}", nullptr},
                 {"not json", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        h.faults->AnswerNext(1, OnlinePlayHarness::RpcAnswer(c.payload));
        const auto token = h.Await(h.controller->GetInviteServiceToken({}));
        ASSERT_EQ(token.HasValue(), c.token != nullptr);
        // Runs when a token is present, and the check above has then made sure that the expected
        // text is not null.
        token.MatchSome([&](const std::string& text) { EXPECT_EQ(text, c.token); });
    }
    EXPECT_EQ(h.RequestCount("/v2/rpc/get-invite-service-token"), 4);
    // This server has no invites key: its refusal reaches the caller.
    EXPECT_THROW(h.Await(h.controller->GetInviteServiceToken({})), GameServer::ApiResponseException);
}

// A held reply must end in a timeout error on the task. It is not reported as a declined name,
// which would look like an answer from the server.
TEST_F(OnlinePlayControllerTest, ATownNameCallThatTimesOutFailsTheTask) {
    Connect();
    h.faults->HoldNext(1);
    const auto renamed = h.controller->SetTownName("Harbourview", {});
    // Running the host carries the pending call past its time limit, so the task is finished when
    // its result is read.
    h.host.RunFor(16000);
    ASSERT_TRUE(renamed.IsCompleted());
    EXPECT_THROW(renamed.Result(), Platform::Async::TimeoutException);
}

TEST_F(OnlinePlayControllerTest, UserProfilesKeepEveryReadableAccount) {
    Connect();
    // The metadata is JSON text inside the JSON answer, so it is parsed separately and can be bad
    // for one account alone. The accounts hold, in turn, no profile, a full one, text that is not
    // JSON, a level of the wrong type, and a null profile.
    const nlohmann::json users = {{"users",
                                   {{{"id", "u-1"}, {"metadata", "{}"}},
                                    {{"id", "u-2"},
                                     {"facebookId", "fb-2"},
                                     {"metadata", R"({"publicProfile":{"level":7,"TOWNNAME":"Elm"}})"}},
                                    {{"id", "u-3"}, {"metadata", "x"}},
                                    {{"id", "u-4"}, {"metadata", R"({"publicProfile":{"level":"high"}})"}},
                                    {{"id", "u-5"}, {"metadata", R"({"publicProfile":null})"}}}}};
    h.faults->AnswerNext(1, {200, {}, users.dump()});

    const auto result = h.Await(h.controller->GetUserProfiles({"u-1", "u-2"}, {"fb-2"}, {}));

    // All five accounts are kept although the call asked for fewer: the answer decides the list,
    // and a bad profile does not remove its account.
    ASSERT_EQ(result.Profiles.size(), 5u);
    const auto& plain = result.Profiles[0];
    EXPECT_EQ(plain.PlayerId(), Tarnwick::Common::Option<std::string>("u-1"));
    EXPECT_FALSE(plain.FacebookId().HasValue());
    EXPECT_FALSE(plain.Profile().HasValue());
    const auto& full = result.Profiles[1];
    EXPECT_EQ(full.FacebookId(), Tarnwick::Common::Option<std::string>("fb-2"));
    ASSERT_TRUE(full.Profile().HasValue());
    full.Profile().MatchSome([](const PlayerProfile::PublicProfile& profile) {
        EXPECT_EQ(profile.Level(), 7);
        // The answer spelled this member TOWNNAME, so profile members are matched in any letter
        // case as well.
        EXPECT_EQ(profile.TownName(), Tarnwick::Common::Option<std::string>("Elm"));
    });
    // Indexes 2 to 4 are u-3, u-4 and u-5: the player id survives and the profile is none.
    for (std::size_t broken : {2u, 3u, 4u}) {
        EXPECT_TRUE(result.Profiles[broken].PlayerId().HasValue());
        EXPECT_FALSE(result.Profiles[broken].Profile().HasValue());
    }
    // Metadata that cannot be read is worth a warning that names the account; a null profile
    // simply means there is none and stays silent.
    EXPECT_EQ(h.logs->Count(LogType::Warning, "u-3"), 1);
    EXPECT_EQ(h.logs->Count(LogType::Warning, "u-4"), 1);
    EXPECT_EQ(h.logs->Count(LogType::Warning, "u-5"), 0);

    const auto& request = h.faults->Requests().back();
    // The two kinds of id travel under separate query names.
    EXPECT_NE(request.Target.find("ids=u-1"), std::string::npos);
    EXPECT_NE(request.Target.find("facebookIds=fb-2"), std::string::npos);
}

// Empty lists are not answered locally. The count is taken as a difference, so requests sent to
// this path while connecting do not affect it.
TEST_F(OnlinePlayControllerTest, UserProfilesWithEmptyListsStillAskTheServer) {
    Connect();
    const auto before = h.RequestCount("/v2/user");
    const auto result = h.Await(h.controller->GetUserProfiles({}, {}, {}));
    EXPECT_TRUE(result.Profiles.empty());
    EXPECT_EQ(h.RequestCount("/v2/user") - before, 1);
}

// The look-up is keyed by player id. Of three entries, the one with just a Facebook id is left
// out, and b stays in with no profile, which makes two.
TEST(GetUserProfilesResultExtensionsTest, ThePublicProfileLookUpSkipsMissingIdsAndRefusesDuplicates) {
    using Tarnwick::Common::Option;
    PlayerProfile::PublicProfile profile;
    profile.SetLevel(3);
    GetUserProfilesResult result;
    EXPECT_TRUE(GetUserProfilesResultExtensions::ToPublicProfileLookUp(result).empty());

    result.Profiles.emplace_back(Option<std::string>("a"), Option<std::string>(),
                                 Option<PlayerProfile::PublicProfile>(profile));
    result.Profiles.emplace_back(Option<std::string>(), Option<std::string>("fb"),
                                 Option<PlayerProfile::PublicProfile>(profile));
    result.Profiles.emplace_back(Option<std::string>("b"), Option<std::string>(),
                                 Option<PlayerProfile::PublicProfile>());
    const auto lookUp = GetUserProfilesResultExtensions::ToPublicProfileLookUp(result);
    ASSERT_EQ(lookUp.size(), 2u);
    EXPECT_TRUE(lookUp.at("a").HasValue());
    EXPECT_FALSE(lookUp.at("b").HasValue());

    // The repeated id is refused even though this entry carries no profile; it neither replaces
    // the first entry nor gets dropped.
    result.Profiles.emplace_back(Option<std::string>("a"), Option<std::string>(),
                                 Option<PlayerProfile::PublicProfile>());
    EXPECT_THROW((void)GetUserProfilesResultExtensions::ToPublicProfileLookUp(result), std::invalid_argument);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::OnlinePlay::Testing
