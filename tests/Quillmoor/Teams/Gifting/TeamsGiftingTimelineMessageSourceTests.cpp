// The gifting rows of the team feed, built from a fake gifting controller's requests and fake profiles.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../Timeline/TimelineTestSupport.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingHelpRequestTimelineMessage.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingHelpTimelineMessage.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingHelpRequest.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingTimelineMessageSource.h"
#include "Support/EngineFixture.h"
#include "Support/FakeTeamsServices.h"
#include "Support/FakeTimeController.h"
#include "Support/UnusedOnlinePlayController.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;
using RequestPtr = ITeamsGiftingController::RequestPtr;

// Requests are dated back from this instant and helps forward from their request, so a request 30
// minutes ago is at 11:30 and its first help at 11:31.
const DateTime Noon(2026, 12, 30, 12, 0, 0, 0, Platform::DateTimeKind::Utc);

// Only the user id is answered here; the rest is inherited. The id is a public option, so a test
// can also empty it to play a session in which no player id is known.
class Player final : public Quillmoor::Testing::UnusedOnlinePlayController {
public:
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetPlayerUserID() const override { return id; }
    Tarnwick::Common::Option<std::string> id;
};

// A request of `requester` made `minutesAgo`, helped by `helpers` one minute apart after it.
RequestPtr Request(const std::string& requester, int minutesAgo, std::vector<std::string> helpers) {
    auto item = std::make_shared<Gameplay::Data::ItemData>();
    item->Identifier = "Tool3";
    const DateTime asked = Noon - TimeSpan::FromMinutes(minutesAgo);
    std::vector<IReadOnlyTeamsGiftingHelpRequest::HelperPtr> list;
    for (size_t i = 0; i < helpers.size(); ++i) {
        // The i + 1 keeps the first help apart from the request itself: with 30 minutes ago and
        // helpers b and c the times are 11:30, 11:31 and 11:32.
        list.push_back(std::make_shared<const TeamsGiftingHelpRequest::Helper>(
            helpers[i], asked + TimeSpan::FromMinutes(static_cast<double>(i + 1))));
    }
    // The identifier joins the requester with the request time in whole seconds, so the same
    // member's requests at different minutes stay distinct.
    return std::make_shared<const TeamsGiftingHelpRequest>(
        TeamsGiftingHelpRequestIdentifier{requester, asked.ToUnixTimeSeconds()}, item, 3, asked,
        asked + TimeSpan::FromHours(24), std::move(list));
}

// One row as the feed will show it: "request OWNER own/other can-help|helped", "help TOWN" or "help -".
std::string Describe(const Timeline::ITeamsTimelineMessage& message) {
    // A missing profile gives "-", while a profile without a town name gives "?", so the two cases
    // cannot be mistaken for each other in a failed comparison.
    const auto town = [](const PlayerProfile::PublicProfileOption& profile) {
        const auto known = profile.GetOrElse(nullptr);
        return known ? known->TownName().GetOrElse("?") : std::string("-");
    };
    if (const auto* request = dynamic_cast<const ITeamsGiftingHelpRequestTimelineMessage*>(&message)) {
        return "request " + town(request->PlayerProfile()) + (request->IsOwnPlayer() ? " own" : " other") +
               (request->CanHelp() ? " can-help" : " helped");
    }
    if (const auto* help = dynamic_cast<const ITeamsGiftingHelpTimelineMessage*>(&message)) {
        return "help " + town(help->PlayerProfile());
    }
    // A row of neither type is described by text that no expected list contains, so it fails the
    // comparison instead of being dropped.
    return "?";
}

// One source lives through a whole test over shared doubles. The tests change the requests, the
// player id or the gifting switch on those doubles between calls and compare the rows that come
// back.
class TeamsGiftingTimelineMessageSourceTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        player->id = Tarnwick::Common::Option<std::string>(std::string("me"));
        // Only these four ids have a profile; tests use other ids, such as "x" and "y", for
        // members whose profile cannot be found.
        for (const auto& [id, town] : std::vector<std::pair<std::string, std::string>>{
                 {"me", "Ashford"}, {"b", "Brookvale"}, {"c", "Cresthill"}, {"d", "Dunmore"}}) {
            profiles->Know(id, town);
        }
        source =
            std::make_shared<TeamsGiftingTimelineMessageSource>(gifting, player, clock, nullptr, profiles);
        // Initialized before any rows are asked for or any notice is raised, with the player id
        // and the profiles already in place.
        source->Initialize();
    }
    void TearDown() override {
        // Disposed before the engine fixture is torn down. One test has already disposed the
        // source itself by then, so a second Dispose must do no harm.
        source->Dispose();
        EngineFixture::TearDown();
    }
    std::vector<Timeline::TimelineMessagePtr> Rows() {
        const auto rows = source->GetTimelineMessages({});
        for (int frame = 0; frame < 10 && !rows.IsCompleted(); ++frame) {
            RunFrames(1);
        }
        // A failed or unfinished task is recorded as a failure here and then yields an empty list,
        // so a test that expects no rows cannot pass by accident.
        EXPECT_TRUE(rows.IsCompletedSuccessfully());
        return rows.IsCompletedSuccessfully() ? rows.Result() : std::vector<Timeline::TimelineMessagePtr>();
    }
    // The order of the rows is kept, so comparing with an expected list checks their sequence as
    // well as their content.
    std::vector<std::string> Described() {
        std::vector<std::string> described;
        for (const auto& row : Rows()) {
            described.push_back(Describe(*row));
        }
        return described;
    }

    std::shared_ptr<Quillmoor::Testing::FakeGifting> gifting =
        std::make_shared<Quillmoor::Testing::FakeGifting>();
    std::shared_ptr<Player> player = std::make_shared<Player>();
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<Timeline::Testing::FakePlayerProfiles> profiles =
        std::make_shared<Timeline::Testing::FakePlayerProfiles>();
    std::shared_ptr<TeamsGiftingTimelineMessageSource> source;
};

TEST_F(TeamsGiftingTimelineMessageSourceTest, RowsFollowWhoseRequestItIsAndWhoHelped) {
    struct Case {
        const char* name;
        std::vector<RequestPtr> requests;
        std::vector<std::string> rows;
    };
    // A request gives one row, in the order of the list, and only the player's own request is
    // followed by a row for each helper. So d's help for c adds no row, while the three helpers of
    // "me" add three. Another member's request reads "helped" only if the player is among its
    // helpers.
    const std::vector<Case> cases = {
        {"two of other members, one helped by the player",
         {Request("b", 30, {"me"}), Request("c", 20, {"d"})},
         {"request Brookvale other helped", "request Cresthill other can-help"}},
        {"the player's own with three helpers",
         {Request("me", 30, {"b", "c", "d"})},
         {"request Ashford own can-help", "help Brookvale", "help Cresthill", "help Dunmore"}},
        {"the player's own without helpers", {Request("me", 30, {})}, {"request Ashford own can-help"}},
        {"a requester and a helper without profile",
         {Request("me", 30, {"x"}), Request("y", 10, {})},
         {"request Ashford own can-help", "help -", "request - other can-help"}},
        {"no requests", {}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The list is swapped under the same source without any notice, so each call must read the
        // current requests.
        gifting->requests = test.requests;
        // The double collects lookups over the cases; without clearing, the count below would
        // include earlier ones.
        profiles->lookups.clear();
        EXPECT_EQ(Described(), test.rows);
        // The profiles are fetched together: the own request with three helpers needs four ids but
        // still makes one lookup. With no requests there is none.
        EXPECT_EQ(profiles->lookups.size(), test.requests.empty() ? 0U : 1U) << "one lookup for all";
    }
}

TEST_F(TeamsGiftingTimelineMessageSourceTest, EachRowCarriesItsOwnTime) {
    gifting->requests = {Request("me", 30, {"b", "c"})};
    std::vector<std::string> times;
    for (const auto& row : Rows()) {
        times.push_back(row->Time().ToIsoString());
    }
    // A help row carries the time of the help, not of the request: the request at 11:30 and the
    // helps at 11:31 and 11:32 are 30, 29 and 28 minutes before noon.
    EXPECT_EQ(times, (std::vector<std::string>{(Noon - TimeSpan::FromMinutes(30)).ToIsoString(),
                                               (Noon - TimeSpan::FromMinutes(29)).ToIsoString(),
                                               (Noon - TimeSpan::FromMinutes(28)).ToIsoString()}));
    // Held in a local, because the raw request pointer taken from it below is valid only while the
    // row is alive.
    const auto rows = Rows();
    ASSERT_FALSE(rows.empty());
    const auto* request = dynamic_cast<const ITeamsGiftingHelpRequestTimelineMessage*>(rows.front().get());
    ASSERT_NE(request, nullptr);
    // These compare pointers: the row must hand on the very request, controller and clock the
    // source was given, not equal copies.
    EXPECT_EQ(request->HelpRequest(), gifting->requests.front());
    EXPECT_EQ(request->TeamsGiftingController(), gifting);
    EXPECT_EQ(request->TimeController(), clock);
}

TEST_F(TeamsGiftingTimelineMessageSourceTest, WithoutAPlayerIdEveryRequestIsAnotherMembersToHelp) {
    // Without an id nothing matches the player. The request of "me" is no longer the own one, so
    // b's help gets no row, and "me" among the helpers of c does not make that request "helped".
    player->id = {};
    gifting->requests = {Request("me", 30, {"b"}), Request("c", 20, {"me"})};
    EXPECT_EQ(Described(), (std::vector<std::string>{"request Ashford other can-help",
                                                     "request Cresthill other can-help"}));
}

TEST_F(TeamsGiftingTimelineMessageSourceTest, WithGiftingOffNothingIsAsked) {
    gifting->enabled = false;
    // A request is waiting, so the empty result is due to the switch alone, and it must come
    // before any profile is looked up.
    gifting->requests = {Request("b", 30, {})};
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(profiles->lookups.empty());
}

TEST_F(TeamsGiftingTimelineMessageSourceTest, ADroppedCacheAsksTheFeedAtOnceAHelpWaitsForTheNextRefresh) {
    int news = 0;
    // The subscription is kept in a local so that it lasts for the whole test. The counter it
    // refers to is declared first and therefore outlives it.
    const auto subscription = source->NewMessagesAvailable().Subscribe([&] { ++news; });
    gifting->requests = {Request("me", 30, {}), Request("b", 20, {})};
    ASSERT_EQ(Described().size(), 2U);

    // The player cancels the own request: the controller drops its cache with notice.
    gifting->requests = {Request("b", 20, {})};
    // Raised after the list was replaced, so a listener that reads at once finds the new one. No
    // frame runs before the check, so the source must pass the notice on immediately, and just
    // once.
    gifting->invalidated.Invoke();
    EXPECT_EQ(news, 1);
    EXPECT_EQ(Described(), (std::vector<std::string>{"request Brookvale other can-help"}));

    // A help drops the cache without notice; the next refresh sees the player among the helpers.
    (void)gifting->GiveHelp(gifting->requests.front(), {});
    // The list is set by hand to what the next fetch should find. The counter stays at 1, yet the
    // row changes to "helped", because the fetch reads the requests again.
    gifting->requests = {Request("b", 20, {"me"})};
    EXPECT_EQ(news, 1);
    EXPECT_EQ(Described(), (std::vector<std::string>{"request Brookvale other helped"}));

    // The controller double lives on and can still raise its event, so the source must have let go
    // of it.
    source->Dispose();
    gifting->invalidated.Invoke();
    EXPECT_EQ(news, 1) << "no news after disposal";
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Gifting
