/*
 * Drives a real TeamsAnalyticsController against recorders and checks what reaches each of its
 * outlets. Operations on a team arrive at the analytics recorder as events, from which the fixture
 * takes the name and the ordered parameters the provider would be given. Spends take another path,
 * through the transaction factory to the transaction recorder, and tutorial progress goes to the
 * tutorial recorder; the tests for these two also check that no analytics event was sent beside
 * them. The group id of the player's team is a user property, read back from the Google Analytics
 * recorder. Recorders keep their calls in order, so the order of sending is part of what is
 * compared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialAnalyticsController.h"
#include "Quillmoor/Teams/ITeamsAnalyticsEvent.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/TeamsAnalyticsController.h"
#include "Quillmoor/Teams/TeamsAnalyticsParameters.h"
#include "Quillmoor/Teams/TeamsTagConfig.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/ITransactionEvent.h"
#include "Quillmoor/Transaction/TransactionEventFactory.h"
#include "Support/RecordingAnalytics.h"
#include "Support/RecordingGoogleAnalyticsController.h"

namespace Tarnwick::Quillmoor::Teams {
namespace {

using Platform::Json::JsonValue;

// Keeps the confirmed events alive and in order, so a test can read them after the controller has
// let go of its own pointers.
class RecordingTransactions final : public Transaction::ITransactionController {
public:
    void ConfirmTransaction(std::shared_ptr<const Transaction::ITransactionEvent> transactionEvent) override {
        confirmed.push_back(std::move(transactionEvent));
    }
    std::vector<std::shared_ptr<const Transaction::ITransactionEvent>> confirmed;
};

// Each call as "started ID", "step ID INDEX DESCRIPTION" or "completed ID".
class RecordingTutorials final : public Gameplay::PromptTutorial::ITutorialAnalyticsController {
public:
    void SendTutorialStarted(const std::string& tutorialId) override {
        calls.push_back("started " + tutorialId);
    }
    void SendTutorialStepCompleted(const std::string& tutorialId, int32_t stepIndex,
                                   const std::string& description) override {
        calls.push_back("step " + tutorialId + " " + std::to_string(stepIndex) + " " + description);
    }
    void SendTutorialCompleted(const std::string& tutorialId) override {
        calls.push_back("completed " + tutorialId);
    }
    std::vector<std::string> calls;
};

// The identifier differs from the index on purpose of comparison: a report that listed identifiers
// would read "Tag2,Tag7" where "2,7" is expected.
std::shared_ptr<const ITeamsTagConfig> Tag(int32_t index) {
    auto tag = std::make_shared<TeamsTagConfig>();
    tag->identifier = "Tag" + std::to_string(index);
    tag->index = index;
    return tag;
}

// The fixed values come back in the expectations: 4 members, level 15, logo "Fox" and group id
// "group-7". Tags and openness are left to the caller, as the reported tags and team type depend
// on them.
Team MakeTeam(TeamsTagList tags, bool isOpen = true) {
    return Team("group-7", "ABC123", "Fox Den", isOpen, 15, "Fox", std::move(tags), 4, 30,
                TeamsMembershipStatus::Member);
}

class TeamsAnalyticsTest : public ::testing::Test {
protected:
    // The events handed to the dispatcher, as the provider would send them.
    std::vector<TeamsAnalyticsParameters> Sent() const {
        std::vector<TeamsAnalyticsParameters> sent;
        for (const auto& event : analytics->EventsOf<ITeamsAnalyticsEvent>()) {
            sent.push_back(TeamsAnalyticsParameters::Of(*event));
        }
        return sent;
    }
    // For tests that expect a single event. The second check compares with the count of all
    // recorded events, so one sent under another type is noticed although Sent() would pass over
    // it. EXPECT does not end the function, and ASSERT cannot be used where a value is returned,
    // so an empty result guards front() against an empty list.
    TeamsAnalyticsParameters Only() const {
        const auto sent = Sent();
        EXPECT_EQ(sent.size(), 1U);
        EXPECT_EQ(analytics->Events().size(), sent.size())
            << "every teams event goes as ITeamsAnalyticsEvent";
        return sent.empty() ? TeamsAnalyticsParameters{} : sent.front();
    }

    std::shared_ptr<Tarnwick::Quillmoor::Testing::RecordingGoogleAnalyticsController> google =
        std::make_shared<Tarnwick::Quillmoor::Testing::RecordingGoogleAnalyticsController>();
    std::shared_ptr<RecordingTransactions> transactions = std::make_shared<RecordingTransactions>();
    std::shared_ptr<Quillmoor::Testing::RecordingAnalytics> analytics =
        std::make_shared<Quillmoor::Testing::RecordingAnalytics>();
    std::shared_ptr<RecordingTutorials> tutorials = std::make_shared<RecordingTutorials>();
    // Has to stay below the recorders: members are initialised in the order of their declaration,
    // and this initialiser reads the four pointers above.
    TeamsAnalyticsController controller{google, std::make_shared<Transaction::TransactionEventFactory>(),
                                        transactions, analytics, tutorials};
};

TEST_F(TeamsAnalyticsTest, TeamDetailsAreSentInOrderWithTheTagIndexesAndTheTeamType) {
    controller.SendRequestJoinTeam(MakeTeam({Tag(2), Tag(7)}, false));

    const auto sent = Only();
    EXPECT_EQ(sent.EventName, "teams_join_requested");
    const JsonValue expected = JsonValue::parse(R"({"team_name": "Fox Den", "team_logo": "Fox",
        "team_min_level": 15, "team_type": "closed", "tags": "2,7", "team_member_count": 4})");
    // Comparing the dumped texts instead of the values makes the order of the members count too.
    EXPECT_EQ(sent.Parameters.dump(), expected.dump()) << "same members in the same order";
}

TEST_F(TeamsAnalyticsTest, ATeamWithoutTagsReportsAnEmptyTextAndAnOpenOneItsType) {
    controller.SendCreateTeam(MakeTeam({}));

    const auto sent = Only();
    // The fallback tells a missing key from an empty text, since a team without tags still has to
    // send the key.
    EXPECT_EQ(sent.Parameters.value("tags", std::string("<missing>")), "");
    EXPECT_EQ(sent.Parameters.value("team_type", std::string()), "open");
    EXPECT_FALSE(sent.Parameters.contains("team_member_count")) << "a creation carries no member count";
}

TEST_F(TeamsAnalyticsTest, EachOperationSendsItsEventWithItsOwnParameters) {
    const Team team = MakeTeam({Tag(1)});
    struct Case {
        std::function<void()> send;
        std::string name;
        std::vector<std::string> keys;
    };
    const std::vector<std::string> details = {"team_name", "team_logo", "team_min_level", "team_type",
                                              "tags"};
    // Works on a copy of the shared details, so the keys added for one case do not leak into the
    // next.
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> keys = details;
        keys.insert(keys.end(), extra.begin(), extra.end());
        return keys;
    };
    // The rows are in the order of sending, because event i is compared with row i. The value
    // checks at the end also pick rows by position: 3 is the join, 7 the promotion and 8 the kick,
    // so a row inserted above them shifts those numbers. Joining, promoting and kicking send the
    // member count without the team's details.
    const std::vector<Case> cases = {
        {[&] { controller.SendOpenTeamsUI(); }, "teams_open_ui", {}},
        {[&] { controller.SendCreateTeam(team); }, "teams_created", details},
        {[&] { controller.SendEditTeam(team); }, "teams_edited", details},
        {[&] { controller.SendJoinTeam(team); }, "teams_joined", {"team_member_count"}},
        {[&] { controller.SendRequestJoinTeam(team); }, "teams_join_requested", with({"team_member_count"})},
        {[&] { controller.SendCancelJoinTeam(team); }, "teams_join_cancelled", with({"team_member_count"})},
        {[&] { controller.SendLeaveTeam(team); }, "teams_leave", with({"team_member_count"})},
        {[&] { controller.SendPromoteMember(team, "user-9"); },
         "teams_promotion",
         {"team_member_count", "promoted_user_id"}},
        {[&] { controller.SendKickMember(team, "user-8"); },
         "teams_kick",
         {"team_member_count", "kicked_user_id"}},
        {[&] { controller.SendDeleteTeam(team); }, "teams_delete", details},
    };
    for (const Case& c : cases) {
        c.send();
    }

    const auto sent = Sent();
    // Has to end the test on a mismatch, as the loop and the checks after it index into the sent
    // events.
    ASSERT_EQ(sent.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(sent[i].EventName, cases[i].name);
        std::vector<std::string> keys;
        for (const auto& [key, value] : sent[i].Parameters.items()) {
            keys.push_back(key);
        }
        // Vectors are compared, so the keys must match in order and none may be added or missing.
        EXPECT_EQ(keys, cases[i].keys);
    }
    EXPECT_EQ(sent[3].Parameters["team_member_count"], 4);
    EXPECT_EQ(sent[7].Parameters["promoted_user_id"], "user-9");
    EXPECT_EQ(sent[8].Parameters["kicked_user_id"], "user-8");
}

TEST_F(TeamsAnalyticsTest, TheTwoSpendsGoThroughTheFactoryAndAreConfirmed) {
    // The two spends differ in currency as well as in action and product: creating is booked as
    // "SC", renaming as "HC". The amounts turn into floats, and 100 and 50 are held exactly, so
    // comparing them for equality is sound. The nested GetOrElse calls turn missing product
    // details into an empty id, which fails the comparison without ending the test.
    controller.SendCreateTeamTransactionEvent(100);
    controller.SendChangeTeamNameTransactionEvent(50);

    ASSERT_EQ(transactions->confirmed.size(), 2U);
    const auto& create = *transactions->confirmed[0];
    EXPECT_EQ(create.UserAction(), "Create new team");
    EXPECT_EQ(create.CurrencyType(), "SC");
    EXPECT_EQ(create.CurrencyAmount(), 100.0F);
    EXPECT_EQ(create.ProductDetails().GetOrElse({}).ProductId.GetOrElse(""), "teams_create");
    const auto& rename = *transactions->confirmed[1];
    EXPECT_EQ(rename.UserAction(), "Change team name");
    EXPECT_EQ(rename.CurrencyType(), "HC");
    EXPECT_EQ(rename.CurrencyAmount(), 50.0F);
    EXPECT_EQ(rename.ProductDetails().GetOrElse({}).ProductId.GetOrElse(""), "teams_change_name");
    EXPECT_TRUE(analytics->Events().empty());
}

TEST_F(TeamsAnalyticsTest, TheGroupIdFollowsThePlayersTeamAndIsClearedWithoutOne) {
    controller.SetCurrentTeamUserProperty(std::make_shared<const Team>(MakeTeam({})));
    // The property holds the group's id, not the code "ABC123" that players see as the team's name
    // when it has no other.
    EXPECT_EQ(google->UserProperty("group_id").GetOrElse("<none>"), "group-7");

    controller.SetCurrentTeamUserProperty({});
    EXPECT_EQ(google->UserProperty("group_id").GetOrElse("<none>"), "<none>");
}

TEST_F(TeamsAnalyticsTest, TutorialProgressCarriesTheTutorialsIdsAndSteps) {
    // A Begin call sends the start, and an End call sends the last step and then the completion,
    // so Begin and End make three entries. The launch tutorial has a call of its own for step 1,
    // which makes its End send step 2. Steps count from 1. The flag of the management tutorial
    // chooses between two separate tutorial ids, true for the leader and false for the member.
    controller.SendTeamsTeaserTutorialBegin();
    controller.SendTeamsTeaserTutorialEnd();
    controller.SendTeamsLaunchTutorialBegin();
    controller.SendTeamsLaunchTutorialCompletedIntroStoryPopup();
    controller.SendTeamsLaunchTutorialEnd();
    controller.SendTeamsIntroTutorialBegin();
    controller.SendTeamsIntroTutorialEnd();
    controller.SendTeamsSearchTutorialBegin();
    controller.SendTeamsSearchTutorialEnd();
    controller.SendTeamsCreateTutorialBegin();
    controller.SendTeamsCreateTutorialEnd();
    controller.SendTeamsManagementTutorialBegin(true);
    controller.SendTeamsManagementTutorialEnd(true);
    controller.SendTeamsManagementTutorialBegin(false);
    controller.SendTeamsManagementTutorialEnd(false);

    const std::vector<std::string> expected = {
        "started teams_teaser",
        "step teams_teaser 1 Closed teaser story popup",
        "completed teams_teaser",
        "started teams_launch",
        "step teams_launch 1 Closed intro story popup",
        "step teams_launch 2 Tapped teams button",
        "completed teams_launch",
        "started teams_intro",
        "step teams_intro 1 Closed intro popup",
        "completed teams_intro",
        "started teams_search",
        "step teams_search 1 Finished search explanation",
        "completed teams_search",
        "started teams_create",
        "step teams_create 1 Finished create explanation",
        "completed teams_create",
        "started teams_management_leader",
        "step teams_management_leader 1 Finished management explanation for leader",
        "completed teams_management_leader",
        "started teams_management_member",
        "step teams_management_member 1 Finished management explanation for member",
        "completed teams_management_member",
    };
    EXPECT_EQ(tutorials->calls, expected);
    EXPECT_TRUE(analytics->Events().empty());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams
