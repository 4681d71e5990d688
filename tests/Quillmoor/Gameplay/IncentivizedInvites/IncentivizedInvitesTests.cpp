/*
 * Follows invited friends from the referral service's report to the energy reward. A test puts
 * users into the service model and fires the update signal; the controller keeps unknown ids as
 * pending, and claiming those users counts them towards the reward tiers. A second signal leads to
 * the check that unlocks tiers, and claiming an unlocked tier raises the player's energy. Progress
 * lives in the in-memory save, which outlasts a rebuilt container, so a test that needs a clean
 * start replaces the save as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/IEngineLogHandler.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/InviteFriendsSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesAggregate.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesController.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesRewardModelFactory.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesSettingsAggregate.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/Signals.h"
#include "Quillmoor/Social/GetSocial/GetSocialAggregate.h"
#include "Quillmoor/Social/GetSocial/GetSocialModel.h"
#include "Quillmoor/Social/GetSocial/ReferralUsersUpdatedSignal.h"
#include "Support/MemorySaveController.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {
namespace {

using State = IncentivizedInvitesRewardState;

// Puts log messages and exception texts into one list and drops their type, so a test finds an
// entry by its wording alone.
class ErrorRecorder final : public Platform::Engine::IEngineLogHandler {
public:
    void LogFormat(Platform::Engine::LogType, const Platform::Engine::Object*,
                   const std::string& message) override {
        lines.push_back(message);
    }
    void LogException(const std::exception& exception, const Platform::Engine::Object*) override {
        lines.emplace_back(exception.what());
    }
    std::vector<std::string> lines;
};

// The feature as the game context installs it, over a save in memory and a referral service model.
class InvitesTest : public ::testing::Test {
protected:
    // The default tiers: 3 users for 10 energy, then 5 more users for another 20.
    void SetUp() override { Make({{3, 10}, {5, 20}}); }

    // Builds the container and the feature again with the given tiers. The save, the model and the
    // counters are left alone, so a test that calls it a second time carries on from the progress
    // made so far.
    void Make(std::vector<IncentivizedInvitesRewardSettings> tiers) {
        auto settings = std::make_shared<IncentivizedInvitesSettings>();
        settings->UnlockLevel = 8;
        settings->PopupCooldownSeconds = 86400;
        settings->Rewards = std::move(tiers);
        container = Platform::Di::Container::Create();
        container->Install<Platform::Di::SignalBusInstaller>();
        container->Bind<GameSave::IGameSaveController>().FromInstance(save);
        container->Bind<Social::GetSocialModel>().FromInstance(model);
        container->Bind<Social::GetSocialAggregate>().AsSingle();
        // Bound as a ready instance, so the tiers come from the test and no configuration file is
        // involved.
        container->Bind<IncentivizedInvitesSettings>().FromInstance(settings);
        container->Bind<IncentivizedInvitesController>().AsSingle();
        container->Bind<IncentivizedInvitesAggregate>().AsSingle();
        container->Bind<IncentivizedInvitesSettingsAggregate>().AsSingle();
        container->Bind<IncentivizedInvitesRewardModelFactory>().AsSingle();
        container->DeclareSignal<Social::ReferralUsersUpdatedSignal>();
        // The installer's signal rows, minus the settings row read from the configuration.
        InstallSignals();
        // Comes after the last binding and signal row, so the objects created here find everything
        // they depend on.
        container->ResolveRoots();
        bus = container->Resolve<Platform::Di::SignalBus>();
        controller = container->Resolve<IncentivizedInvitesController>();
        aggregate = container->Resolve<IncentivizedInvitesAggregate>();
        // Drops the subscriptions taken on the previous bus before the counters are attached to
        // the new one.
        subscriptions.clear();
        subscriptions.push_back(bus->Subscribe<Signals::IncentivizedInvitesReferralUsersUpdatedSignal>(
            [this] { ++usersUpdated; }));
        subscriptions.push_back(
            bus->Subscribe<Signals::NewIncentivizedInvitesRewardsUnlocked>([this] { ++unlocked; }));
        subscriptions.push_back(bus->Subscribe<Signals::ClaimedReward>([this] { ++claimed; }));
    }
    void InstallSignals();

    // The referral service reports these users.
    void Report(const std::vector<std::string>& ids, const std::vector<bool>& suspicious = {}) {
        std::vector<Platform::Services::Invites::ReferralUser> users;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            Platform::Services::Invites::ReferralUser user;
            user.Id = ids[i];
            user.Event = "app_install";
            // The flags may be shorter than the ids, and users beyond the end count as not
            // suspicious. The size test has to come first to keep the index in range.
            if (i < suspicious.size() && suspicious[i]) {
                user.EventData["$suspicious"] = "true";
            }
            users.push_back(std::move(user));
        }
        // The model is filled before the signal is fired, because the signal carries no users and
        // its handler has to find them in the model.
        model->SetReferralUsers(std::move(users));
        bus->Fire(Social::ReferralUsersUpdatedSignal{});
    }
    // `count` users reported and counted.
    void Count(int count) {
        std::vector<std::string> ids;
        for (int i = 0; i < count; ++i) {
            // Numbers run on over calls, so the users are new each time: Count(2) reports user-0
            // and user-1, and a following Count(1) reports user-2. Repeated ids would not be
            // counted again.
            ids.push_back("user-" + std::to_string(countedSoFar++));
        }
        Report(ids);
        controller->ClaimPendingReferralUsers();
    }
    // Reduces the unlocked, unclaimed tiers to pairs of required users and energy, so a test can
    // compare content and order in one step.
    [[nodiscard]] std::vector<std::pair<int, int>> Pending() const {
        std::vector<std::pair<int, int>> rewards;
        for (const auto& reward : aggregate->PendingRewards()) {
            rewards.emplace_back(reward->UsersRequiredForReward, reward->MaxEnergyIncrement);
        }
        return rewards;
    }
    // One state per configured tier in tier order, including tiers not yet reached.
    [[nodiscard]] std::vector<State> States() const {
        std::vector<State> states;
        for (const auto& view : aggregate->GetAllRewards()) {
            states.push_back(view.RewardState);
        }
        return states;
    }

    // Created once per test and handed to each container that Make builds, which is how progress
    // survives a rebuild.
    std::shared_ptr<Testing::MemorySaveController> save = std::make_shared<Testing::MemorySaveController>();
    std::shared_ptr<Social::GetSocialModel> model = std::make_shared<Social::GetSocialModel>();
    std::shared_ptr<Platform::Di::Container> container;
    std::shared_ptr<Platform::Di::SignalBus> bus;
    std::shared_ptr<IncentivizedInvitesController> controller;
    std::shared_ptr<IncentivizedInvitesAggregate> aggregate;
    std::vector<Platform::Subscription> subscriptions;
    int usersUpdated = 0;
    int unlocked = 0;
    int claimed = 0;
    // Number of the next generated user id. It may go back to 0 only together with a new save,
    // since an old save already knows the low ids.
    int countedSoFar = 0;
};

// Declares the feature's signals and ties two of them to the controller.
// ReferralUsersUpdatedSignal is not declared here, so Make has to do that before calling this
// method.
void InvitesTest::InstallSignals() {
    container->DeclareSignal<Signals::IncentivizedInvitesReferralUsersUpdatedSignal>();
    container->DeclareSignal<Signals::ClaimedPendingReferralUsers>();
    container->DeclareSignal<Signals::NewIncentivizedInvitesRewardsUnlocked>();
    container->DeclareSignal<Signals::ClaimedReward>();
    // FromResolve takes the controller from the container, where it is a single instance, so the
    // handler works on the same object the tests hold.
    container->BindSignal<Social::ReferralUsersUpdatedSignal>()
        .ToMethod<IncentivizedInvitesController>(
            [](IncentivizedInvitesController& c, const Social::ReferralUsersUpdatedSignal&) {
                c.HandleReferralUsersUpdated();
            })
        .FromResolve();
    // Links the two halves of the feature: once pending users have been claimed, the controller
    // checks whether they complete a tier.
    container->BindSignal<Signals::ClaimedPendingReferralUsers>()
        .ToMethod<IncentivizedInvitesController>(
            [](IncentivizedInvitesController& c, const Signals::ClaimedPendingReferralUsers&) {
                c.CheckForNewRewards();
            })
        .FromResolve();
}

// Two users fall short of the first tier's 3. One more completes it, although it arrives in a
// separate report, so counted users add up between claims.
TEST_F(InvitesTest, CountedUsersUnlockTiersInOrder) {
    Count(2);
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(unlocked, 0);
    Count(1);
    EXPECT_EQ(Pending(), (std::vector<std::pair<int, int>>{{3, 10}}));
    EXPECT_EQ(unlocked, 1);
}

// The tiers need 3 + 5 = 8 users in total, so both unlock in a single check and one signal covers
// them. Eight further users find no tier left and raise no signal.
TEST_F(InvitesTest, EightUsersAtOnceUnlockBothTiersWithOneSignal) {
    Count(8);
    EXPECT_EQ(Pending(), (std::vector<std::pair<int, int>>{{3, 10}, {5, 20}}));
    EXPECT_EQ(unlocked, 1);
    EXPECT_TRUE(aggregate->HasUnlockedAllRewards());
    Count(8);
    EXPECT_EQ(Pending().size(), 2u);
    EXPECT_EQ(unlocked, 1);
}

TEST_F(InvitesTest, TiersAreIncrementalAndAZeroTierUnlocksWithTheOneBeforeIt) {
    Make({{1, 5}, {2, 5}, {0, 5}, {3, 5}});
    Count(5);
    // 1 + 2 + 0 consumed, two left toward the fourth.
    EXPECT_EQ(Pending().size(), 3u);
    EXPECT_EQ(aggregate->TotalConsumedReferralUsers(), 3);
    // The sixth user joins the two left over and makes the 3 that the fourth tier needs.
    Count(1);
    EXPECT_EQ(Pending().size(), 4u);
}

// An id repeated within a report becomes pending once, and the later reports show which ids are
// ignored altogether.
TEST_F(InvitesTest, OnlyNewIdsArePendingAndEachOnce) {
    Report({"a", "a", "b"});
    EXPECT_EQ(aggregate->PendingReferralUsers(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(usersUpdated, 1);
    const int commands = save->commands;
    Report({"a", "b"});
    // An unchanged command count means that a report without new users does not touch the save.
    EXPECT_EQ(save->commands, commands);
    EXPECT_EQ(usersUpdated, 1);
    controller->ClaimPendingReferralUsers();
    // "b" has been claimed already and the empty id is never accepted, so nothing becomes pending
    // and no signal follows.
    Report({"b", ""});
    EXPECT_EQ(usersUpdated, 1);
    EXPECT_EQ(aggregate->ClaimedReferralUsers(), (std::vector<std::string>{"a", "b"}));
    // Suspicious installs count like any other.
    Report({"c"}, {true});
    EXPECT_EQ(aggregate->PendingReferralUsers(), (std::vector<std::string>{"c"}));
}

TEST_F(InvitesTest, ViewStatesFollowUsersAndClaims) {
    struct Case {
        int users;
        int claims;
        std::vector<State> states;
    };
    // A tier shows its progress only when the one before it has been claimed. With 8 users and no
    // claim both tiers are unlocked, yet the second still reads Inactive; one claim turns it
    // Pending. With 4 users and one claim it is Active, as 1 of its 5 users is there.
    const std::vector<Case> cases = {
        {0, 0, {State::Active, State::Inactive}}, {4, 0, {State::Pending, State::Inactive}},
        {4, 1, {State::Claimed, State::Active}},  {8, 0, {State::Pending, State::Inactive}},
        {8, 1, {State::Claimed, State::Pending}}, {8, 2, {State::Claimed, State::Claimed}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.users) + " users, " + std::to_string(c.claims) + " claims");
        // Each case needs an empty save before Make, or the users and claims of the previous case
        // would carry over. The id counter can then start again as well.
        save->save = std::make_shared<GameSave::PlayerSave>();
        countedSoFar = 0;
        Make({{3, 10}, {5, 20}});
        Count(c.users);
        for (int i = 0; i < c.claims; ++i) {
            controller->ClaimFirstPendingReward();
        }
        EXPECT_EQ(States(), c.states);
    }
}

// The single tier is worth 5, added to both values: energy goes from 20 to 25 and its maximum from
// 40 to 45. With that tier unlocked there is no current reward left, so the option is empty.
TEST_F(InvitesTest, AClaimRaisesEnergyAndItsMaximumAlike) {
    auto general = std::make_shared<GameSave::GeneralSave>();
    general->SetEnergy(20);
    general->SetMaxEnergy(40);
    save->Document().SetGeneralSave(general);
    Make({{3, 5}});
    Count(3);
    controller->ClaimFirstPendingReward();
    EXPECT_EQ(save->General().Energy(), 25);
    EXPECT_EQ(save->General().MaxEnergy(), 45);
    EXPECT_EQ(claimed, 1);
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(aggregate->ClaimedRewardsCount(), 1);
    EXPECT_FALSE(aggregate->GetCurrentRewardSettings().HasValue());
}

TEST_F(InvitesTest, ClaimingWithNothingPendingChangesNothingAndSaysSo) {
    const auto recorder = std::make_shared<ErrorRecorder>();
    const auto previous = Platform::Engine::Debug::GetLogHandler();
    Platform::Engine::Debug::SetLogHandler(recorder);
    // One user short of the first tier, so the claim below finds nothing.
    Count(2);
    // Taken after counting, which may itself write to the save; the comparison is then about the
    // claim alone.
    const int commands = save->commands;
    controller->ClaimFirstPendingReward();
    // Restored before the checks, so the recorder no longer receives messages once the claim is
    // done.
    Platform::Engine::Debug::SetLogHandler(previous);
    EXPECT_EQ(save->commands, commands);
    EXPECT_EQ(claimed, 0);
    int errors = 0;
    for (const auto& line : recorder->lines) {
        // Adds 1 for a line holding the message and 0 otherwise, so other log output does not
        // disturb the count.
        errors += line.find("Tried to claim reward when there is no pending rewards") != std::string::npos;
    }
    EXPECT_EQ(errors, 1);
}

// A save without an invite section reads as no users and no rewards, and the first tier, with its
// 3 users, is the current one.
TEST_F(InvitesTest, WithoutAnInviteSaveEverythingReadsEmpty) {
    EXPECT_TRUE(aggregate->ReferralUsers().empty());
    EXPECT_FALSE(aggregate->HasPendingReferralUsers());
    EXPECT_FALSE(aggregate->HasPendingRewards());
    EXPECT_EQ(aggregate->UsersClaimedTowardsNewRewards(), 0);
    ASSERT_TRUE(aggregate->GetCurrentRewardSettings().HasValue());
    EXPECT_EQ(aggregate->GetCurrentRewardSettings().GetOrElse({}).UsersRequiredForReward, 3);
    // With no tiers at all, everything counts as unlocked from the start, and counting users must
    // still work and unlock nothing.
    Make({});
    EXPECT_TRUE(aggregate->HasUnlockedAllRewards());
    Count(4);
    EXPECT_TRUE(Pending().empty());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites
