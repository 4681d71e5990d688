// How the server's groups, users and search entries become teams and members, and how tags travel as a
// mask.
#include <gtest/gtest.h>

#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Json/JsonSerializer.h"
#include "Quillmoor/Teams/GetTeamTimelineResult.h"
#include "Quillmoor/Teams/GroupUserListGroupUserExtensions.h"
#include "Quillmoor/Teams/SearchTeamsResponseJsonExtensions.h"
#include "Quillmoor/Teams/TeamExtensions.h"
#include "Quillmoor/Teams/TeamMemberProfile.h"
#include "Quillmoor/Teams/TeamsSearchParameters.h"
#include "Quillmoor/Teams/TeamsServiceTimelineMessageExtensions.h"
#include "Quillmoor/Teams/TeamsTagsBitmaskHelper.h"
#include "Quillmoor/Teams/UserGroupListUserGroupExtensions.h"
#include "Support/EngineFixture.h"
#include "TeamsTestSupport.h"

namespace Tarnwick::Quillmoor::Teams {
namespace {

namespace GameServer = Platform::Services::GameServer;
using Platform::Engine::LogType;
using Testing::Tag;

// Builds a membership entry with fixed values on which later expectations rest, such as 7 of 30
// members. Group.Name holds the team's code: it becomes TeamID(), and Name() as well when the
// metadata gives no name. The default state 2 reads as Member.
GameServer::ApiUserGroupList::UserGroup Entry(std::string metadata, int state = 2) {
    GameServer::ApiUserGroupList::UserGroup entry;
    entry.Group.Id = "group-1";
    entry.Group.Name = "ABC123";
    entry.Group.Metadata = std::move(metadata);
    entry.Group.AvatarUrl = "logo_4";
    entry.Group.Open = true;
    entry.Group.EdgeCount = 7;
    entry.Group.MaxCount = 30;
    entry.State = state;
    return entry;
}

// Keeps the list's order, so a comparison with a vector of texts checks the order of the tags as
// well as their identity.
std::vector<std::string> Identifiers(const TeamsTagList& tags) {
    std::vector<std::string> out;
    for (const auto& tag : tags) {
        out.push_back(tag->Identifier());
    }
    return out;
}

// Warnings and exceptions land in a capture for the test.
class TeamMapping : public ::testing::Test {
protected:
    // The log handler is set through static functions, not per test, so the former one is kept and
    // put back in TearDown; otherwise later tests would go on logging into this capture.
    void SetUp() override {
        previous_ = Platform::Engine::Debug::GetLogHandler();
        Platform::Engine::Debug::SetLogHandler(logs);
    }
    void TearDown() override { Platform::Engine::Debug::SetLogHandler(previous_); }

    std::shared_ptr<Platform::Testing::LogCapture> logs = std::make_shared<Platform::Testing::LogCapture>();
    // Indexes 0 and 63 are the two ends of a 64-bit mask and 5 lies between them. A mask of 33 (32
    // + 1) therefore means casual and chatty.
    const TeamsTagList tags{Tag("casual", 0), Tag("chatty", 5), Tag("gifting", 63)};

private:
    std::shared_ptr<Platform::Engine::IEngineLogHandler> previous_;
};

TEST_F(TeamMapping, AGroupWithoutUsableMetadataShowsItsCodeAsItsNameWithNoLevelNorTags) {
    // Empty or blank text, an object without aux_group and a blank teamName count as having no
    // metadata, not as faulty metadata, so none of the five forms may log a warning.
    for (const char* metadata : {"", "   ", "{}", R"({"aux_group":{"teamName":"  "}})", R"({"other":1})"}) {
        const auto team = UserGroupListUserGroupExtensions::ToTeam(Entry(metadata), tags);
        EXPECT_EQ(team->Name(), "ABC123") << metadata;
        EXPECT_EQ(team->MinLevel(), 0) << metadata;
        EXPECT_TRUE(team->Tags().empty()) << metadata;
    }
    EXPECT_EQ(logs->Count(LogType::Warning), 0);

    // The mask is 2^63 + 33, that is bits 63, 5 and 0. It exceeds a signed 64-bit number, so it
    // has to be read as unsigned; going through a double would lose the low bits, and with them
    // casual and chatty.
    const auto team = UserGroupListUserGroupExtensions::ToTeam(
        Entry(R"({"aux_group":{"minLevel":12,"teamName":"Foxes","tagsBitmask":9223372036854775841}})"), tags);
    EXPECT_EQ(team->GroupID(), "group-1");
    EXPECT_EQ(team->TeamID(), "ABC123");
    EXPECT_EQ(team->Name(), "Foxes");
    EXPECT_EQ(team->MinLevel(), 12);
    EXPECT_EQ(team->LogoID(), "logo_4");
    EXPECT_TRUE(team->IsOpen());
    EXPECT_EQ(Identifiers(team->Tags()), (std::vector<std::string>{"casual", "chatty", "gifting"}));
    EXPECT_EQ(team->MemberCount(), 7);
    EXPECT_EQ(team->MaxMemberCount(), 30);
    EXPECT_EQ(team->MembershipStatus(), TeamsMembershipStatus::Member);
    EXPECT_FALSE(team->IsFull());
}

TEST_F(TeamMapping, MetadataThatIsNotJsonIsSetAsideWithOneWarning) {
    // The text breaks off after minLevel was written, yet nothing of it is used: the level reads
    // 0, not 3.
    const auto team =
        UserGroupListUserGroupExtensions::ToTeam(Entry(R"({"aux_group": {"minLevel": 3,)"), tags);
    EXPECT_EQ(team->Name(), "ABC123");
    EXPECT_EQ(team->MinLevel(), 0);
    EXPECT_TRUE(team->Tags().empty());
    // The capture is not cleared in between, so the count of 2 at the end is this warning plus the
    // one for BAD001; the readable entry adds none.
    EXPECT_EQ(logs->Count(LogType::Warning, "metadata"), 1);

    // In a search reply the other entries are kept.
    auto reply = Platform::Json::FromJson<SearchTeamsResponseJson>(R"({"teams":[
        {"id":"g1","name":"BAD001","metadata":"not json","avatar_url":"logo_1","open":{"value":true},
         "edge_count":2,"max_count":30},
        {"id":"g2","name":"GOOD02","metadata":"{\"aux_group\":{\"teamName\":\"Owls\",\"minLevel\":4}}",
         "edge_count":30,"max_count":30}]})");
    // Metadata is JSON held inside a JSON string and is parsed in a second step. That is why the
    // reply as a whole parses although its first entry's metadata does not.
    ASSERT_TRUE(reply) << reply.Error().ToString();
    const auto teams = SearchTeamsResponseJsonExtensions::ToTeamList(reply.Value(), tags);
    ASSERT_EQ(teams.size(), 2u);
    EXPECT_EQ(teams[0]->Name(), "BAD001");
    EXPECT_EQ(teams[0]->MinLevel(), 0);
    EXPECT_TRUE(teams[0]->IsOpen());
    EXPECT_EQ(teams[1]->Name(), "Owls");
    EXPECT_EQ(teams[1]->MinLevel(), 4);
    EXPECT_FALSE(teams[1]->IsOpen());
    EXPECT_TRUE(teams[1]->IsFull());
    EXPECT_EQ(logs->Count(LogType::Warning, "metadata"), 2);
}

TEST_F(TeamMapping, TheServersStatesReadAsMembershipsAndMemberStates) {
    // One state number is read in two ways. For the player's own membership 0 and 1 both become
    // Leader, while in a member list they stay apart as SuperAdmin and Admin. Unknown numbers
    // differ too: 7 and -1 give None for the player, so no membership is claimed, but Member for
    // somebody in the list.
    const struct {
        int state;
        TeamsMembershipStatus own;
        TeamMemberState member;
    } cases[] = {
        {0, TeamsMembershipStatus::Leader, TeamMemberState::SuperAdmin},
        {1, TeamsMembershipStatus::Leader, TeamMemberState::Admin},
        {2, TeamsMembershipStatus::Member, TeamMemberState::Member},
        {3, TeamsMembershipStatus::Candidate, TeamMemberState::JoinRequested},
        {7, TeamsMembershipStatus::None, TeamMemberState::Member},
        {-1, TeamsMembershipStatus::None, TeamMemberState::Member},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UserGroupListUserGroupExtensions::ToTeam(Entry("", c.state), tags)->MembershipStatus(),
                  c.own)
            << c.state;
        GameServer::ApiGroupUserList::GroupUser user;
        user.User.Id = "user-9";
        user.State = c.state;
        const TeamMember member = GroupUserListGroupUserExtensions::ToTeamMember(user);
        EXPECT_EQ(member.State(), c.member) << c.state;
        EXPECT_EQ(member.UserID(), "user-9");
    }
}

// The entries of a search carry no state number here, so there is nothing to read a relation from
// and None is the result, even if the player belongs to one of the teams.
TEST_F(TeamMapping, EveryTeamOfASearchReplyHasNoRelationToThePlayer) {
    auto reply = Platform::Json::FromJson<SearchTeamsResponseJson>(R"({"teams":[
        {"id":"g1","name":"AAA111","metadata":"{\"aux_group\":{\"tagsBitmask\":33}}","avatar_url":"logo_2",
         "edge_count":1,"max_count":30},
        {"id":"g2","name":"BBB222","edge_count":1,"max_count":30}]})");
    ASSERT_TRUE(reply);
    const auto teams = SearchTeamsResponseJsonExtensions::ToTeamList(reply.Value(), tags);
    ASSERT_EQ(teams.size(), 2u);
    for (const auto& team : teams) {
        EXPECT_EQ(team->MembershipStatus(), TeamsMembershipStatus::None) << team->GroupID();
    }
    EXPECT_EQ(Identifiers(teams[0]->Tags()), (std::vector<std::string>{"casual", "chatty"}));
    EXPECT_EQ(teams[1]->Name(), "BBB222");
    EXPECT_FALSE(teams[1]->IsOpen());
    EXPECT_TRUE(SearchTeamsResponseJsonExtensions::ToTeamList(SearchTeamsResponseJson(), tags).empty());
}

TEST_F(TeamMapping, TagsTravelAsTheirIndexesBitsInOneMask) {
    // The 1 is widened before the shift, because shifting a plain int by 63 places is undefined.
    EXPECT_EQ(TeamsTagsBitmaskHelper::CreateTagsBitmask({Tag("a", 0), Tag("b", 63)}),
              (uint64_t(1) << 63) | uint64_t(1));
    EXPECT_EQ(TeamsTagsBitmaskHelper::CreateTagsBitmask({Tag("a", 0), Tag("b", 3)}), 9u);
    // Indexes past 63 wrap round: 64 lands on bit 0 and 65 on bit 1. Such a tag shares its bit
    // with a lower index, and the mask cannot tell the two apart.
    EXPECT_EQ(TeamsTagsBitmaskHelper::CreateTagsBitmask({Tag("wraps", 64)}), 1u);
    EXPECT_EQ(TeamsTagsBitmaskHelper::CreateTagsBitmask({Tag("wraps", 65)}), 2u);
    EXPECT_EQ(TeamsTagsBitmaskHelper::CreateTagsBitmask({}), 0u);

    const uint64_t firstAndLast = (uint64_t(1) << 63) | 1;
    EXPECT_EQ(Identifiers(TeamsTagsBitmaskHelper::GetTagsFromBitmask(firstAndLast, tags)),
              (std::vector<std::string>{"casual", "gifting"}));
    // Bits of no tag are ignored; two tags of one bit both come back.
    const TeamsTagList twins{Tag("one", 2), Tag("two", 2)};
    // 0b110 has bits 1 and 2 set. No tag has index 1, so that bit yields nothing, while both twins
    // have index 2.
    EXPECT_EQ(Identifiers(TeamsTagsBitmaskHelper::GetTagsFromBitmask(0b110, twins)),
              (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(logs->Count(LogType::Warning), 0);

    // A negative index has no bit: the tag is skipped with a warning.
    EXPECT_EQ(TeamsTagsBitmaskHelper::CreateTagsBitmask({Tag("broken", -1), Tag("fine", 1)}), 2u);
    // Even a mask with all 64 bits set does not bring back a tag with a negative index.
    EXPECT_EQ(Identifiers(TeamsTagsBitmaskHelper::GetTagsFromBitmask(~uint64_t(0), {Tag("broken", -1)})),
              std::vector<std::string>{});
    // One warning comes from building the mask and one from reading it, and both name the tag.
    EXPECT_EQ(logs->Count(LogType::Warning, "broken"), 2);
}

TEST_F(TeamMapping, ATagsRowIsFeaturedOnlyWithAnEnabledAttribute) {
    // The rows cover an attribute that is on, one that is off and one that is absent. A test for
    // mere presence would feature chatty as well.
    auto rows = Platform::Json::FromJson<std::vector<TeamsTagConfig>>(R"([
        {"Identifier":"casual","Index":1,"LocalizationIdentifier":"Teams/Tags/Casual",
         "FeaturedTagAttribute":{"IsEnabled":true}},
        {"Identifier":"chatty","Index":2,"LocalizationIdentifier":"Teams/Tags/Chatty",
         "FeaturedTagAttribute":{"IsEnabled":false}},
        {"Identifier":"quiet","Index":3,"LocalizationIdentifier":"Teams/Tags/Quiet"}])");
    ASSERT_TRUE(rows) << rows.Error().ToString();
    ASSERT_EQ(rows.Value().size(), 3u);
    EXPECT_TRUE(rows.Value()[0].IsFeatured());
    EXPECT_FALSE(rows.Value()[1].IsFeatured());
    EXPECT_FALSE(rows.Value()[2].IsFeatured());
    EXPECT_EQ(rows.Value()[2].Index(), 3);
    EXPECT_EQ(rows.Value()[2].LocalizationIdentifier(), "Teams/Tags/Quiet");
}

TEST_F(TeamMapping, ATeamDescribesItselfForTheLogs) {
    const Team team("group-1", "ABC123", "Foxes", false, 5, "logo_2", {Tag("casual", 0), Tag("chatty", 5)},
                    30, 30, TeamsMembershipStatus::Candidate);
    // The whole line is compared, so the order of the parts, the joined tags and the spacing are
    // all fixed here; a change to ToString has to be repeated in this text.
    EXPECT_EQ(team.ToString(),
              "Team: \"Foxes\" #ABC123 {group-1} [casual|chatty] - Logo: logo_2 - Closed - Minimum Level: 5- "
              "30/30 members- Status: Candidate");
    EXPECT_TRUE(team.IsFull());

    const TeamsInformation information = TeamExtensions::ToTeamsInformation(team);
    EXPECT_EQ(information.Name(), "Foxes");
    EXPECT_FALSE(information.IsOpen());
    EXPECT_EQ(information.MinLevel(), 5);
    EXPECT_EQ(information.LogoID(), "logo_2");
    EXPECT_EQ(information.Tags().size(), 2u);
}

TEST_F(TeamMapping, ASearchIsTheSameWithTheSameTermFlagsAndTagMask) {
    // Sameness rests on the mask, not on the tags. Indexes 0 and 3 give 1 + 8 = 9; the next search
    // has 3 and 64, and as 64 wraps to bit 0 it gives 8 + 1 = 9 too, though its identifiers
    // differ. The other searches change one thing each: the term's letter case, the first flag,
    // the second flag, and the mask, which drops to 1.
    const TeamsSearchParameters search("bees", false, true, {Tag("a", 0), Tag("b", 3)});
    EXPECT_TRUE(search.IsSameAs(TeamsSearchParameters("bees", false, true, {Tag("c", 3), Tag("d", 64)})));
    EXPECT_FALSE(search.IsSameAs(TeamsSearchParameters("Bees", false, true, {Tag("a", 0), Tag("b", 3)})));
    EXPECT_FALSE(search.IsSameAs(TeamsSearchParameters("bees", true, true, {Tag("a", 0), Tag("b", 3)})));
    EXPECT_FALSE(search.IsSameAs(TeamsSearchParameters("bees", false, false, {Tag("a", 0), Tag("b", 3)})));
    EXPECT_FALSE(search.IsSameAs(TeamsSearchParameters("bees", false, true, {Tag("a", 0)})));

    // Later changes of the caller's list do not reach the parameters.
    TeamsTagList chosen{Tag("a", 0)};
    const TeamsSearchParameters copied("", true, true, chosen);
    chosen.push_back(Tag("b", 1));
    EXPECT_EQ(copied.Tags().size(), 1u);
}

TEST_F(TeamMapping, AMemberWithoutAProfileReadsLevelZeroAndNoTexts) {
    // The empty braces stand for an absent profile. Id and state come from the TeamMember and stay
    // readable; the texts and the expiry time are empty options, which callers have to test before
    // use.
    const TeamMemberProfile bare(TeamMember("user-1", TeamMemberState::JoinRequested), {});
    EXPECT_EQ(bare.UserID(), "user-1");
    EXPECT_EQ(bare.State(), TeamMemberState::JoinRequested);
    EXPECT_EQ(bare.Level(), 0);
    EXPECT_FALSE(bare.TownName().HasValue());
    EXPECT_FALSE(bare.AvatarName().HasValue());
    EXPECT_FALSE(bare.VIPExpiryTime().HasValue());
}

TEST_F(TeamMapping, AFeedMessageReadsItsTimeContextAndArguments) {
    // The messages show the gaps the reader accepts: a null argument, no args at all, a blank user
    // id and a null context. Neither these nor the unknown member at the end fail the parse.
    auto reply = Platform::Json::FromJson<GetTeamTimelineResult>(R"({"messages":[
        {"messageKey":"Promotion","args":{"TEAMLEADER":"Maple-Hill","GONE":null},"time":1750000000,
         "context":{"userId":"user-2","userAvatarUrl":"avatar_1"}},
        {"messageKey":"Join","time":1750000060,"context":{"userId":"  "}},
        {"messageKey":"FullTeam","time":1750000061,"context":null}],
        "ignoredEvents":{"CheerStart":true},"unknown":1})");
    ASSERT_TRUE(reply) << reply.Error().ToString();
    const auto& messages = reply.Value().Messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(reply.Value().IgnoredEvents(), (std::map<std::string, bool>{{"CheerStart", true}}));

    const auto& promotion = messages[0];
    EXPECT_EQ(promotion.Time(), Platform::DateTime::FromUnixTimeSeconds(1'750'000'000));
    EXPECT_EQ(promotion.Time().Kind(), Platform::DateTimeKind::Utc);
    EXPECT_EQ(TeamsServiceTimelineMessageExtensions::TryGetArgument(promotion, "TEAMLEADER"),
              Tarnwick::Common::Option<std::string>(std::string("Maple-Hill")));
    // A null argument, a key missing among others and a message without args give the same empty
    // option, so callers have one case to handle.
    EXPECT_FALSE(TeamsServiceTimelineMessageExtensions::TryGetArgument(promotion, "GONE").HasValue());
    EXPECT_FALSE(TeamsServiceTimelineMessageExtensions::TryGetArgument(promotion, "PLAYER").HasValue());
    EXPECT_FALSE(TeamsServiceTimelineMessageExtensions::TryGetArgument(messages[1], "PLAYER").HasValue());
    // Match calls the first function with the context if there is one, else the second. The
    // fallback texts differ so that a context without a usable user id is told from a missing
    // context.
    EXPECT_EQ(promotion.Context().Match([](const auto& c) { return c.UserId().GetOrElse("none"); },
                                        [] { return std::string("no context"); }),
              "user-2");
    EXPECT_EQ(messages[1].Context().Match([](const auto& c) { return c.UserId().GetOrElse("none"); },
                                          [] { return std::string("no context"); }),
              "none");
    EXPECT_FALSE(messages[2].Context().HasValue());

    // A time no date can hold reads as the last one, rather than failing.
    TeamsServiceTimelineMessage far;
    // This many seconds nearly fills a signed 64-bit number, so multiplying it into ticks would
    // overflow and it has to be capped first. Both sides are compared in whole seconds, which
    // leaves out a fraction in the maximum date.
    far.time = 9'000'000'000'000'000'000;
    EXPECT_EQ(far.Time().Ticks() / Platform::TimeSpan::TicksPerSecond,
              Platform::DateTime::MaxValue().Ticks() / Platform::TimeSpan::TicksPerSecond);

    // A time written back keeps its whole seconds since 1970, taken as UTC.
    TeamsServiceTimelineMessage written;
    // The 900 milliseconds are cut off; rounding would give a number ending in 124.
    written.SetTime(Platform::DateTime::FromUnixTimeMilliseconds(1'750'000'123'900));
    EXPECT_EQ(written.time, 1'750'000'123);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams
