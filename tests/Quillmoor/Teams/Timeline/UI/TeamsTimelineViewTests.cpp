/*
 * Checks the path from timeline messages to the rows on screen: grouping by day, choosing a row
 * for the kind of message, filling in its sentence, and redrawing from reused rows. The grouping
 * and variant tests call the helper classes directly and need no screen. The others publish
 * messages through the fixture and read the outcome from View(), Rows() or the row presenters
 * found under the feed. A recurring concern is reuse: a row that showed one message may show
 * another after the next publish, so nothing of the old text may remain.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FeedViewTestSupport.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineEnergyWaveEndedMessage.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineJoinMessage.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineMembersMilestoneMessage.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelinePromotionMessage.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineTeamCreationMessage.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineGroupDataHelper.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineJoinMessagePresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMembersMilestoneMessagePresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessageGroupPresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessageVariantPicker.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelinePresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelinePromotionMessagePresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineUITemplate.h"

namespace Tarnwick::Quillmoor::Teams::Timeline::Testing {
namespace {

using Platform::DateTime;
using Platform::Engine::LogType;
using T = TeamsTimelineUITemplate;

// Passing std::nullopt as the town gives a profile without a town name, which the tests of the
// template's own name rely on.
TimelineMessagePtr Join(DateTime time, const std::optional<std::string>& town) {
    return std::make_shared<TeamsTimelineJoinMessage>(time, Profile(town));
}
TimelineMessagePtr Created(DateTime time, const std::string& town) {
    return std::make_shared<TeamsTimelineTeamCreationMessage>(time, Profile(town));
}

class TeamsTimelineViewTest : public FeedViewFixture {
protected:
    void SetUp() override {
        FeedViewFixture::SetUp();
        feed->Init(timeline, clock, blocks, nullptr);
    }
};

// --- Grouping ----------------------------------------------------------------------------------------------

TEST(TeamsTimelineGroupingTest, DaysAWeekApartAreTwoGroupsUnderOneWeekday) {
    // 30 December 2026 is a Wednesday, so 13 and 6 days earlier are the 17th and the 24th, both
    // Thursdays. Grouping by weekday would merge them; grouping by date keeps them apart.
    const DateTime now = Utc(2026, 12, 30, 12, 0);
    const std::vector<TimelineMessagePtr> posts = {Join(now.AddDays(-13), "Ann"),
                                                   Join(now.AddDays(-6), "Bo")};

    const auto groups = TeamsTimelineGroupDataHelper::ToTeamsTimelineMessageGroupData(posts);

    ASSERT_EQ(groups.size(), 2U);
    EXPECT_EQ(groups[0].DateTime().DayOfWeek(), groups[1].DateTime().DayOfWeek());
    TeamsTimelineMessageGroupPresenter header;
    // Thursday is the one term both groups need, so no other weekday is filled in.
    header.Thursday = "Thu";
    EXPECT_EQ(header.WeekdayTerm(groups[0].DateTime()), header.WeekdayTerm(groups[1].DateTime()));
}

TEST(TeamsTimelineGroupingTest, TheUtcMidnightSplitsDaysAndGroupsKeepFirstAppearanceOrder) {
    const DateTime late = Utc(2026, 12, 29, 23, 59);
    const DateTime early = Utc(2026, 12, 30, 0, 1);
    // The two times are just two minutes apart but lie on either side of midnight. The third post
    // returns to the first day after a post of the second, so it has to join the group that
    // already exists instead of opening a third one.
    const std::vector<TimelineMessagePtr> posts = {Join(late, "Ann"), Join(early, "Bo"), Join(late, "Cy")};

    const auto groups = TeamsTimelineGroupDataHelper::ToTeamsTimelineMessageGroupData(posts);

    ASSERT_EQ(groups.size(), 2U);
    // A group carries the midnight that starts its day, not the time of its first post: 23:59 on
    // the 29th becomes 00:00 on the 29th.
    EXPECT_EQ(groups[0].DateTime(), Utc(2026, 12, 29, 0, 0));
    EXPECT_EQ(groups[1].DateTime(), Utc(2026, 12, 30, 0, 0));
    ASSERT_EQ(groups[0].Posts().size(), 2U);
    // Inside a group the posts keep the order they came in, and they are the same objects, since
    // the comparison is between shared pointers.
    EXPECT_EQ(groups[0].Posts()[0], posts[0]);
    EXPECT_EQ(groups[0].Posts()[1], posts[2]);
}

TEST_F(TeamsTimelineViewTest, EachDayIsHeadedByItsWeekday) {
    // These dates are a Monday and a Wednesday. The empty Tuesday between them gets no header, so
    // there are two groups and not three.
    Publish({Join(Utc(2026, 12, 28, 9, 0), "Ann"), Join(Utc(2026, 12, 30, 9, 0), "Bo")});

    const Json groups = View()["groups"];

    ASSERT_EQ(groups.size(), 2U);
    EXPECT_EQ(groups[0]["header"], std::string(T::MondayTerm));
    EXPECT_EQ(groups[1]["header"], std::string(T::WednesdayTerm));
}

// --- Rows --------------------------------------------------------------------------------------------------

TEST_F(TeamsTimelineViewTest, AKindWithoutARowIsLoggedAndTheOthersShow) {
    // The unknown kind sits between two known ones, so the test shows both that the rows before
    // and after it are still built and that they keep their order.
    Publish({Created(now.AddHours(-3), "Ann"), std::make_shared<StrangeMessage>(now.AddHours(-2)),
             Join(now.AddHours(-1), "Bo")});

    EXPECT_EQ(Logs().Count(LogType::Exception, "Presenter for 'StrangeMessage' is not configured."), 1);
    const Json rows = Rows();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0]["kind"], "TeamCreation");
    EXPECT_EQ(rows[1]["kind"], "Join");
}

TEST_F(TeamsTimelineViewTest, ARowGivenAnotherKindLogsAndHides) {
    Publish({Join(now.AddHours(-1), "Ann")});
    auto* row = feed->GetComponentsInChildren<TeamsTimelineJoinMessagePresenter>()[0];

    // The cast reaches the Setup of the base class, which accepts any timeline message. That is
    // how a team creation message can be handed to a join row at all. The mismatch is logged and
    // the row hides itself, so it cannot go on showing the earlier player.
    static_cast<TeamsTimelineMessagePresenterBase&>(*row).Setup(Created(now, "Bo"));

    EXPECT_EQ(Logs().Count(LogType::Exception, "Could not setup message due to wrong type."), 1);
    EXPECT_FALSE(row->GetGameObject().ActiveSelf());
}

TEST(TeamsTimelineVariantTest, TheSeedFoldsTheTicksHalvesAndThePickDependsOnItAlone) {
    // The upper 32 bits of these ticks are 1 and the lower 32 bits are 2, which fold to a seed of
    // 3.
    const DateTime time(0x0000000100000002LL, Platform::DateTimeKind::Utc);
    EXPECT_EQ(TeamsTimelineMessageVariantPicker::Seed(time), 3);
    // With a count of 1 the range check leaves index 0 as the sole answer. The repeated call
    // guards against hidden state, such as a running random generator, which would make a message
    // change its sentence between redraws.
    for (int count : {1, 2, 5}) {
        const int first = TeamsTimelineMessageVariantPicker::Pick(time, count);
        EXPECT_GE(first, 0);
        EXPECT_LT(first, count);
        EXPECT_EQ(TeamsTimelineMessageVariantPicker::Pick(time, count), first);
    }
    // A count of 0 has no valid index, and the picker answers 0 instead of failing, so a caller
    // has to check for an empty list before using the result.
    EXPECT_EQ(TeamsTimelineMessageVariantPicker::Pick(time, 0), 0);
}

TEST_F(TeamsTimelineViewTest, AJoinRowShowsTheVariantItsTimePicksOnEveryRedraw) {
    // Two join times that pick different variants, so the rows show both.
    DateTime first = now.AddHours(-2);
    DateTime second = first;
    // Both times start out equal, so the loop moves second on by at least one second and stops at
    // the first time that picks the other variant.
    while (TeamsTimelineMessageVariantPicker::Pick(second, 2) ==
           TeamsTimelineMessageVariantPicker::Pick(first, 2)) {
        second = second.AddSeconds(1);
    }
    const auto ann = Join(first, "Ann");
    const auto bo = Join(second, "Bo");
    // Repeats the expected mapping of a join row with two variants: index 0 is JoinTerm1 and index
    // 1 is JoinTerm2.
    const auto term = [](DateTime time) {
        return TeamsTimelineMessageVariantPicker::Pick(time, 2) == 0 ? T::JoinTerm1 : T::JoinTerm2;
    };
    Publish({ann, bo});
    // Reads the terms from the presenters anew on each call, because a publish may change which
    // row shows which message.
    const auto shown = [&] {
        std::vector<std::string> terms;
        for (auto* row : feed->GetComponentsInChildren<TeamsTimelineJoinMessagePresenter>()) {
            terms.push_back(row->LocalizedMessage->Term());
        }
        return terms;
    };
    const std::vector<std::string> expected = {std::string(term(first)), std::string(term(second))};
    EXPECT_EQ(shown(), expected);

    // A refresh redraws from pooled rows, in another order of reuse.
    Publish({bo});
    Publish({ann, bo, Join(now, "Cy")});

    const auto again = shown();
    ASSERT_EQ(again.size(), 3U);
    // The first two messages keep their times, so they must keep their sentences whichever pooled
    // row they land on. The third row is there to change the reuse and its term is not compared.
    EXPECT_EQ(again[0], expected[0]);
    EXPECT_EQ(again[1], expected[1]);
    // The name has to move along with the term, so the second row must mention Bo after the
    // redraw.
    EXPECT_EQ(Rows()[1]["text"].get<std::string>().find("Bo") != std::string::npos, true);
}

TEST_F(TeamsTimelineViewTest, AJoinRowWithoutVariantsKeepsItsTemplatesSentence) {
    Publish({Join(now, "Ann")});
    auto* row = feed->GetComponentsInChildren<TeamsTimelineJoinMessagePresenter>()[0];
    // With the variants gone there is nothing to pick from, and the term set by hand stands in for
    // the one the template brings. The later Setup uses another player and another time, and the
    // term must survive both.
    row->LocalizationVariants.clear();
    row->LocalizedMessage->SetTerm("TeamDashboard/Timeline/Message/Join/2");

    static_cast<TeamsTimelineMessagePresenterBase&>(*row).Setup(Join(now.AddSeconds(7), "Bo"));

    EXPECT_EQ(row->LocalizedMessage->Term(), "TeamDashboard/Timeline/Message/Join/2");
    EXPECT_TRUE(row->GetGameObject().ActiveSelf());
}

TEST_F(TeamsTimelineViewTest, MilestonesOfFiveTenTwentyAndThirtyHaveTheirSentenceOthersTheTemplates) {
    struct Case {
        int count;
        std::string_view term;
    };
    // The 7 comes last on purpose of the reuse check: the row has just shown the sentence for 30,
    // so it has to go back to the template's term and not keep the one before.
    const std::vector<Case> cases = {{5, T::FifthJoinTerm},
                                     {10, T::TenthJoinTerm},
                                     {20, T::TwentiethJoinTerm},
                                     {30, T::ThirtiethJoinTerm},
                                     {7, T::MilestoneTerm}};
    // One row, reused for each count in turn: a count without a sentence shows the template's again.
    for (const auto& c : cases) {
        Publish({std::make_shared<TeamsTimelineMembersMilestoneMessage>(now, c.count)});
        const auto rows = feed->GetComponentsInChildren<TeamsTimelineMembersMilestoneMessagePresenter>();
        ASSERT_EQ(rows.size(), 1U) << c.count;
        EXPECT_EQ(rows[0]->LocalizedMessage->Term(), c.term) << c.count;
    }
}

TEST_F(TeamsTimelineViewTest, APromotionWithoutTheOldLeaderLeavesThatParameterUnset) {
    // Two promotions are published together, the first without an old leader and the second with
    // one, so the unset parameter is seen beside a complete sentence.
    Publish({std::make_shared<TeamsTimelinePromotionMessage>(now, Profile("Ann"),
                                                             Tarnwick::Common::Option<std::string>()),
             std::make_shared<TeamsTimelinePromotionMessage>(now, Profile("Bo"), std::string("Ann"))});
    const auto rows = feed->GetComponentsInChildren<TeamsTimelinePromotionMessagePresenter>();
    ASSERT_EQ(rows.size(), 2U);

    // The parameter has to be absent, not an empty text, while PLAYER is still filled in.
    EXPECT_FALSE(rows[0]->MessageParamsManager->GetParameterValue("TEAMLEADER").has_value());
    EXPECT_EQ(rows[0]->MessageParamsManager->GetParameterValue("PLAYER"), "Ann");
    EXPECT_EQ(Rows()[1]["text"], "Bo took over the lead from Ann.");
}

TEST_F(TeamsTimelineViewTest, AnEnergyWaveEndedRowShowsHowLongAgo) {
    // The message is five minutes older than the fixture's now, which the row turns into "5 min
    // ago".
    Publish({std::make_shared<TeamsTimelineEnergyWaveEndedMessage>(now.AddMinutes(-5))});
    RunFrames(2);

    const Json rows = Rows();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0]["kind"], "CheerEnd");
    EXPECT_EQ(rows[0]["timeSince"], "5 min ago");
}

TEST_F(TeamsTimelineViewTest, NamesAreShownAsTypedNeverAsMarkup) {
    // The names carry both closed and unclosed tags, and the second message has them in the player
    // and in the old leader.
    Publish({Join(now, "<color=red>Eve</color>"), std::make_shared<TeamsTimelinePromotionMessage>(
                                                      now, Profile("<b>Bo"), std::string("<size=90>Al"))});

    // Two things are checked: the message texts have rich text switched off, and the tags arrive
    // in them unchanged. Without the first, a player's name could restyle the row it appears in.
    for (auto* text : feed->GetComponentsInChildren<Platform::Ui::Text>()) {
        if (text->GetGameObject().Name() == "MessageText") {
            EXPECT_FALSE(text->SupportRichText());
        }
    }
    const Json rows = Rows();
    EXPECT_NE(rows[0]["text"].get<std::string>().find("<color=red>Eve</color>"), std::string::npos);
    EXPECT_EQ(rows[1]["text"], "<b>Bo took over the lead from <size=90>Al.");
}

TEST_F(TeamsTimelineViewTest, AReusedRowWithoutATownNameShowsTheTemplatesNameNotTheLastOne) {
    Publish({Join(now, "Ann")});
    // The second publish has no name to write over the first one, so the row has to put back the
    // template's "A team mate" itself.
    Publish({Join(now, std::nullopt)});

    EXPECT_EQ(Rows()[0]["text"].get<std::string>().find("Ann"), std::string::npos);
    EXPECT_NE(Rows()[0]["text"].get<std::string>().find("A team mate"), std::string::npos);
}

// --- The feed ----------------------------------------------------------------------------------------------

TEST_F(TeamsTimelineViewTest, EveryRedrawMarksTheFeedSeenAndPutsTheScrollBack) {
    // Taken as a starting point, because the counter may already have moved during set-up. The two
    // publishes below must add exactly 2.
    const int before = timeline->seen;
    std::vector<TimelineMessagePtr> many;
    for (int index = 0; index < 20; ++index) {
        many.push_back(Join(now.AddHours(-index - 1), "P" + std::to_string(index)));
    }
    Publish(many);
    LayOut();
    // Moves the view away from where the redraw is expected to leave it. The layout has to run
    // first so that the position is set against the real height of the 20 rows.
    feed->ScrollView->SetVerticalNormalizedPosition(0.6F);

    Publish({many[0], many[1]});

    EXPECT_EQ(timeline->seen, before + 2);
    EXPECT_FLOAT_EQ(feed->ScrollView->VerticalNormalizedPosition(), feed->ScrollViewInitialVerticalPosition);
}

TEST_F(TeamsTimelineViewTest, HighlightingAPlayerWithoutARequestRowDoesNothing) {
    Publish({Join(now, "Ann"), RequestRow(Request("ann", 0, 2), Profile("Ann"), false, true)});

    // Neither call may find a row. Nobody named "bo" has a request, and "ANN" differs from "ann"
    // in case, so the match on the user ID is exact. With no row to scroll to, no input block is
    // taken either.
    feed->HighlightHelpRequestMessageForUserID("bo");
    feed->HighlightHelpRequestMessageForUserID("ANN");
    RunFrames(5);

    EXPECT_TRUE(blocks->TakenLabels().empty());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Timeline::Testing
