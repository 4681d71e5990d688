/*
 * Checks the TeamsFlowController from the Standins folder with real screens and a fake team state:
 * which screen it opens, when it opens another, and when its task ends. Each test calls
 * ShowTeamsUI, waits for an open and idle screen, and then closes it or changes the player's
 * membership. Someone outside a team gets search and create; a member or leader gets management
 * once the feed has been fetched. A membership change makes the flow ask for the team again and
 * choose anew, and the labels of the taken blocks count those rounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Reactive/ReactiveProperty.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Teams/Standins/TeamsFlowController.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineController.h"
#include "Quillmoor/Teams/UI/TeamPresenter.h"
#include "Quillmoor/Teams/UI/TeamsInformationUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsManagementUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsMemberListContentPresenter.h"
#include "Quillmoor/Teams/UI/TeamsScreensTestSupport.h"
#include "Quillmoor/Teams/UI/TeamsSearchAndCreateUIRoot.h"
#include "Support/UnusedOnlinePlayController.h"

namespace Tarnwick::Quillmoor::Teams::Testing {
namespace {

// The player's game-server id, or none.
class PlayerId final : public Quillmoor::Testing::UnusedOnlinePlayController {
public:
    // The field is read on each call, so clearing it after SetUp still affects the flow.
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetPlayerUserID() const override { return id; }
    Tarnwick::Common::Option<std::string> id = std::string("U1");
};

// Counts the feed's fetches.
class CountedFeed final : public Timeline::ITeamsTimelineController {
public:
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<MessageList>& Messages()
        const override {
        return messages_;
    }
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<bool>& HasUserUnseenMessages()
        const override {
        return unseen_;
    }
    [[nodiscard]] Platform::Async::Task<MessageList> UpdateTimelineMessages(
        Platform::Async::CancellationToken) override {
        // The answer is an empty list that is ready at once, so the fetch never holds up the flow
        // and only the count matters.
        ++fetches;
        return Platform::Async::Task<MessageList>::FromResult({});
    }
    void NotifyTimelineMessagesSeen() override {}

    int fetches = 0;

private:
    Platform::Reactive::ReactiveProperty<MessageList> messages_;
    Platform::Reactive::ReactiveProperty<bool> unseen_;
};

class TeamsFlowStandinTest : public TeamsScreensFixture {
protected:
    void SetUp() override {
        TeamsScreensFixture::SetUp();
        // One teams object fills three parameters, so whatever a test sets on it or sends through
        // it is seen by the flow in all three roles. The null arguments are collaborators these
        // tests run without.
        flow = std::make_shared<TeamsFlowController>(teams, teams, teams, rules, nullptr, controller, blocks,
                                                     feed, nullptr, nullptr, nullptr, nullptr, online,
                                                     *container);
        // Lists the player under the id that PlayerId gives by default.
        teams->members = {Member("U1", TeamMemberState::SuperAdmin)};
    }
    template <class TRoot = TeamsSearchAndCreateUIRoot>
    [[nodiscard]] static TRoot* OpenScreen() {
        // A screen counts only when it is open and its entry has finished. Until then the result
        // is null, which makes the function usable as a wait condition and keeps the tests from
        // pressing buttons too early.
        for (auto* root : Platform::Engine::Object::FindObjectsOfType<TRoot>()) {
            if (root->IsOpen() && root->UIHandle()->OnEnterIdle().IsCompleted()) {
                return root;
            }
        }
        return nullptr;
    }
    [[nodiscard]] static TeamsManagementUIRoot* Management() { return OpenScreen<TeamsManagementUIRoot>(); }

    // The current team is asked for under the "ShowTeamsUI" block each time.
    [[nodiscard]] int Refreshes() const {
        // Labels pile up for the whole test and are never reset here, so tests with several rounds
        // compare running totals.
        const auto& labels = blocks->TakenLabels();
        return static_cast<int>(std::count_if(labels.begin(), labels.end(), [](const std::string& label) {
            return label.ends_with("): ShowTeamsUI");
        }));
    }

    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    std::shared_ptr<PlayerId> online = std::make_shared<PlayerId>();
    std::shared_ptr<CountedFeed> feed = std::make_shared<CountedFeed>();
    std::shared_ptr<TeamsFlowController> flow;
};

// A pending request must be treated like having no team, although the fake then does return a
// team.
TEST_F(TeamsFlowStandinTest, OutsideATeamOrWithARequestTheSearchAndCreateScreenShows) {
    for (const bool candidate : {false, true}) {
        teams->current = candidate ? ITeamsController::TeamOption(SearchTeam(
                                         "G1", "Foxes", false, 1, 1, TeamsMembershipStatus::Candidate))
                                   : ITeamsController::TeamOption();
        auto shown = flow->ShowTeamsUI(false, cts.Token());
        RunUntil([] { return OpenScreen() != nullptr; });
        ASSERT_NE(OpenScreen(), nullptr);
        OpenScreen()->CloseButton->Press();
        RunUntil([&] { return shown.IsCompleted(); });
        EXPECT_TRUE(shown.IsCompletedSuccessfully());
        // The total grows by one per round: 1 after the round without a team, 2 after the
        // candidate's.
        EXPECT_EQ(Refreshes(), candidate ? 2 : 1);
        // Lets the closed screen leave the scene before the next round opens another of the same
        // type.
        RunFrames(10);
    }
    EXPECT_EQ(feed->fetches, 0) << "the feed is fetched for the team's own screen only";
}

TEST_F(TeamsFlowStandinTest, AMemberOrLeaderGetsTheManagementScreenUntilClosed) {
    // Both roles must lead to the same screen; the role changes only the status in the fetched
    // team.
    for (const auto status : {TeamsMembershipStatus::Member, TeamsMembershipStatus::Leader}) {
        teams->current = ITeamsController::TeamOption(SearchTeam("G1", "Foxes", true, 1, 2, status));
        auto shown = flow->ShowTeamsUI(false, cts.Token());
        RunUntil([] { return Management() != nullptr; });
        ASSERT_NE(Management(), nullptr);
        EXPECT_EQ(Management()->UIHandle()->OwnPlayerID(), "U1");
        // The handle must provide the flag even though no tutorial runs here, because it is read
        // without a null check; its value then has to be false.
        EXPECT_FALSE(Management()->UIHandle()->IsManagementTutorialActive()->Value());
        EXPECT_EQ(Management()->TeamsMemberListContentPresenter->TeamPresenter->TeamName->GetText(), "Foxes");
        Management()->CloseButton->Press();
        RunUntil([&] { return shown.IsCompleted(); });
        EXPECT_TRUE(shown.IsCompletedSuccessfully());
        RunFrames(10);
    }
    EXPECT_EQ(Refreshes(), 2);
    // Two rounds with one management screen each give two fetches.
    EXPECT_EQ(feed->fetches, 2) << "the feed is fetched before every management screen";
}

TEST_F(TeamsFlowStandinTest, WithoutAPlayerIdTheManagementScreenIsNotShown) {
    // Membership alone would open the management screen; the absent id is the one thing that stops
    // it.
    online->id = Tarnwick::Common::Option<std::string>();
    teams->current =
        ITeamsController::TeamOption(SearchTeam("G1", "Foxes", true, 1, 2, TeamsMembershipStatus::Member));
    auto shown = flow->ShowTeamsUI(false, cts.Token());
    RunFrames(5);
    // The caller sees a normal end, while the reason appears once in the log as an exception.
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_EQ(Management(), nullptr);
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception,
                           "Unable to show teams management UI: No valid player User ID."),
              1);
}

TEST_F(TeamsFlowStandinTest, LeavingFromTheHeadersPopupShowsSearchAndCreate) {
    teams->current =
        ITeamsController::TeamOption(SearchTeam("G1", "Foxes", true, 1, 2, TeamsMembershipStatus::Member));
    auto shown = flow->ShowTeamsUI(false, cts.Token());
    RunUntil([] { return Management() != nullptr; });
    // Taken while the screen is open, since its result is needed after it has closed.
    auto handle = Management()->UIHandle();
    // The information popup opens on top of the management screen, and leaving there has to
    // complete the screen below it as well.
    TapWhenShown("TeamsManagementUIRoot(Clone)/Content/Pages/MembersPage/Header/InfoButton");
    RunUntil([] { return OpenScreen<TeamsInformationUIRoot>() != nullptr; });
    ClickPath("TeamsInformationUIRoot(Clone)/Content/LeaveTeamButton");
    RunUntil([&] { return handle->OnCompleteWithResult().IsCompleted(); });
    // This result, and not a plain close, is what sends the flow back to fetch the team and choose
    // a screen again.
    EXPECT_EQ(handle->OnCompleteWithResult().Result().Completion(),
              TeamsManagementUIResult::CompletionType::TeamStateChanged);
    RunUntil([] { return OpenScreen() != nullptr; });
    EXPECT_NE(OpenScreen(), nullptr);
    // One refresh led to the management screen and the second to search and create, both within a
    // single ShowTeamsUI call.
    EXPECT_EQ(Refreshes(), 2);
    OpenScreen()->CloseButton->Press();
    RunUntil([&] { return shown.IsCompleted(); });
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
}
TEST_F(TeamsFlowStandinTest, BecomingAMemberShowsTheTeamsAgain) {
    auto shown = flow->ShowTeamsUI(false, cts.Token());
    RunUntil([] { return OpenScreen() != nullptr; });
    auto team = SearchTeam("G1", "Foxes", true, 1, 2, TeamsMembershipStatus::Member);
    // Set before the update is sent: the flow does not just use the team in the event but asks
    // again, and must then find the player as a member.
    teams->current = ITeamsController::TeamOption(team);
    teams->stateUpdated.Invoke(teams->current, TeamsMembershipStatus::Member);
    // The flow asked again and shows the member the team.
    RunUntil([] { return Management() != nullptr; });
    EXPECT_EQ(Refreshes(), 2);
    EXPECT_NE(Management(), nullptr);
    Management()->CloseButton->Press();
    // The task from the first call is still the one to wait for; closing the second screen ends
    // it.
    RunUntil([&] { return shown.IsCompleted(); });
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Testing
