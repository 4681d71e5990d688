/*
 * Checks what creating, editing and searching for teams send to the server, cost the player and
 * return. Creation and editing share name rules and error mapping, so the edit fixture builds on
 * the creation fixture. In both, payment comes after the server's consent, and a refusal comes
 * back as a term while the balance stays untouched. The search tests feed prepared pages to the
 * controller and follow the offset it carries from one recommended search to the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Quillmoor/Teams/TeamsInformation.h"
#include "Quillmoor/Teams/TeamsTagConfig.h"
#include "TeamsControllerTestSupport.h"

namespace Tarnwick::Quillmoor::Teams::Testing {
namespace {

using Quillmoor::Testing::FakeTeamsConfig;
using Tarnwick::Common::Option;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The defaults describe an open team with the fox logo, 0 as its third value and no tags, so that
// a test spells out only what it is about.
TeamsInformation Info(const std::string& name, bool open = true, const std::string& logo = "TeamLogos/Fox") {
    return TeamsInformation(name, open, 0, logo, TeamsTagList());
}

// Keeps the order and any duplicates, since the search tests check who comes first and how often a
// team appears.
std::vector<std::string> Groups(const std::vector<TeamPtr>& teams) {
    std::vector<std::string> groups;
    for (const auto& team : teams) {
        groups.push_back(team->GroupID());
    }
    return groups;
}

class TeamsCreateTest : public TeamsControllerFixture {
protected:
    void SetUp() override {
        TeamsControllerFixture::SetUp();
        // The pattern describes names to refuse, not names to allow: it matches up to two
        // characters, so "Fx" gives this term while "Foxes" passes.
        config->nameValidators = {FakeTeamsConfig::Rule("^.{0,2}$", "Teams/Errors/NameTooShort")};
        // Matched as part of the server's message: "team name taken" contains "name taken" and so
        // becomes this term.
        config->serverErrorMapping = {FakeTeamsConfig::Rule("name taken", "Teams/Errors/NameTaken")};
        // The team the server reports once it is made.
        service->nextCurrent.push_back(MakeTeam("G1", "Foxes", true, 1, TeamsMembershipStatus::Leader));
    }
};

// --- Creation -----------------------------------------------------------------------------------------

TEST_F(TeamsCreateTest, ExactlyThePriceTakesItWithoutAnOffer) {
    // Exactly the default price of 100. Equality is enough, so the coin offer is not made.
    SetCoins(100);
    const auto error = Await(Controller().CreateTeam(Info("Foxes"), {}));
    EXPECT_FALSE(error.HasValue());
    EXPECT_THAT(coinsOffer->asked, IsEmpty());
    EXPECT_EQ(Coins(), 0);
    EXPECT_THAT(service->calls, ElementsAre("current", "create Foxes", "current"));
    // The coins go before the creation is reported. The report needs the refresh first, because
    // the id G1 is known only once the server returns the new team.
    EXPECT_THAT(analytics->events, ElementsAre("coins -100", "teams_created"));
    EXPECT_THAT(analytics->details, ElementsAre("teams_created G1 Foxes"));
}

TEST_F(TeamsCreateTest, OneCoinShortAsksForOneAndADeclineSendsAndSpendsNothing) {
    SetCoins(99);
    SetGems(10);
    const auto error = Await(Controller().CreateTeam(Info("Foxes"), {}));
    // A declined offer gives the same empty result as a success, so the absence of an error does
    // not prove that a team was made.
    EXPECT_FALSE(error.HasValue());
    EXPECT_THAT(coinsOffer->asked, ElementsAre(1));
    EXPECT_THAT(service->calls, IsEmpty());
    EXPECT_EQ(Coins(), 99);
    EXPECT_EQ(Gems(), 10);
    EXPECT_THAT(analytics->events, IsEmpty());
}

TEST_F(TeamsCreateTest, AnAcceptedOfferIsPaidOnlyAfterTheServerSaidYes) {
    SetCoins(99);
    SetGems(10);
    // Accepting covers the one missing coin with one gem: gems go from 10 to 9, and 99 + 1 - 100
    // leaves no coins.
    coinsOffer->accept = true;
    auto& teams = Controller();
    Await(teams.CreateTeam(Info("Foxes"), {}));
    EXPECT_THAT(coinsOffer->asked, ElementsAre(1));
    EXPECT_EQ(coinsOffer->conversions, 1);
    EXPECT_EQ(Gems(), 9);
    EXPECT_EQ(Coins(), 0);

    // Refused by the server: the offer's gems stay.
    SetCoins(99);
    SetGems(10);
    service->failures["create"] = "already in a team";
    Await(teams.CreateTeam(Info("Wolves"), {}));
    // The count runs on from the first creation, so 1 means that the refused one converted
    // nothing.
    EXPECT_EQ(coinsOffer->conversions, 1);
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(Coins(), 99);
}

TEST_F(TeamsCreateTest, APendingRequestIsWithdrawnBeforeTheTeamIsMade) {
    SetCoins(150);
    service->current = MakeTeam("G9", "Otters", false, 4, TeamsMembershipStatus::Candidate);
    // The queue from SetUp fits a creation without a pending request. Here four queries are
    // answered in turn: G9 for the first look, G9 again as the withdrawal starts, no team after
    // it, then the new G1.
    service->nextCurrent.clear();
    service->nextCurrent.push_back(service->current);
    service->nextCurrent.push_back(Option<TeamPtr>());
    service->nextCurrent.push_back(MakeTeam("G1", "Foxes", true, 1, TeamsMembershipStatus::Leader));
    Await(Controller().CreateTeam(Info("Foxes"), {}));
    EXPECT_THAT(service->calls,
                ElementsAre("current", "current", "leave G9", "current", "create Foxes", "current"));
    EXPECT_THAT(analytics->events, ElementsAre("teams_join_cancelled", "coins -100", "teams_created"));
    EXPECT_EQ(Coins(), 50);
}

TEST_F(TeamsCreateTest, AServerRefusalIsTheMappedTermAndCostsNothing) {
    SetCoins(150);
    const struct {
        const char* message;
        const char* term;
    } cases[] = {{"team name taken", "Teams/Errors/NameTaken"},
                 {"something else", "Popups/ConnectUnsuccessful/Title"}};
    for (const auto& c : cases) {
        service->failures["create"] = c.message;
        const auto error = Await(Controller().CreateTeam(Info("Foxes"), {}));
        ASSERT_TRUE(error.HasValue());
        EXPECT_EQ(error.GetOrElse(TeamsCreateError::Default()).Identifier(), c.term);
        EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, c.message), 1);
    }
    EXPECT_EQ(Coins(), 150);
    EXPECT_THAT(analytics->events, IsEmpty());
}

TEST_F(TeamsCreateTest, ARefusedNameNeverReachesTheServer) {
    SetCoins(150);
    // Two characters, the longest name that the rule still refuses. The check comes before any
    // query, so the service sees nothing at all.
    const auto error = Await(Controller().CreateTeam(Info("Fx"), {}));
    ASSERT_TRUE(error.HasValue());
    EXPECT_EQ(error.GetOrElse(TeamsCreateError::Default()).Identifier(), "Teams/Errors/NameTooShort");
    EXPECT_THAT(service->calls, IsEmpty());
    EXPECT_EQ(Coins(), 150);
}

TEST_F(TeamsCreateTest, CreationHoldsOneOverlayBlockThroughout) {
    SetCoins(150);
    // Stops the creation in the middle of its first query, so the block can be observed while it
    // is held.
    service->holdCurrent = true;
    const auto creating = Controller().CreateTeam(Info("Foxes"), {});
    RunFrames(2);
    // Exactly one label: the query running inside the creation adds no block of its own.
    EXPECT_THAT(blocks->HeldLabels(), ElementsAre(::testing::EndsWith("CreateTeam")));
    EXPECT_EQ(blocks->CurrentState(), UIBlock::UIBlockState::Overlay);
    service->ReleaseCurrent();
    Await(creating);
    EXPECT_EQ(blocks->HeldCount(), 0U);
}

TEST_F(TeamsCreateTest, PricesComeFromTheTable) {
    config->teamCreationGoldCost = 70;
    config->teamNameEditGemCost = 20;
    auto& teams = Controller();
    EXPECT_EQ(teams.GetTeamsCreationCost(), 70);
    EXPECT_EQ(teams.GetEditTeamNameGemCost(), 20);
    // The checks on both currencies sit one below the price and exactly on it, so having just
    // enough counts as enough.
    SetCoins(69);
    EXPECT_FALSE(teams.HasEnoughGoldToCreate());
    SetCoins(70);
    EXPECT_TRUE(teams.HasEnoughGoldToCreate());
    SetGems(19);
    EXPECT_FALSE(teams.HasEnoughGemsToEditTeamName());
    SetGems(20);
    EXPECT_TRUE(teams.HasEnoughGemsToEditTeamName());
}

// --- Editing ------------------------------------------------------------------------------------------

class TeamsEditTest : public TeamsCreateTest {
protected:
    void SetUp() override {
        // Runs first because it builds the fakes and sets the name rules. The queue it fills is
        // then emptied, so refreshes keep reporting the team being edited.
        TeamsCreateTest::SetUp();
        team = MakeTeam("G1", "Foxes", true, 3, TeamsMembershipStatus::Leader);
        service->current = team;
        service->nextCurrent.clear();
        // Covers one change of name at 50 and leaves 10, so a charge and a missing charge are easy
        // to tell apart.
        SetGems(60);
    }
    // The same object that service->current reports, so the edit and the server's answer speak of
    // one team.
    TeamPtr team;
};

TEST_F(TeamsEditTest, ChangesBesidesTheNameCostNothingAndStillSendTheName) {
    const TeamsInformation changes[] = {Info("Foxes", true, "TeamLogos/Owl"), Info("Foxes", false),
                                        TeamsInformation("Foxes", true, 20, "TeamLogos/Fox", TeamsTagList()),
                                        // Blanks around the name are no new name.
                                        Info(" Foxes ")};
    for (const auto& change : changes) {
        service->sentNames.clear();
        EXPECT_FALSE(Await(Controller().EditTeamInformation(team, change, {})).HasValue());
        // The name is sent even when it has not changed, exactly as the change holds it.
        EXPECT_THAT(service->sentNames, ElementsAre(change.Name()));
    }
    EXPECT_EQ(Gems(), 60);
    EXPECT_THAT(analytics->events,
                ElementsAre("teams_edited", "teams_edited", "teams_edited", "teams_edited"));
}

TEST_F(TeamsEditTest, ANewNameCostsTheGemsAfterTheServersYes) {
    const struct {
        const char* name;
        bool charged;
    } cases[] = {{"Wolves", true}, {"foxes", true}, {"Foxes", false}};
    for (const auto& c : cases) {
        // Refilled for each case. After one charge only 10 gems are left, too few for the next.
        SetGems(60);
        analytics->events.clear();
        EXPECT_FALSE(Await(Controller().EditTeamInformation(team, Info(c.name), {})).HasValue()) << c.name;
        EXPECT_EQ(Gems(), c.charged ? 10 : 60) << c.name;
        const std::vector<std::string> expected = c.charged
                                                      ? std::vector<std::string>{"gems -50", "teams_edited"}
                                                      : std::vector<std::string>{"teams_edited"};
        EXPECT_EQ(analytics->events, expected) << c.name;
    }
    EXPECT_THAT(blocks->TakenLabels().back(), ::testing::EndsWith("EditTeamInformation"));
    EXPECT_EQ(blocks->HeldCount(), 0U);
}

TEST_F(TeamsEditTest, TooFewGemsForANewNameAsksNothing) {
    // One gem below the price. The edit is refused before the service is called, and it is logged
    // as an exception, since a form is expected to check the balance first.
    SetGems(49);
    const auto error = Await(Controller().EditTeamInformation(team, Info("Wolves"), {}));
    ASSERT_TRUE(error.HasValue());
    EXPECT_EQ(error.GetOrElse(TeamsEditError::Default()).Identifier(), "Popups/ConnectUnsuccessful/Title");
    EXPECT_EQ(
        Logs().Count(Platform::Engine::LogType::Exception, "Tried to edit a team with insufficient funds."),
        1);
    EXPECT_THAT(service->calls, IsEmpty());
    EXPECT_EQ(Gems(), 49);
}

TEST_F(TeamsEditTest, ARefusedEditIsTheMappedTermAndCostsNothing) {
    service->failures["edit"] = "team name taken";
    const auto error = Await(Controller().EditTeamInformation(team, Info("Wolves"), {}));
    ASSERT_TRUE(error.HasValue());
    EXPECT_EQ(error.GetOrElse(TeamsEditError::Default()).Identifier(), "Teams/Errors/NameTaken");
    EXPECT_EQ(Gems(), 60);
    EXPECT_THAT(analytics->events, IsEmpty());
    // After a refused edit there is no refresh, and editing needs no look at the current team
    // beforehand, so this is the only call.
    EXPECT_THAT(service->calls, ElementsAre("edit G1"));
}

// --- Search -------------------------------------------------------------------------------------------

class TeamsSearchTest : public TeamsControllerFixture {
protected:
    // A page counts as full when it holds as many teams as its limit, so tests steer the offset by
    // the number of teams they pass in.
    static SearchRecommendedTeamsResult Page(std::vector<TeamPtr> teams, int32_t limit = 20) {
        SearchRecommendedTeamsResult page;
        page.Limit = limit;
        page.Teams = std::move(teams);
        return page;
    }
};

TEST_F(TeamsSearchTest, AFullPageMovesTheOffsetAndAShortOneStartsAgain) {
    // The first page is full and moves the offset to 20. The second has 7 of 20, so the list has
    // ended: the same call starts over at 0, returns the third page alone, and the offset is 20
    // again.
    service->pages = {Page(MakeTeams(1, 20)), Page(MakeTeams(21, 7)), Page(MakeTeams(1, 20))};
    auto& teams = Controller();
    EXPECT_EQ(Await(teams.SearchRecommendedTeams({})).size(), 20U);
    EXPECT_EQ(teams.CurrentRecommendedTeamsOffset(), 20);

    const auto again = Await(teams.SearchRecommendedTeams({}));
    EXPECT_THAT(service->offsets, ElementsAre(0, 20, 0));
    EXPECT_EQ(Groups(again).front(), "G1");
    EXPECT_EQ(again.size(), 20U);
    EXPECT_EQ(teams.CurrentRecommendedTeamsOffset(), 20);
}

// A short page at offset 0 is not asked for again, since starting over would only repeat the same
// query. The offset stays where it was.
TEST_F(TeamsSearchTest, AShortFirstPageIsTheAnswer) {
    service->pages = {Page(MakeTeams(1, 7))};
    auto& teams = Controller();
    EXPECT_EQ(Await(teams.SearchRecommendedTeams({})).size(), 7U);
    EXPECT_THAT(service->offsets, ElementsAre(0));
    EXPECT_EQ(teams.CurrentRecommendedTeamsOffset(), 0);
}

TEST_F(TeamsSearchTest, TheOwnTeamComesFirstOnce) {
    const struct {
        const char* name;
        std::vector<TeamPtr> page;
        std::size_t count;
        int32_t offset;
    } cases[] = {
        {"not on the page", MakeTeams(1, 20), 21, 0},
        {"on the page", MakeTeams(31, 20), 20, 20},
    };
    for (const auto& c : cases) {
        service->current = MakeTeam("G40", "Foxes", true, 3, TeamsMembershipStatus::Member);
        service->pages = {Page(c.page)};
        // A new controller for each case, so neither the offset nor the cached team carries over.
        auto teams = Make();
        const auto found = Await(teams->SearchRecommendedTeams({}));
        const auto groups = Groups(found);
        EXPECT_EQ(found.size(), c.count) << c.name;
        EXPECT_EQ(groups.front(), "G40") << c.name;
        EXPECT_EQ(std::count(groups.begin(), groups.end(), "G40"), 1) << c.name;
        EXPECT_EQ(teams->CurrentRecommendedTeamsOffset(), c.offset) << c.name;
    }
}

TEST_F(TeamsSearchTest, APendingRequestHeadsEitherSearchOnce) {
    const struct {
        const char* name;
        std::vector<TeamPtr> teams;
        std::size_t count;
    } cases[] = {{"not found", MakeTeams(1, 5), 6}, {"found third", MakeTeams(1, 5), 5}};
    for (const auto& c : cases) {
        // A count of 5 marks the case where the request is for a team already among the results,
        // the third one. Otherwise G9 comes from outside and makes 5 into 6.
        const auto requested = c.count == 5 ? c.teams[2] : MakeTeam("G9", "Otters", false, 4);
        // In the "found third" case this changes the very object in the result list, so the
        // server's find and the player's request are the same team.
        requested->SetMembershipStatus(TeamsMembershipStatus::Candidate);
        service->current = requested;
        service->found = c.teams;
        service->pages = {Page(c.teams)};
        auto teams = Make();
        const auto searched = Groups(Await(teams->SearchTeamsWithSearchParameters(
            TeamsSearchParameters("Team", true, true, TeamsTagList()), {})));
        EXPECT_EQ(searched.size(), c.count) << c.name;
        EXPECT_EQ(searched.front(), requested->GroupID()) << c.name;
        EXPECT_EQ(std::count(searched.begin(), searched.end(), requested->GroupID()), 1) << c.name;
        const auto recommended = Groups(Await(teams->SearchRecommendedTeams({})));
        EXPECT_EQ(recommended.front(), requested->GroupID()) << c.name;
        EXPECT_EQ(std::count(recommended.begin(), recommended.end(), requested->GroupID()), 1) << c.name;
    }
}

TEST_F(TeamsSearchTest, ATermSearchLeavesTheOffsetAndAFailureFindsNothing) {
    service->pages = {Page(MakeTeams(1, 20))};
    service->found = MakeTeams(50, 3);
    auto& teams = Controller();
    Await(teams.SearchRecommendedTeams({}));
    EXPECT_EQ(Await(teams.SearchTeamsWithSearchParameters(
                        TeamsSearchParameters("Team", true, true, TeamsTagList()), {}))
                  .size(),
              3U);
    // The term search returned three teams, yet the offset still belongs to the recommended search
    // before it.
    EXPECT_EQ(teams.CurrentRecommendedTeamsOffset(), 20);

    // One failure setting hits both kinds of search, hence two warnings. The offset survives, so a
    // later attempt can continue from the same place.
    service->failures["search"] = "connection refused";
    EXPECT_THAT(Await(teams.SearchTeamsWithSearchParameters(
                    TeamsSearchParameters("Team", true, true, TeamsTagList()), {})),
                IsEmpty());
    EXPECT_THAT(Await(teams.SearchRecommendedTeams({})), IsEmpty());
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning,
                           "Error when searching for teams: connection refused"),
              2);
    EXPECT_EQ(teams.CurrentRecommendedTeamsOffset(), 20);
}

// --- Tags and limits ----------------------------------------------------------------------------------

TEST_F(TeamsSearchTest, TagsComeFromTheTableInOrderAndTheFeaturedAmongThem) {
    tags = std::make_shared<TeamsController::TagTable>(TeamsTagList{});
    auto tagTable = std::make_shared<TeamsController::TagTable>();
    TeamsTagList list;
    for (const auto& [id, featured] :
         std::vector<std::pair<std::string, bool>>{{"Casual", true}, {"Chatty", false}, {"Active", true}}) {
        auto tag = std::make_shared<TeamsTagConfig>();
        tag->identifier = id;
        if (featured) {
            // The attribute is optional and must exist before its flag can be set. "Chatty" gets
            // none, so it is available but not featured.
            tag->featuredTagAttribute = FeaturedTagAttribute{};
            tag->featuredTagAttribute->IsEnabled = true;
        }
        list.push_back(tag);
    }
    // Put in place before Controller is first called, so that the controller works with the filled
    // table.
    tags = std::make_shared<TeamsController::TagTable>(list);
    auto& teams = Controller();
    std::vector<std::string> available;
    for (const auto& tag : teams.GetAvailableTeamsTags()) {
        available.push_back(tag->Identifier());
    }
    std::vector<std::string> featured;
    for (const auto& tag : teams.GetFeaturedTeamsTags()) {
        featured.push_back(tag->Identifier());
    }
    EXPECT_THAT(available, ElementsAre("Casual", "Chatty", "Active"));
    // The featured tags are a selection from the available ones in the same order, with "Chatty"
    // left out of the middle.
    EXPECT_THAT(featured, ElementsAre("Casual", "Active"));
    EXPECT_EQ(teams.GetMaxTagsAmount(), 3);
    EXPECT_EQ(teams.SearchTagsMaxCount(), 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Testing
