/*
 * Opens the team information popup on its own and checks what it draws, which buttons can be
 * pressed and which result it ends with. Open builds a handle from a team, the fake teams
 * controller and the player's level, and keeps the handle and the popup for the test. Input then
 * goes in through buttons, taps, the back key or a team update, and the answer comes back through
 * the handle. The update tests depend on how the player stood to the team when the popup opened.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Teams/UI/TeamsAvailableActionSceneObjectGroup.h"
#include "Quillmoor/Teams/UI/TeamsInformationUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsScreensTestSupport.h"

namespace Tarnwick::Quillmoor::Teams::Testing {
namespace {

using ResultEnum = TeamsInformationUIResultState;

class TeamsInformationPopupTest : public TeamsScreensFixture {
protected:
    // Each call replaces both the handle and the popup pointer, so a test that opens several
    // popups must end one before it opens the next. Otherwise the lookup by type could return the
    // earlier one.
    TeamsInformationUIRoot& Open(TeamPtr team, int32_t level = 12) {
        handle = std::make_shared<TeamsInformationUIHandle>(std::move(team), teams, level);
        Show<TeamsInformationUIRoot>(handle);
        popup = Platform::Engine::Object::FindObjectOfType<TeamsInformationUIRoot>();
        return *popup;
    }
    ResultEnum Result() {
        // Returns only after the popup has been ended, so the press, tap or update must come
        // before this call.
        RunUntil([&] { return handle->OnResult().IsCompleted(); });
        return handle->OnResult().Result().ResultState();
    }
    // Ends a popup without any answer from the player. A cancelled source stays cancelled, so a
    // new one is put in place for the next popup.
    void Close() {
        cts.Cancel();
        RunFrames(10);
        cts = Platform::Async::CancellationTokenSource();
    }

    std::shared_ptr<TeamsInformationUIHandle> handle;
    TeamsInformationUIRoot* popup = nullptr;
};

TEST_F(TeamsInformationPopupTest, ShowsTheTeam) {
    // The team asks for level 15 and the player has 12, yet the Request group is shown: a closed
    // team and no membership decide the group, while the level only affects whether the button can
    // be pressed.
    Open(SearchTeam("G1", "Foxes", false, 15, 4, TeamsMembershipStatus::None, {chatty}));
    EXPECT_EQ(popup->TeamName->GetText(), "Foxes");
    EXPECT_EQ(popup->TeamId->GetText(), "#CG1");
    EXPECT_EQ(popup->TeamLevel->GetText(), "15");
    EXPECT_EQ(popup->ButtonsActivationGroup->Shown(), TeamsAvailableActionStatus::Request);
    EXPECT_FALSE(popup->EditButton->GetGameObject().ActiveSelf());
}

TEST_F(TeamsInformationPopupTest, JoinAndRequestNeedTheLevelAndAFreePlace) {
    // The rows sit on the limits. With the default level 12, a minimum of 12 passes and 13 does
    // not; 29 members leave a place, while 30 make the team full.
    const struct {
        const char* name;
        bool isOpen;
        int32_t minLevel;
        int32_t members;
        TeamsMembershipStatus status;
        bool pressable;
    } cases[] = {
        {"open, level reached", true, 12, 29, TeamsMembershipStatus::None, true},
        {"open, below the level", true, 13, 1, TeamsMembershipStatus::None, false},
        {"open, full", true, 1, 30, TeamsMembershipStatus::None, false},
        {"closed, below the level", false, 13, 1, TeamsMembershipStatus::None, false},
        {"closed, full", false, 1, 30, TeamsMembershipStatus::None, false},
    };
    for (const auto& team : cases) {
        SCOPED_TRACE(team.name);
        Open(SearchTeam("G1", "Foxes", team.isOpen, team.minLevel, team.members, team.status));
        auto& button = team.isOpen ? popup->JoinButton : popup->RequestJoinButton;
        // The button has to stay visible even when it cannot be pressed, so visibility and
        // usability are checked apart.
        EXPECT_TRUE(button->GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(button->Interactable(), team.pressable);
        Close();
    }
}

TEST_F(TeamsInformationPopupTest, LeaveAndCancelStayUsableWhateverTheLevel) {
    const struct {
        TeamsMembershipStatus status;
        ResultEnum result;
    } cases[] = {
        {TeamsMembershipStatus::Member, ResultEnum::LeaveTeam},
        {TeamsMembershipStatus::Leader, ResultEnum::LeaveTeam},
        {TeamsMembershipStatus::Candidate, ResultEnum::RequestCancelled},
    };
    for (const auto& team : cases) {
        // Level 40 against the player's 12 and a full team of 30 would both block joining, which
        // shows that neither limit touches leaving or cancelling.
        Open(SearchTeam("G1", "Foxes", false, 40, 30, team.status), 12);
        auto& button = team.status == TeamsMembershipStatus::Candidate ? popup->CancelRequestButton
                                                                       : popup->LeaveTeamButton;
        ASSERT_TRUE(button->Interactable());
        button->Press();
        EXPECT_EQ(Result(), team.result);
        // Lets the answered popup go before the next row opens its own.
        RunFrames(10);
    }
}

TEST_F(TeamsInformationPopupTest, CloseBackgroundAndBackAnswerClosed) {
    for (int way = 0; way < 3; ++way) {
        Open(SearchTeam("G1", "Foxes"));
        if (way == 0) {
            popup->CloseButton->Press();
        } else if (way == 1) {
            // Beside the panel.
            Tap(Platform::Engine::Vector2(20, 20));
        } else {
            // The back key is raised through its event, so the popup must be subscribed to it
            // while open.
            backKey->pressed.Invoke();
        }
        EXPECT_EQ(Result(), ResultEnum::Closed) << way;
        RunFrames(10);
    }
}

TEST_F(TeamsInformationPopupTest, RedrawsOnlyForItsOwnTeam) {
    Open(SearchTeam("G1", "Foxes", true, 1, 3));
    auto other = SearchTeam("G2", "Owls", true, 1, 5, TeamsMembershipStatus::Member);
    // The update concerns G2 while the popup shows G1, a team the player was never in. Name,
    // button group and the popup itself must stay as they were.
    teams->stateUpdated.Invoke(ITeamsController::TeamOption(other), TeamsMembershipStatus::Member);
    RunFrames(2);
    EXPECT_EQ(popup->TeamName->GetText(), "Foxes");
    EXPECT_EQ(popup->ButtonsActivationGroup->Shown(), TeamsAvailableActionStatus::Join);
    EXPECT_TRUE(popup->IsOpen());
    // No team at all: not the player's team anyway, so it stays.
    teams->stateUpdated.Invoke({}, TeamsMembershipStatus::None);
    RunFrames(2);
    EXPECT_TRUE(popup->IsOpen());
    // A separately built team with the same id G1 but 4 members and a new status. The popup has to
    // recognise it as its own and change from Join to Leave.
    auto joined = SearchTeam("G1", "Foxes", true, 1, 4, TeamsMembershipStatus::Member);
    teams->stateUpdated.Invoke(ITeamsController::TeamOption(joined), TeamsMembershipStatus::Member);
    RunFrames(2);
    EXPECT_EQ(popup->ButtonsActivationGroup->Shown(), TeamsAvailableActionStatus::Leave);
}

TEST_F(TeamsInformationPopupTest, ClosesWhenThePlayerIsNoLongerInTheTeamItShowed) {
    // The Member status at opening is what differs from the test above: there the same G2 update
    // left the popup open, here it means that the player has left the team shown.
    Open(SearchTeam("G1", "Foxes", true, 1, 3, TeamsMembershipStatus::Member));
    auto other = SearchTeam("G2", "Owls", true, 1, 5, TeamsMembershipStatus::Member);
    teams->stateUpdated.Invoke(ITeamsController::TeamOption(other), TeamsMembershipStatus::Member);
    EXPECT_EQ(Result(), ResultEnum::Closed);
    // The popup must close without first drawing the other team, so the old name is still there.
    EXPECT_EQ(popup->TeamName->GetText(), "Foxes");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Testing
