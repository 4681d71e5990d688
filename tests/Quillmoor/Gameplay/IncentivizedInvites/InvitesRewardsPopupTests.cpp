/*
 * Runs the rewards popup with the real invites controller and aggregates, from the progress bar
 * and its claim button to the tier rows. A test calls Build, then Seed to set the counted users
 * and rewards, then Show. While the popup opens, the bar asks the fake service for new users, and
 * the answer comes back through the signals wired by the base fixture. Texts and buttons are then
 * compared with the counts in the aggregate.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "InviteScreensFixture.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/UI/IncentivizedInvitesProgressionPresenter.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/UI/InviteFriendsWindowPresenter.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/UI/InvitesRewardPresenter.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/UI/InvitesRewardsCollectionPresenter.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/UI/InvitesRewardsPopupPresenter.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI {
namespace {

class InvitesRewardsPopupTest : public Testing::InviteScreensFixture {
protected:
    void Build(std::vector<IncentivizedInvitesRewardSettings> tiers = {{3, 10}, {5, 20}}) {
        // Make comes first: the popup is later shown through the controller that Make gives its
        // container.
        Make(std::move(tiers));
        popup = &InvitesRewardsPopupPresenter::Build(popupParent->GetTransform());
        popup->GetGameObject().SetActive(false);
        // Points into the popup just built, so it is valid only as long as that popup exists; a
        // new Build sets it again.
        view = popup->ProgressionPresenter.Get();
    }
    // Shows the popup and lets its bar ask for new users and settle.
    Platform::Async::Task<> Show(int frames = 150) {
        // The task finishes when the popup closes, so a test can hold it and wait for that.
        auto shown = popups->ShowPopupTask(InvitesRewardsPopupPresenter::PopupName);
        RunFrames(frames);
        return shown;
    }
    // The text has the form "users/required" for the current tier, such as "2/3".
    [[nodiscard]] std::string BarText() const { return view->ProgressBarText->GetText(); }
    [[nodiscard]] bool InfoShown() const { return view->RewardInfoButton->GetGameObject().ActiveSelf(); }
    [[nodiscard]] bool ClaimShown() const { return view->RewardClaimButton->GetGameObject().ActiveSelf(); }
    void Click(const Platform::Ui::Button& button) {
        ClickPath(Platform::Ui::UiPath::Of(button.GetGameObject()));
    }

    InvitesRewardsPopupPresenter* popup = nullptr;
    IncentivizedInvitesProgressionPresenter* view = nullptr;
};

TEST_F(InvitesRewardsPopupTest, TwoOfThreeShowTheCountAndTheInfoButtonOnlyWhereTheTemplateAllowsIt) {
    // Both passes build a new container and popup but share one fake service. Each showing asks
    // for users once, so its update count is 1 after the first pass and 2 after the second.
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "info allowed" : "info not allowed");
        Build();
        Seed(2);
        // Set before showing, because it decides whether the info button appears.
        view->ShouldDisplayInfoButton = allowed;
        auto shown = Show();
        EXPECT_TRUE(view->GetGameObject().ActiveSelf());
        EXPECT_EQ(BarText(), "2/3");
        EXPECT_EQ(InfoShown(), allowed);
        EXPECT_FALSE(ClaimShown());
        // Nothing new: the bar stays as it was set.
        EXPECT_EQ(getSocial->updates, allowed ? 1 : 2);
        Click(*popup->CloseButton);
        RunUntil([&] { return shown.IsCompleted(); });
        // Removed at once so that the next pass does not find two popups of the same name under
        // one parent.
        Platform::Engine::Object::DestroyImmediate(&popup->GetGameObject());
    }
}

TEST_F(InvitesRewardsPopupTest, WithEveryTierClaimedTheBarIsHidden) {
    Build();
    // Both tiers are claimed, so there is no next tier for the bar to show. Only the bar goes; the
    // popup stays open.
    Seed(8, 0, 2);
    auto shown = Show();
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    EXPECT_TRUE(popup->GetGameObject().ActiveSelf());
}

TEST_F(InvitesRewardsPopupTest, UsersReportedWhileItOpensFillTheBarAndOfferTheClaim) {
    Build();
    Seed(0);
    // Four users pass the first tier at 3 but not the second at 5, so one reward becomes pending.
    // The bar stops at "3/3" although four are counted.
    getSocial->toReport = {"a", "b", "c", "d"};
    // Shown without the Show helper, which would run past the moment when the bar still has its
    // old value.
    auto shown = popups->ShowPopupTask(InvitesRewardsPopupPresenter::PopupName);
    RunFrames(2);
    EXPECT_EQ(BarText(), "0/3");
    RunFrames(150);
    EXPECT_EQ(BarText(), "3/3");
    EXPECT_TRUE(ClaimShown());
    EXPECT_FALSE(InfoShown());
    EXPECT_EQ(aggregate->ClaimedReferralUsersCount(), 4);
    EXPECT_EQ(aggregate->PendingRewardsCount(), 1);
}

TEST_F(InvitesRewardsPopupTest, ShowingAndHidingTheBarKeepsOneListenerOnEachButton) {
    Build();
    // Both tiers are pending, so a second claim would have something to take and could not go
    // unnoticed.
    Seed(8, 2);
    auto shown = Show();
    // Each round disables and enables the bar. If enabling added a listener without the old one
    // being removed, the single click below could claim both rewards.
    for (int i = 0; i < 3; ++i) {
        view->GetGameObject().SetActive(false);
        view->GetGameObject().SetActive(true);
    }
    RunFrames(60);
    ASSERT_TRUE(ClaimShown());
    Click(*view->RewardClaimButton);
    RunFrames(2);
    EXPECT_EQ(aggregate->ClaimedRewardsCount(), 1);
    EXPECT_EQ(aggregate->PendingRewardsCount(), 1);
}

TEST_F(InvitesRewardsPopupTest, ClaimingTheLastTierAnnouncesItThenTheBarShrinksAway) {
    Build({{3, 10}});
    // With one tier configured, Seed's first table entry, 3 users for +10, is the one that
    // matches.
    Seed(3, 1);
    auto shown = Show();
    ASSERT_TRUE(ClaimShown());
    Click(*view->RewardClaimButton);
    // The claim is recorded and the button gone within two frames, ahead of the animation that
    // follows.
    RunFrames(2);
    EXPECT_FALSE(ClaimShown());
    EXPECT_EQ(aggregate->ClaimedRewardsCount(), 1);
    RunUntil([&] { return view->CompleteNotification->ActiveSelf(); });
    // The announced amount is the energy of the tier, 10, and not its 3 users.
    EXPECT_EQ(view->CompleteNotificationText->GetParameterValue("AMOUNT"), std::optional<std::string>("10"));
    EXPECT_TRUE(view->GetGameObject().ActiveSelf());
    // The bar is still active during the notification and goes inactive only afterwards.
    RunUntil([&] { return !view->GetGameObject().ActiveSelf(); });
    // The rows stay as they were until the popup is shown again.
    EXPECT_FALSE(popup->RewardsCollectionPresenter->Rows()[0]->Checkmark->ActiveSelf());
}

TEST_F(InvitesRewardsPopupTest, RowsShowEveryTierWithACheckOnTheClaimedOnes) {
    Build();
    // Eight users, the first tier claimed and the second pending, so one row carries a check and
    // the other does not.
    Seed(8, 1, 1);
    auto shown = Show();
    const auto rows = popup->RewardsCollectionPresenter->Rows();
    // Stops the test on a wrong size, since the rows are indexed below.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->RequirementText->GetParameterValue("AMOUNT"), std::optional<std::string>("3"));
    EXPECT_EQ(rows[0]->RewardText->GetParameterValue("AMOUNT"), std::optional<std::string>("10"));
    EXPECT_EQ(rows[1]->RequirementText->GetParameterValue("AMOUNT"), std::optional<std::string>("5"));
    EXPECT_TRUE(rows[0]->Checkmark->ActiveSelf());
    EXPECT_FALSE(rows[1]->Checkmark->ActiveSelf());
    // Full size shows that the row is not left scaled down once the popup has settled.
    EXPECT_EQ(rows[1]->GetTransform().LocalScale().x, 1.0F);
    // The bar shows the second tier, full while it waits to be claimed.
    EXPECT_EQ(BarText(), "5/5");
}

TEST_F(InvitesRewardsPopupTest, OnlyTheInviteButtonOpensTheInviteWindowAndEveryWayCloses) {
    Build();
    // The window has to exist under the same parent, so that the invite button has a real popup to
    // open.
    auto* windowRoot = Platform::Engine::GameObject::Create(InviteFriendsWindowPresenter::PopupName,
                                                            &popupParent->GetTransform());
    InviteFriendsWindowPresenter::Build(*windowRoot);
    windowRoot->SetActive(false);
    struct Case {
        std::string how;
        std::function<void()> act;
        bool windowOpens;
    };
    // "invite" comes last because it leaves the invite window open, and no case closes that window
    // again.
    const std::vector<Case> cases = {
        {"close", [&] { Click(*popup->CloseButton); }, false},
        {"background", [&] { Tap(Platform::Engine::Vector2(40, 40)); }, false},
        {"invite", [&] { Click(*popup->InviteFriendButton); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        auto shown = Show();
        c.act();
        RunUntil([&] { return shown.IsCompleted(); });
        EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
        // Compared once the rewards popup has finished closing, by which time the invite window
        // must already be active.
        EXPECT_EQ(windowRoot->ActiveSelf(), c.windowOpens);
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI
