// The gifting calls against the stand-in server and against canned replies: what goes over the wire, how
// replies read, and how every failure ends in the empty result with a log.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/LogType.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingHelpRequest.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingHelpRequestExtensions.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingRecommendedItem.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingService.h"
#include "Quillmoor/Teams/TeamsTestSupport.h"
#include "Support/UnusedOnlinePlayController.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {
namespace {

using Platform::Engine::LogType;
using Testing::TeamsServiceHarness;

// The player's own user id, as the logged-in controller knows it.
class KnownPlayer final : public Quillmoor::Testing::UnusedOnlinePlayController {
public:
    // An empty id stands for an unknown player and is given as no value, not as an empty string.
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetPlayerUserID() const override {
        return userId.empty() ? Tarnwick::Common::Option<std::string>()
                              : Tarnwick::Common::Option<std::string>(userId);
    }
    std::string userId;
};

// Builds the id from type and level, so Item("Tool", 3) is "Tool3", the form used in payloads and
// replies.
std::shared_ptr<Gameplay::Data::ItemData> Item(const std::string& type, int32_t level) {
    auto item = std::make_shared<Gameplay::Data::ItemData>();
    item->Identifier = type + std::to_string(level);
    item->SetType(type);
    item->SetLevel(level);
    return item;
}

// Keeps one player's team services, id source and gifting service together, so that two players
// can act on the same server in one test.
struct GiftingPlayer {
    TeamsServiceHarness::Player teams;
    std::shared_ptr<KnownPlayer> controller;
    std::shared_ptr<TeamsGiftingService> service;
};

// The harness plays the server. Tests either let it answer for itself, with real teams and
// requests, or queue a canned reply with Answer just before the call that should receive it.
class TeamsGiftingServiceTest : public ::testing::Test {
protected:
    // The id and the service's dependencies are taken out of `teams` before the return statement
    // moves it away; reading them afterwards would use a moved-from object.
    GiftingPlayer Make(TeamsServiceHarness::Player teams) {
        auto controller = std::make_shared<KnownPlayer>();
        controller->userId = teams.userId;
        auto service =
            std::make_shared<TeamsGiftingService>(teams.sessionCheck, teams.model, items, controller);
        return {std::move(teams), controller, service};
    }
    GiftingPlayer Login(const std::string& deviceId) { return Make(server.Login(deviceId)); }

    static std::shared_ptr<const ITeamsGiftingRecommendedItem> Recommended(int32_t level, int32_t helps) {
        return std::make_shared<const TeamsGiftingRecommendedItem>(Item("Tool", level), helps);
    }
    // The payload text of the last call exactly as sent.
    std::string SentPayload() const {
        // The body is a JSON string that itself holds the payload, so one parse gives back the
        // inner text with its member order intact. At least one request must have been sent, and a
        // later call replaces the one seen here.
        return nlohmann::json::parse(server.faults->Requests().back().Body).get<std::string>();
    }
    // Serves a single call. A test that makes three calls has to queue three answers, each before
    // its call.
    void Answer(const std::string& payload) {
        server.faults->AnswerNext(1, TeamsServiceHarness::RpcAnswer(payload));
    }

    // A canned request: "time" 1000, "decayDuration" 500, "decays" that nothing should read.
    static std::string Reply(const std::string& item, int helps, const std::string& helpers) {
        // `helpers` is pasted in as raw JSON, so it must be a complete object such as {}. The
        // other values are fixed, which lets the tests work out exact times.
        return R"({"item":")" + item + R"(","helpsRequired":)" + std::to_string(helps) +
               R"(,"decayDuration":500,"time":1000,"decays":99,"helpers":)" + helpers + "}";
    }

    TeamsServiceHarness server;
    // These three items are the ones the service can resolve. Ids such as Tool98 and Tool99 are
    // unknown because they are missing here.
    std::shared_ptr<Items::ItemSettingsAggregate> items =
        std::make_shared<Items::ItemSettingsAggregate>(std::vector<std::shared_ptr<Gameplay::Data::ItemData>>{
            Item("Tool", 2), Item("Tool", 3), Item("Gem", 1)});
};

TEST_F(TeamsGiftingServiceTest, WithoutASessionNothingIsSentAndEveryOperationAnswersEmpty) {
    const GiftingPlayer player = Make(server.WithoutSession());
    // GiveHelp needs a request to act on, so one is built by hand; its times do not matter, as
    // nothing is sent.
    const auto request = std::make_shared<const TeamsGiftingHelpRequest>(
        TeamsGiftingHelpRequestIdentifier{"someone", 5}, Item("Tool", 3), 2, Platform::DateTime(),
        Platform::DateTime(), std::vector<IReadOnlyTeamsGiftingHelpRequest::HelperPtr>());

    // The five operations report the missing session in their own return type: no value from the
    // first two and the listing, false from cancel and claim.
    EXPECT_FALSE(
        server.Await(player.service->AskHelp(Recommended(3, 2), Platform::TimeSpan(2, 0, 0), {})).HasValue());
    EXPECT_FALSE(server.Await(player.service->GiveHelp(request, {})).HasValue());
    EXPECT_FALSE(server.Await(player.service->CancelHelp({})));
    EXPECT_FALSE(server.Await(player.service->ClaimRequest({})));
    EXPECT_FALSE(server.Await(player.service->GetRequests({})).HasValue());

    EXPECT_TRUE(server.faults->Requests().empty());
    // One check for each of the five calls above, although none of them reached the server.
    EXPECT_EQ(player.teams.sessionCheck->verifications, 5) << "the session is checked first all the same";
    // A missing session is an expected state and leaves no log entry, unlike a reply that fails.
    EXPECT_TRUE(server.logs->Entries().empty());
}

TEST_F(TeamsGiftingServiceTest, AnAskAndAHelpTravelAsTheServerExpectsAndNameTheAskersRequest) {
    // Different device ids give two separate users, needed because one asks and the other helps.
    const GiftingPlayer asker = Login("device-askr-0001");
    const GiftingPlayer helper = Login("device-help-0002");
    // CreateTeam and JoinTeam return a value when something went wrong, so an empty option is the
    // success asserted here.
    ASSERT_FALSE(
        server.Await(asker.teams.service->CreateTeam({"Foxes", true, 0, "logo_1", {}}, {})).HasValue());
    const auto team = server.Await(asker.teams.service->GetCurrentTeam({})).first.GetOrElse(nullptr);
    ASSERT_TRUE(team);
    // The helper has to be in the asker's team before its listing can show the request.
    ASSERT_FALSE(server.Await(helper.teams.service->JoinTeam(team, {})).HasValue());

    const auto asked =
        server.Await(asker.service->AskHelp(Recommended(3, 2), Platform::TimeSpan(2, 0, 0), {}));
    // Compared as exact text, so member names, order and number form are all fixed. The lifetime
    // of two hours travels as seconds: 2 * 3600 = 7200.
    EXPECT_EQ(SentPayload(), R"({"item":"Tool3","helpsRequired":2,"decayDuration":7200})");
    const auto request = asked.GetOrElse(nullptr);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->Identifier().RequesterUserID, asker.teams.userId);
    EXPECT_EQ(request->RequestedItem()->ID(), "Tool3");
    // The server sets the request time, so the test compares the distance between the two times
    // and not either time alone.
    EXPECT_EQ(request->DecayTimeUtc().ToUnixTimeSeconds() - request->RequestTimeUtc().ToUnixTimeSeconds(),
              7200);

    const auto state = server.Await(helper.service->GetRequests({})).GetOrElse(nullptr);
    ASSERT_TRUE(state);
    ASSERT_EQ(state->HelpRequests().size(), 1u);
    // Asker and helper reach the same identifier by different routes, one from the ask's reply and
    // one from the listing.
    EXPECT_EQ(state->HelpRequests()[0]->Identifier(), request->Identifier());

    const auto helped =
        server.Await(helper.service->GiveHelp(state->HelpRequests()[0], {})).GetOrElse(nullptr);
    // The help is addressed by the asker's user id and the request's time value together. It is
    // parsed before comparing, so member order does not matter here.
    EXPECT_EQ(nlohmann::json::parse(SentPayload()),
              nlohmann::json({{"userId", asker.teams.userId},
                              {"askHelpRequestTime", request->Identifier().RequestTimeValue}}));
    ASSERT_TRUE(helped);
    EXPECT_EQ(helped->Identifier().RequesterUserID, asker.teams.userId) << "the asker's, not the helper's";
    ASSERT_EQ(helped->Helpers().size(), 1u);
    EXPECT_EQ(helped->Helpers()[0]->UserID(), helper.teams.userId);
    // One helper has answered and two are required, so the request is still open.
    EXPECT_FALSE(TeamsGiftingHelpRequestExtensions::IsComplete(*helped));

    // A refusal is logged and answers empty, like any failure.
    EXPECT_FALSE(server.Await(helper.service->GiveHelp(state->HelpRequests()[0], {})).HasValue());
    // The same helper used the same listed request a second time, and the server's refusal text
    // ends up in the log.
    EXPECT_EQ(server.logs->Count(LogType::Exception, "already helped"), 1);
    // The claim is refused because the request has one of its two helps; cancelling it still
    // works.
    EXPECT_FALSE(server.Await(asker.service->ClaimRequest({})));
    EXPECT_TRUE(server.Await(asker.service->CancelHelp({})));
    // The listing still holds a value after the cancel, with no requests in it, which is why it
    // can be dereferenced.
    EXPECT_TRUE(server.Await(helper.service->GetRequests({})).GetOrElse(nullptr)->HelpRequests().empty());
}

TEST_F(TeamsGiftingServiceTest, ARequestDecaysAfterItsOwnLifetimeAndKeepsItsHelpersInReplyOrder) {
    const GiftingPlayer player = Login("device-conv-0001");
    // The helper names are out of alphabetical order on purpose of the check below: sorting them
    // would give amy, bob, zed.
    Answer(Reply("Tool3", 3, R"({"zed":{"helpTime":1100},"amy":{"helpTime":1200},"bob":{"helpTime":1300}})"));

    const auto request =
        server.Await(player.service->AskHelp(Recommended(3, 3), Platform::TimeSpan(0, 0, 500), {}))
            .GetOrElse(nullptr);
    ASSERT_TRUE(request);
    // The end is the request time plus the lifetime, 1000 + 500 = 1500 seconds after the epoch,
    // which is 00:25:00. Using the reply's "decays" of 99 would give another time.
    EXPECT_EQ(request->DecayTimeUtc().Ticks(),
              Platform::DateTime(1970, 1, 1, 0, 25, 0, 0, Platform::DateTimeKind::Utc).Ticks());
    EXPECT_EQ(request->DecayTimeUtc().Kind(), Platform::DateTimeKind::Utc);
    EXPECT_EQ(request->RequestTimeUtc().ToUnixTimeSeconds(), 1000);
    // The raw time value is kept in the identifier as well, since that number is sent back when
    // help is given.
    EXPECT_EQ(request->Identifier().RequestTimeValue, 1000);
    std::vector<std::string> helpers;
    for (const auto& helper : request->Helpers()) {
        helpers.push_back(helper->UserID() + "@" + std::to_string(helper->HelpTimeUtc().ToUnixTimeSeconds()));
    }
    EXPECT_EQ(helpers, (std::vector<std::string>{"zed@1100", "amy@1200", "bob@1300"}));
    // Three helpers against three required: reaching the number is enough to be complete.
    EXPECT_TRUE(TeamsGiftingHelpRequestExtensions::IsComplete(*request));

    // The same request with one helper fewer, to fix the boundary: two of three is not complete.
    Answer(Reply("Tool3", 3, R"({"zed":{"helpTime":1100},"amy":{"helpTime":1200}})"));
    const auto twoOfThree =
        server.Await(player.service->AskHelp(Recommended(3, 3), Platform::TimeSpan(0, 0, 500), {}))
            .GetOrElse(nullptr);
    ASSERT_TRUE(twoOfThree);
    EXPECT_FALSE(TeamsGiftingHelpRequestExtensions::IsComplete(*twoOfThree));
}

TEST_F(TeamsGiftingServiceTest, AListingDropsRequestsForUnknownItemsAndKeepsTheRestInOrder) {
    const GiftingPlayer player = Login("device-list-0001");
    // A reply with an empty map is a valid answer and must stay distinct from a failure, which
    // gives no value.
    Answer(R"({"helpRequests":{}})");
    const auto empty = server.Await(player.service->GetRequests({}));
    ASSERT_TRUE(empty.HasValue()) << "an empty listing is a listing";
    EXPECT_TRUE(empty.GetOrElse(nullptr)->HelpRequests().empty());

    // Keys are the requesters' ids. Their order is not alphabetical, since sorting would put
    // u-early first, so the later comparison also proves that reply order is kept.
    Answer(R"({"helpRequests":{"u-late":)" + Reply("Gem1", 1, "{}") + R"(,"u-gone":)" +
           Reply("Tool99", 1, "{}") + R"(,"u-early":)" + Reply("Tool2", 2, "{}") + "}}");
    const auto state = server.Await(player.service->GetRequests({})).GetOrElse(nullptr);
    ASSERT_TRUE(state);
    std::vector<std::string> listed;
    for (const auto& request : state->HelpRequests()) {
        listed.push_back(request->Identifier().RequesterUserID + ":" + request->RequestedItem()->ID());
    }
    // The entry in the middle is dropped by itself; the requests before and after it remain.
    EXPECT_EQ(listed, (std::vector<std::string>{"u-late:Gem1", "u-early:Tool2"}));
    // Dropping an entry is reported as one warning naming the item.
    EXPECT_EQ(server.logs->Count(LogType::Warning, "Requested item ID 'Tool99' is unknown."), 1);
}

TEST_F(TeamsGiftingServiceTest, AnAskOrHelpReplyNamingAnUnknownItemIsAFailure) {
    const GiftingPlayer player = Login("device-mend-0001");
    // A listing can leave out an unknown item, but here the item's request is the whole answer, so
    // the call gives no value. The two calls use different ids so that their warnings can be
    // counted apart.
    Answer(Reply("Tool99", 2, "{}"));
    EXPECT_FALSE(
        server.Await(player.service->AskHelp(Recommended(3, 2), Platform::TimeSpan(1, 0, 0), {})).HasValue());
    Answer(Reply("Tool98", 2, "{}"));
    const auto request = std::make_shared<const TeamsGiftingHelpRequest>(
        TeamsGiftingHelpRequestIdentifier{"someone", 1000}, Item("Tool", 3), 2, Platform::DateTime(),
        Platform::DateTime(), std::vector<IReadOnlyTeamsGiftingHelpRequest::HelperPtr>());
    EXPECT_FALSE(server.Await(player.service->GiveHelp(request, {})).HasValue());

    // Each id is warned about once, so the ask and the help both pass through the same item check.
    EXPECT_EQ(server.logs->Count(LogType::Warning, "Requested item ID 'Tool99' is unknown."), 1);
    EXPECT_EQ(server.logs->Count(LogType::Warning, "Requested item ID 'Tool98' is unknown."), 1);
}

TEST_F(TeamsGiftingServiceTest, MissingRepliesLogTheirOwnTextAndUnreadableOnesAnException) {
    const GiftingPlayer player = Login("device-miss-0001");
    const auto request = std::make_shared<const TeamsGiftingHelpRequest>(
        TeamsGiftingHelpRequestIdentifier{"someone", 1000}, Item("Tool", 3), 2, Platform::DateTime(),
        Platform::DateTime(), std::vector<IReadOnlyTeamsGiftingHelpRequest::HelperPtr>());
    // An empty payload, one of blanks and a JSON null are treated alike, as no reply.
    for (const std::string missing : {"", "  ", "null"}) {
        SCOPED_TRACE("'" + missing + "'");
        // Cleared on each pass, otherwise the counts of exactly 1 below would grow with every form
        // tried.
        server.logs->Clear();
        Answer(missing);
        EXPECT_FALSE(server.Await(player.service->AskHelp(Recommended(3, 2), Platform::TimeSpan(1, 0, 0), {}))
                         .HasValue());
        Answer(missing);
        EXPECT_FALSE(server.Await(player.service->GiveHelp(request, {})).HasValue());
        Answer(missing);
        EXPECT_FALSE(server.Await(player.service->GetRequests({})).HasValue());
        // Each operation has its own wording, so the log tells which of the three calls got no
        // reply.
        EXPECT_EQ(server.logs->Count(LogType::Exception,
                                     "Unable to request help: The response was not in the expected format."),
                  1);
        EXPECT_EQ(server.logs->Count(LogType::Exception,
                                     "Unable to give help: The response was not in the expected format."),
                  1);
        EXPECT_EQ(server.logs->Count(
                      LogType::Exception,
                      "Unable to retrieve help requests: The response was not in the expected format."),
                  1);
    }

    // Unreadable replies and refusals: an exception each, none of the missing-reply texts.
    const std::vector<std::function<void()>> failures = {
        [&] { Answer(R"(["not","a","request"])"); },
        [&] { Answer(R"({"helpRequests":{"u1":{"item":"Tool3","helpsRequired":"many"}}})"); },
        [&] { server.faults->AnswerNext(1, TeamsServiceHarness::ErrorAnswer(500, 13, "Internal error.")); },
    };
    // Three different failures: a reply of the wrong shape, a member of the wrong type and a
    // server error. The listing gives no value for any of them.
    for (size_t i = 0; i < failures.size(); ++i) {
        SCOPED_TRACE(i);
        server.logs->Clear();
        // Queues the failure just before the call; the log was cleared first, so the counts belong
        // to this failure alone.
        failures[i]();
        EXPECT_FALSE(server.Await(player.service->GetRequests({})).HasValue());
        EXPECT_GE(server.logs->Count(LogType::Exception), 1);
        // Count matches part of a message, so this fragment covers the missing-reply texts of all
        // three operations.
        EXPECT_EQ(server.logs->Count(LogType::Exception, "expected format"), 0);
    }
}

TEST_F(TeamsGiftingServiceTest, ACancelIsTakenWhateverItsReplyAClaimOnlyWithARequestInIt) {
    const GiftingPlayer player = Login("device-cncl-0001");
    // Even a payload that is not JSON counts as a successful cancel, so the reply's content plays
    // no part.
    for (const std::string reply : {"", "null", "{}", "garbage"}) {
        SCOPED_TRACE("'" + reply + "'");
        Answer(reply);
        EXPECT_TRUE(server.Await(player.service->CancelHelp({})));
    }
    struct Case {
        std::string reply;
        bool claimed;
    };
    // An empty object is enough for a claim, although it names no item. A null or empty payload
    // means that nothing was claimed.
    for (const Case& test :
         std::vector<Case>{{"{}", true}, {Reply("Tool3", 1, "{}"), true}, {"null", false}, {"", false}}) {
        SCOPED_TRACE("'" + test.reply + "'");
        Answer(test.reply);
        EXPECT_EQ(server.Await(player.service->ClaimRequest({})), test.claimed);
    }
    // An error from the server also answers false, so a caller cannot tell it from an empty reply
    // by the result alone.
    server.faults->AnswerNext(1, TeamsServiceHarness::ErrorAnswer(400, 9, "request not complete"));
    EXPECT_FALSE(server.Await(player.service->ClaimRequest({})));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Gifting
