/*
 * Runs the survey, invite and Facebook commands against in-memory player documents and checks the
 * sub-saves they leave, often as exact JSON. A test starts from an empty PlayerSave or from text
 * given to ReadSave, passes commands to Apply in sequence, and reads the result through accessors
 * or SubSaveJson. The claim tests share one path: a first command puts a reward on a pending list,
 * the test fetches that very object, and the claim moves it to the claimed list while paying into
 * the general sub-save. Other tests push counters to the 32-bit limit, and the last one loads and
 * saves without any command.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "FeatureSaveTestSupport.h"
#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/Commands/Facebook/MarkLogInRewardClaimedFacebookCommand.h"
#include "Quillmoor/GameSave/Commands/Facebook/RecordLogInReminderShownFacebookCommand.h"
#include "Quillmoor/GameSave/Commands/InviteFriends/AddInviteFriendRewardsCommand.h"
#include "Quillmoor/GameSave/Commands/InviteFriends/AddReferralUsersCommand.h"
#include "Quillmoor/GameSave/Commands/InviteFriends/ClaimFirstPendingReward.h"
#include "Quillmoor/GameSave/Commands/InviteFriends/ClaimPendingReferralUsersCommand.h"
#include "Quillmoor/GameSave/Commands/Survey/ClaimSurveyRewardCommand.h"
#include "Quillmoor/GameSave/Commands/Survey/CompleteSurveyCommand.h"
#include "Quillmoor/GameSave/Commands/Survey/StartSurveyCommand.h"
#include "Quillmoor/GameSave/Commands/Survey/WatchSurveyAdvertisementCommand.h"
#include "Quillmoor/GameSave/FacebookSave.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/InviteFriendsSave.h"
#include "Quillmoor/GameSave/SurveySave.h"
#include "SaveTestSupport.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {
namespace {

using Gameplay::IncentivizedInvites::IncentivizedInvitesRewardModel;
using Gameplay::Survey::SurveyRewardModel;
using Gameplay::Survey::SurveyState;
using InviteFriends::ClaimFirstPendingReward;
using Platform::DateTime;
using Platform::DateTimeKind;
using Survey::ClaimSurveyRewardCommand;
using Tarnwick::Common::Option;
using Tests::Apply;
using Tests::ReadSave;
using Tests::SubSaveJson;

// The document must already hold a survey sub-save, because the nullptr fallback would be
// dereferenced. The result is mutable although the document is const: the sub-save sits behind a
// pointer.
SurveySave& SurveyOf(const PlayerSave& save) {
    return *save.SurveySave().GetOrElse(nullptr);
}
InviteFriendsSave& InvitesOf(const PlayerSave& save) {
    return *save.InviteFriendsSave().GetOrElse(nullptr);
}

// A document whose survey holds one pending reward of 50 gems, as the survey controller leaves it.
std::shared_ptr<PlayerSave> SurveyCompleted(const std::string& generalSave) {
    // The outer braces are added here, so callers pass bare member text such as
    // "generalSave":{...}.
    auto save = ReadSave("{" + generalSave + "}");
    Apply(Survey::StartSurveyCommand(), *save);
    Apply(Survey::CompleteSurveyCommand(std::make_shared<SurveyRewardModel>("survey-app", 50)), *save);
    return save;
}

TEST(SurveyCommandsTest, ClaimingAPendingRewardPaysItOnceAndMovesIt) {
    const auto save = SurveyCompleted(R"("generalSave":{"Gems":10})");
    // Claims match a reward by object identity, so the test has to take the object out of the
    // pending list rather than build a similar one.
    const auto reward = Tests::View(*save).SurveySave().GetOrElse(nullptr)->PendingRewards().At(0);
    Apply(ClaimSurveyRewardCommand(reward), *save);
    // 10 gems from the document plus the reward's 50.
    EXPECT_EQ(save->GeneralSave().GetOrElse(nullptr)->Gems(), 60);
    // State stays at 2, the completed value: claiming moves the reward but does not reset the
    // survey.
    EXPECT_EQ(SubSaveJson(*save, "surveySave"),
              R"({"State":2,"PendingRewards":[],"ClaimedRewards":[{"Identifier":"survey-app","Gems":50}]})");
    // This compares pointers, so the claimed list must hold the same object that was pending, not
    // a copy.
    EXPECT_EQ(SurveyOf(*save).ClaimedRewards()[0], reward);

    // The second claim uses a reward that has already left the pending list. Comparing the whole
    // document catches a second payment as well as a duplicate claimed entry.
    const auto claimed = SaveConverter::ToJson(*save);
    Apply(ClaimSurveyRewardCommand(reward), *save);
    EXPECT_EQ(SaveConverter::ToJson(*save), claimed);
}

TEST(SurveyCommandsTest, ARewardEqualInValueButNotPendingPaysNothing) {
    const auto save = SurveyCompleted(R"("generalSave":{"Gems":10})");
    const auto before = SaveConverter::ToJson(*save);
    // Same identifier and gems as the pending reward, but a different object, so nothing may be
    // paid. A null reward is ignored in the same way.
    Apply(ClaimSurveyRewardCommand(std::make_shared<SurveyRewardModel>("survey-app", 50)), *save);
    Apply(ClaimSurveyRewardCommand(nullptr), *save);
    EXPECT_EQ(SaveConverter::ToJson(*save), before);
}

TEST(SurveyCommandsTest, WithoutAGeneralSubSaveTheRewardMovesButNoGemsAreAdded) {
    const auto save = SurveyCompleted("");
    // The move does not depend on the payment: the reward leaves the pending list even though
    // there is nowhere to credit its gems, and a later claim could not pay it.
    Apply(ClaimSurveyRewardCommand(SurveyOf(*save).PendingRewards()[0]), *save);
    EXPECT_FALSE(save->GeneralSave().HasValue());
    EXPECT_EQ(SurveyOf(*save).ClaimedRewards().size(), 1u);
}

TEST(SurveyCommandsTest, WithoutASurveySubSaveClaimingChangesNothing) {
    const auto save = ReadSave(R"({"generalSave":{"Gems":10}})");
    // Unlike completing a survey, which creates the sub-save on an empty document, claiming must
    // not add one.
    Apply(ClaimSurveyRewardCommand(std::make_shared<SurveyRewardModel>("survey-app", 50)), *save);
    EXPECT_EQ(Tests::WrittenWithoutAddedReview(*save), R"({"generalSave":{"Gems":10}})");
}

TEST(SurveyCommandsTest, GemsStopAtTheLimit) {
    // 2147483600 + 50 would be 2147483650, three above the 32-bit maximum, so the sum has to be
    // capped instead of wrapping to a negative balance.
    const auto save = SurveyCompleted(R"("generalSave":{"Gems":2147483600})");
    Apply(ClaimSurveyRewardCommand(SurveyOf(*save).PendingRewards()[0]), *save);
    EXPECT_EQ(save->GeneralSave().GetOrElse(nullptr)->Gems(), std::numeric_limits<int32_t>::max());
}

TEST(SurveyCommandsTest, CompletingTwiceLeavesTwoPendingRewards) {
    PlayerSave save;
    // Completing needs no earlier start and no existing sub-save. Rewards with equal values are
    // not merged, so each completion can be claimed separately.
    Apply(Survey::CompleteSurveyCommand(std::make_shared<SurveyRewardModel>("a", 25)), save);
    Apply(Survey::CompleteSurveyCommand(std::make_shared<SurveyRewardModel>("a", 25)), save);
    EXPECT_EQ(SurveyOf(save).PendingRewards().size(), 2u);
    EXPECT_EQ(SurveyOf(save).State(), SurveyState::Completed);
}

TEST(SurveyCommandsTest, AdvertisementShowingsAreCountedUpToTheLimit) {
    const auto save = ReadSave(R"({"surveySave":{"AdvertisementDisplayCount":2147483646}})");
    // One command object is applied twice: the first run takes 2147483646 to the maximum, the
    // second must leave it there.
    Survey::WatchSurveyAdvertisementCommand watch;
    Apply(watch, *save);
    Apply(watch, *save);
    EXPECT_EQ(SurveyOf(*save).AdvertisementDisplayCount(), std::numeric_limits<int32_t>::max());
}

TEST(InviteCommandsTest, ClaimingWithoutARewardLogsOnceAndChangesNothing) {
    // All four lists are spelled out because they are written even when empty; that lets the
    // output be compared with this same text.
    const auto json =
        R"({"generalSave":{"Energy":10,"MaxEnergy":40},"inviteFriendsSave":{"ClaimedReferralUsers":[],)"
        R"("PendingReferralUsers":[],"PendingRewards":[],"ClaimedRewards":[]}})";
    const auto save = ReadSave(json);
    // Created after the document is read, so that the count covers what the claim itself logs.
    const Tests::SaveLogCapture log;
    Apply(ClaimFirstPendingReward(Option<std::shared_ptr<const IncentivizedInvitesRewardModel>>()), *save);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(Tests::WithoutCallerLine(log.Errors()[0]),
              "Tried to claim reward when there is no pending rewards");
    EXPECT_EQ(Tests::WrittenWithoutAddedReview(*save), json);
}

TEST(InviteCommandsTest, ClaimingWithoutARewardOrInviteSubSaveLogsNothing) {
    PlayerSave save;
    const Tests::SaveLogCapture log;
    // Without an invite sub-save the command ends before the error that the previous test expects,
    // and it does not create the sub-save either.
    Apply(ClaimFirstPendingReward(Option<std::shared_ptr<const IncentivizedInvitesRewardModel>>()), save);
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_EQ(SaveConverter::ToJson(save), "{}");
}

TEST(InviteCommandsTest, ClaimingARewardRaisesEnergyAndItsMaximumAndMovesTheReward) {
    // The document has no invite sub-save; adding the first reward creates it.
    const auto save = ReadSave(R"({"generalSave":{"Energy":10,"MaxEnergy":40}})");
    Apply(
        InviteFriends::AddInviteFriendRewardsCommand(std::make_shared<IncentivizedInvitesRewardModel>(1, 5)),
        *save);
    const auto reward = Tests::View(*save).InviteFriendsSave().GetOrElse(nullptr)->PendingRewards().At(0);
    Apply(ClaimFirstPendingReward(reward), *save);
    const auto& general = *save->GeneralSave().GetOrElse(nullptr);
    // The increment of 5 goes to both values: energy 10 becomes 15 and the maximum 40 becomes 45.
    EXPECT_EQ(general.Energy(), 15);
    EXPECT_EQ(general.MaxEnergy(), 45);
    EXPECT_TRUE(InvitesOf(*save).PendingRewards().empty());
    ASSERT_EQ(InvitesOf(*save).ClaimedRewards().size(), 1u);
    EXPECT_EQ(InvitesOf(*save).ClaimedRewards()[0], reward);
    EXPECT_EQ(SubSaveJson(*save, "inviteFriendsSave"),
              R"({"ClaimedReferralUsers":[],"PendingReferralUsers":[],"PendingRewards":[],)"
              R"("ClaimedRewards":[{"UsersRequiredForReward":1,"MaxEnergyIncrement":5}]})");
}

// A claim pays only for the reward it took off the pending list.
TEST(InviteCommandsTest, ARewardThatIsNotPendingPaysNothing) {
    PlayerSave save;
    Apply(ClaimFirstPendingReward(std::make_shared<const IncentivizedInvitesRewardModel>(2, 10)), save);
    EXPECT_EQ(SaveConverter::ToJson(save), "{}") << "no invite sub-save";

    const auto invited = ReadSave(R"({"generalSave":{"Energy":10,"MaxEnergy":40}})");
    Apply(
        InviteFriends::AddInviteFriendRewardsCommand(std::make_shared<IncentivizedInvitesRewardModel>(1, 5)),
        *invited);
    const auto reward = Tests::View(*invited).InviteFriendsSave().GetOrElse(nullptr)->PendingRewards().At(0);
    Apply(ClaimFirstPendingReward(reward), *invited);
    // Paying again here would give 20 energy and a maximum of 50.
    Apply(ClaimFirstPendingReward(reward), *invited);
    const auto& general = *invited->GeneralSave().GetOrElse(nullptr);
    EXPECT_EQ(general.Energy(), 15) << "claimed twice, paid once";
    EXPECT_EQ(general.MaxEnergy(), 45);
    EXPECT_EQ(InvitesOf(*invited).ClaimedRewards().size(), 1u);
}

// Adding appends without looking for duplicates, so u2 appears twice. An empty option stands for
// no list at all and leaves the pending users as they were.
TEST(InviteCommandsTest, ReferredUsersAreListedAgainAndNoListChangesNothing) {
    PlayerSave save;
    Apply(InviteFriends::AddReferralUsersCommand(std::vector<std::string>{"u1", "u2"}), save);
    Apply(InviteFriends::AddReferralUsersCommand(std::vector<std::string>{"u2"}), save);
    Apply(InviteFriends::AddReferralUsersCommand(Option<std::vector<std::string>>()), save);
    EXPECT_EQ(InvitesOf(save).PendingReferralUsers(), (std::vector<std::string>{"u1", "u2", "u2"}));
}

TEST(InviteCommandsTest, CountingPendingUsersAppendsThemInOrderAndEmptiesThePendingList) {
    const auto save =
        ReadSave(R"({"inviteFriendsSave":{"ClaimedReferralUsers":["a"],"PendingReferralUsers":["b","a"]}})");
    InviteFriends::ClaimPendingReferralUsersCommand claim;
    // The first run puts b and a behind the a already claimed, keeping the repeated user. The
    // second finds nothing pending and must not append them again.
    Apply(claim, *save);
    Apply(claim, *save);
    EXPECT_EQ(InvitesOf(*save).ClaimedReferralUsers(), (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_TRUE(InvitesOf(*save).PendingReferralUsers().empty());
}

TEST(FacebookCommandsTest, AReminderOnADocumentWithoutTheSubSaveCreatesItWithCountOne) {
    PlayerSave save;
    const DateTime shown(637'580'952'000'000'000, DateTimeKind::Utc);
    Apply(Facebook::RecordLogInReminderShownFacebookCommand(shown), save);
    // The time is written as its plain tick number, and the reward flag does not appear while it
    // is unset.
    EXPECT_EQ(SubSaveJson(save, "facebookSave"),
              R"({"logInReminderShownCount":1,"lastShownLogInReminderUtcTime":637580952000000000})");
    // The view is taken before the reward is marked. Seeing the flag through it afterwards shows
    // that the command changes the existing sub-save in place instead of replacing it.
    const auto& view = *Tests::View(save).FacebookSave().GetOrElse(nullptr);
    EXPECT_EQ(view.LastShownLogInReminderUtcTime().GetOrElse(DateTime()), shown);
    Apply(Facebook::MarkLogInRewardClaimedFacebookCommand(), save);
    EXPECT_TRUE(view.HasGivenLogInReward());
}

TEST(FacebookCommandsTest, TheReminderCountStopsAtTheLimit) {
    // The count already stands at the 32-bit maximum, so one more reminder must not wrap it.
    const auto save = ReadSave(R"({"facebookSave":{"logInReminderShownCount":2147483647}})");
    Apply(Facebook::RecordLogInReminderShownFacebookCommand(DateTime(1, DateTimeKind::Utc)), *save);
    EXPECT_EQ(save->FacebookSave().GetOrElse(nullptr)->LogInReminderShownCount(),
              std::numeric_limits<int32_t>::max());
}

TEST(SocialSaveFormTest, UnknownMembersOfRewardsSurviveALoadAndSave) {
    // The members extra and tier have to come back in their places. The claimed invite reward
    // lacks MaxEnergyIncrement, so the exact match also shows that a missing member is not filled
    // in with a default.
    const auto json =
        R"({"surveySave":{"State":1,"PendingRewards":[{"Identifier":"s","Gems":25,"extra":"x"}],"ClaimedRewards":[]},)"
        R"("inviteFriendsSave":{"ClaimedReferralUsers":["u"],"PendingReferralUsers":[],"PendingRewards":[],)"
        R"("ClaimedRewards":[{"UsersRequiredForReward":3,"tier":1}]}})";
    EXPECT_EQ(Tests::WrittenWithoutAddedReview(*ReadSave(json)), json);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
