/*
 * Runs the teams flow against real screens and recording fakes, and checks which screen a player
 * gets and in what order the steps happen. A test sets the fake team state, calls ShowTeamsUI,
 * runs frames until a screen is open and idle, and then ends it through a button or a team update.
 * One pass goes from the open event to the intro tutorial, the block with the team fetch, and then
 * either search and create or, after the wave and the feed, management. A change of team state
 * starts another pass inside the same task, so the counters tell how many passes ran.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/Object.h"
#include "Platform/Reactive/ReactiveProperty.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/Teams/ITeamsAnalyticsEvent.h"
#include "Quillmoor/Teams/ITeamsTutorialsController.h"
#include "Quillmoor/Teams/TeamsAnalyticsController.h"
#include "Quillmoor/Teams/TeamsAnalyticsParameters.h"
#include "Quillmoor/Teams/TeamsFlowController.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineController.h"
#include "Quillmoor/Teams/UI/TeamPresenter.h"
#include "Quillmoor/Teams/UI/TeamsInformationUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsManagementUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsMemberListContentPresenter.h"
#include "Quillmoor/Teams/UI/TeamsScreensTestSupport.h"
#include "Quillmoor/Teams/UI/TeamsSearchAndCreateUIRoot.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/TransactionEventFactory.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIRoot.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUITemplate.h"
#include "Support/FakeTeamsEnergyWaveController.h"
#include "Support/RecordingAnalytics.h"
#include "Support/RecordingGoogleAnalyticsController.h"
#include "Support/UnusedOnlinePlayController.h"

namespace Tarnwick::Quillmoor::Teams::Testing {
namespace {

// The player's game-server id, or none.
class PlayerId final : public Quillmoor::Testing::UnusedOnlinePlayController {
public:
    // Read from the public field at call time, so a test can take the id away after the flow has
    // been built.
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
        // Counts the call and answers at once with an empty list, so the flow does not wait here
        // and a test can compare the exact number of fetches.
        ++fetches;
        return Platform::Async::Task<MessageList>::FromResult({});
    }
    void NotifyTimelineMessagesSeen() override {}

    int fetches = 0;

private:
    Platform::Reactive::ReactiveProperty<MessageList> messages_;
    Platform::Reactive::ReactiveProperty<bool> unseen_;
};

// Each tutorial asked for, with whether its screen was idle by then ("search idle", "management leader
// idle", "intro"); the intro can be held open; the management tutorial's flag is kept.
class RecordingTutorials final : public ITeamsTutorialsController {
public:
    Platform::Async::Task<> TryShowTeamsTeaserTutorial(Platform::Async::CancellationToken) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    Platform::Async::Task<> TryShowTeamsLaunchTutorial(Platform::Async::CancellationToken) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    Platform::Async::Task<> TryShowTeamsIntroTutorial(Platform::Async::CancellationToken) override {
        asked.emplace_back("intro");
        // Without the hold the intro is over at once; with it the flow stays parked on this task
        // until the test completes the source.
        if (!holdIntro) {
            return Platform::Async::Task<>::CompletedTask();
        }
        // A new source replaces the old one on each held call, so a test must let the flow ask for
        // the intro before it completes the source. Completing it earlier would finish a source
        // that nobody waits for.
        intro = Platform::Async::TaskCompletionSource<>();
        return intro.GetTask();
    }
    Platform::Async::Task<> TryShowTeamsSearchTutorial(std::shared_ptr<TeamsSearchAndCreateUIHandle> handle,
                                                       Platform::Async::CancellationToken) override {
        // The state is sampled at the moment of the call: a request that comes too early is stored
        // as "search" and fails the comparison with "search idle".
        asked.push_back(std::string("search") + (handle->OnEnterIdle().IsCompleted() ? " idle" : ""));
        return Platform::Async::Task<>::CompletedTask();
    }
    Platform::Async::Task<> TryShowTeamsCreateTutorial(Platform::Async::CancellationToken) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    Platform::Async::Task<> TryShowTeamsManagementTutorial(
        bool isLeader, std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> flag,
        Platform::Async::CancellationToken) override {
        // This call gets no screen handle, unlike the search tutorial, so the screen is looked up
        // by type. If none is found the entry just lacks " idle", which fails the test's
        // comparison without a crash.
        const auto* screen = Platform::Engine::Object::FindObjectOfType<TeamsManagementUIRoot>();
        const bool idle = screen != nullptr && screen->UIHandle()->OnEnterIdle().IsCompleted();
        asked.push_back(std::string("management ") + (isLeader ? "leader" : "member") +
                        (idle ? " idle" : ""));
        // Kept beyond the call, so that a test can change the flag later and see whether the
        // screen follows.
        managementFlag = std::move(flag);
        return Platform::Async::Task<>::CompletedTask();
    }

    std::vector<std::string> asked;
    bool holdIntro = false;
    Platform::Async::TaskCompletionSource<> intro;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> managementFlag;
};

class IgnoredTransactions final : public Transaction::ITransactionController {
public:
    void ConfirmTransaction(std::shared_ptr<const Transaction::ITransactionEvent>) override {}
};

class TeamsFlowTest : public TeamsScreensFixture {
protected:
    void SetUp() override {
        TeamsScreensFixture::SetUp();
        General::UI::ConnectionFailureUITemplate::Register();
        // The fakes go in by shared pointer and the test keeps its own, so changes made to them
        // after this line still reach the flow.
        flow = std::make_shared<TeamsFlowController>(teams, tutorials, nullptr, nullptr, controller, blocks,
                                                     feed, wave, rules, online, nullptr, analytics, nullptr,
                                                     *container);
        // The id equals the default one in PlayerId, which makes the player a member of the fake
        // team's list.
        teams->members = {Member("U1", TeamMemberState::SuperAdmin)};
    }
    template <class TRoot = TeamsSearchAndCreateUIRoot>
    [[nodiscard]] static TRoot* OpenScreen() {
        // Goes through all roots of the type and skips those that are closed or still animating
        // in. The result stays null until a screen is ready for input, which lets the tests use it
        // directly as a wait condition.
        for (auto* root : Platform::Engine::Object::FindObjectsOfType<TRoot>()) {
            if (root->IsOpen() && root->UIHandle()->OnEnterIdle().IsCompleted()) {
                return root;
            }
        }
        return nullptr;
    }
    [[nodiscard]] static TeamsManagementUIRoot* Management() { return OpenScreen<TeamsManagementUIRoot>(); }
    // The "teams_open_ui" events sent.
    [[nodiscard]] int Opens() const {
        int opens = 0;
        for (const auto& event : recorded->EventsOf<ITeamsAnalyticsEvent>()) {
            // Other team events may be recorded too, so the name decides: an event adds 1 only if
            // it is "teams_open_ui".
            opens += TeamsAnalyticsParameters::Of(*event).EventName == "teams_open_ui" ? 1 : 0;
        }
        return opens;
    }
    // The passes' "ShowTeamsUI" blocks taken.
    [[nodiscard]] int Blocks() const {
        const auto& labels = blocks->TakenLabels();
        return static_cast<int>(std::count_if(labels.begin(), labels.end(), [](const std::string& label) {
            // Only the end of the label is compared, so the part before the bracket may differ
            // from pass to pass without changing the count.
            return label.ends_with("): ShowTeamsUI");
        }));
    }
    void AnswerConnectionFailure() {
        // Waits for a failure screen that has a handle, is idle and has not been answered yet.
        // Without the last condition a screen that is already on its way out could match, and the
        // click would go to the wrong one.
        RunUntil([] {
            const auto* failure =
                Platform::Engine::Object::FindObjectOfType<General::UI::ConnectionFailureUIRoot>();
            return failure != nullptr && failure->UIHandle() &&
                   failure->UIHandle()->OnEnterIdle().IsCompleted() &&
                   !failure->UIHandle()->OnComplete().IsCompleted();
        });
        ClickPath("ConnectionFailureUIRoot(Clone)/Content/OkButton");
    }
    // The tests pass null when no screen was found, and the first check turns that into a test
    // failure. A fatal check in a helper leaves only the helper, so the calling test goes on with
    // its remaining lines.
    void Close(Platform::Async::Task<>& shown, Platform::Ui::Button* close) {
        ASSERT_NE(close, nullptr);
        close->Press();
        RunUntil([&] { return shown.IsCompleted(); });
        EXPECT_TRUE(shown.IsCompletedSuccessfully());
        // Gives the closed screen time to disappear before the next round or the last checks look
        // for screens again.
        RunFrames(10);
    }

    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    std::shared_ptr<PlayerId> online = std::make_shared<PlayerId>();
    std::shared_ptr<CountedFeed> feed = std::make_shared<CountedFeed>();
    std::shared_ptr<Quillmoor::Testing::FakeTeamsEnergyWaveController> wave =
        std::make_shared<Quillmoor::Testing::FakeTeamsEnergyWaveController>();
    std::shared_ptr<RecordingTutorials> tutorials = std::make_shared<RecordingTutorials>();
    std::shared_ptr<Quillmoor::Testing::RecordingAnalytics> recorded =
        std::make_shared<Quillmoor::Testing::RecordingAnalytics>();
    // Members are initialised in the order of their declaration, and this initialiser passes on
    // recorded, so it has to stay below that field.
    std::shared_ptr<TeamsAnalyticsController> analytics = std::make_shared<TeamsAnalyticsController>(
        std::make_shared<Quillmoor::Testing::RecordingGoogleAnalyticsController>(),
        std::make_shared<Transaction::TransactionEventFactory>(), std::make_shared<IgnoredTransactions>(),
        recorded, nullptr);
    std::shared_ptr<TeamsFlowController> flow;
};

TEST_F(TeamsFlowTest, OutsideATeamOrWithARequestTheSearchAndCreateScreenShowsWithItsTutorialOnceIdle) {
    // A candidate has a team in the answer but is not in it yet, so both rounds must end at the
    // same screen.
    for (const bool candidate : {false, true}) {
        SCOPED_TRACE(candidate ? "candidate" : "no team");
        tutorials->asked.clear();
        teams->current = candidate ? ITeamsController::TeamOption(SearchTeam(
                                         "G1", "Foxes", false, 1, 1, TeamsMembershipStatus::Candidate))
                                   : ITeamsController::TeamOption();
        auto shown = flow->ShowTeamsUI(false, cts.Token());
        RunUntil([] { return OpenScreen() != nullptr; });
        // Idle is what allows the tutorial, so the request may follow a little after the wait
        // above has ended.
        RunFrames(5);
        // The whole list is compared, which checks the order and also rules out a management
        // tutorial or a second request.
        EXPECT_EQ(tutorials->asked, (std::vector<std::string>{"intro", "search idle"}));
        Close(shown, OpenScreen() ? OpenScreen()->CloseButton.Get() : nullptr);
    }
    // Counted over both rounds: one pass each, with one open event and one block per pass.
    EXPECT_EQ(Opens(), 2);
    EXPECT_EQ(Blocks(), 2);
    EXPECT_EQ(feed->fetches, 0) << "the feed and the wave are for the team's own screen only";
    EXPECT_TRUE(wave->calls.empty());
}

TEST_F(TeamsFlowTest, TheIntroComesBeforeTheTeamIsFetched) {
    // Set before the flow starts, since the fake reads it when the intro is asked for.
    tutorials->holdIntro = true;
    auto shown = flow->ShowTeamsUI(false, cts.Token());
    RunFrames(10);
    // With the intro still open, the event has been sent but no fetch has been made and no block
    // taken. The player must be able to finish the intro before the input is blocked for loading.
    EXPECT_EQ(Opens(), 1);
    EXPECT_EQ(teams->fetches, 0);
    EXPECT_EQ(Blocks(), 0);
    // Releases the flow; only now may the single fetch happen that leads to the search screen.
    tutorials->intro.TrySetResult();
    RunUntil([] { return OpenScreen() != nullptr; });
    EXPECT_EQ(teams->fetches, 1);
    Close(shown, OpenScreen() ? OpenScreen()->CloseButton.Get() : nullptr);
}

TEST_F(TeamsFlowTest, AMemberOrLeaderGetsTheManagementScreenAfterTheWaveAndFeedWithTheirTutorial) {
    for (const auto status : {TeamsMembershipStatus::Member, TeamsMembershipStatus::Leader}) {
        const bool leads = status == TeamsMembershipStatus::Leader;
        SCOPED_TRACE(leads ? "leader" : "member");
        tutorials->asked.clear();
        teams->current = ITeamsController::TeamOption(SearchTeam("G1", "Foxes", true, 1, 2, status));
        // The role doubles as the highlight argument, so the leader's round asks for the highlight
        // and the member's does not. One loop thus covers both values on the handle.
        auto shown = flow->ShowTeamsUI(leads, cts.Token());
        RunUntil([] { return Management() != nullptr; });
        ASSERT_NE(Management(), nullptr);
        EXPECT_EQ(Management()->UIHandle()->HighlightCurrentHelpRequest(), leads);
        RunFrames(5);
        EXPECT_EQ(tutorials->asked, (std::vector<std::string>{"intro", leads ? "management leader idle"
                                                                             : "management member idle"}));
        const auto handle = Management()->UIHandle();
        EXPECT_EQ(handle->OwnPlayerID(), "U1");
        ASSERT_NE(tutorials->managementFlag, nullptr);
        // Written through the tutorial's pointer and read through the screen's handle: the value
        // only arrives if both hold the same property, not two with equal contents.
        tutorials->managementFlag->SetValue(true);
        EXPECT_TRUE(handle->IsManagementTutorialActive()->Value()) << "the screen reads the tutorial's flag";
        // Put back so that the screen is closed with no tutorial active.
        tutorials->managementFlag->SetValue(false);
        EXPECT_EQ(Management()->TeamsMemberListContentPresenter->TeamPresenter->TeamName->GetText(), "Foxes");
        Close(shown, Management()->CloseButton.Get());
    }
    EXPECT_EQ(feed->fetches, 2) << "before every management screen";
    // The wave records its calls by name; two rounds give two entries of "refresh", one for each
    // management screen.
    EXPECT_EQ(std::count(wave->calls.begin(), wave->calls.end(), "refresh"), 2);
}

TEST_F(TeamsFlowTest, WithoutAPlayerIdTheManagementScreenIsNotShownAndTheCallerSeesNoFailure) {
    // The flow was built in SetUp with an id present, so this also shows that the id is read when
    // the screen is about to open.
    online->id = Tarnwick::Common::Option<std::string>();
    teams->current =
        ITeamsController::TeamOption(SearchTeam("G1", "Foxes", true, 1, 2, TeamsMembershipStatus::Member));
    auto shown = flow->ShowTeamsUI(false, cts.Token());
    RunFrames(5);
    // The task ends normally even though the screen could not be shown: the error goes to the log,
    // exactly once, and not to the caller.
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_EQ(Management(), nullptr);
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception,
                           "Unable to show teams management UI: No valid player User ID."),
              1);
    // The intro belongs to the pass itself and was asked for before the id mattered; the
    // management tutorial needs a screen and must not follow.
    EXPECT_EQ(tutorials->asked, std::vector<std::string>{"intro"});
}

TEST_F(TeamsFlowTest, LeavingTheTeamOpensANewPassWithSearchAndCreate) {
    teams->current =
        ITeamsController::TeamOption(SearchTeam("G1", "Foxes", true, 1, 2, TeamsMembershipStatus::Member));
    auto shown = flow->ShowTeamsUI(false, cts.Token());
    RunUntil([] { return Management() != nullptr; });
    // Kept because the result is read after the screen has closed, when Management() no longer
    // finds it.
    auto handle = Management()->UIHandle();
    TapWhenShown("TeamsManagementUIRoot(Clone)/Content/Pages/MembersPage/Header/InfoButton");
    RunUntil([] { return OpenScreen<TeamsInformationUIRoot>() != nullptr; });
    ClickPath("TeamsInformationUIRoot(Clone)/Content/LeaveTeamButton");
    RunUntil([&] { return handle->OnCompleteWithResult().IsCompleted(); });
    // TeamStateChanged is the result that makes the flow go round again; a plain close would end
    // it.
    EXPECT_EQ(handle->OnCompleteWithResult().Result().Completion(),
              TeamsManagementUIResult::CompletionType::TeamStateChanged);
    RunUntil([] { return OpenScreen() != nullptr; });
    EXPECT_NE(OpenScreen(), nullptr);
    EXPECT_EQ(Opens(), 2) << "every pass sends the open event";
    EXPECT_EQ(std::count(tutorials->asked.begin(), tutorials->asked.end(), "intro"), 2);
    // Only the first pass reached a management screen, so the second one, which ends at search and
    // create, adds no fetch.
    EXPECT_EQ(feed->fetches, 1);
    Close(shown, OpenScreen() ? OpenScreen()->CloseButton.Get() : nullptr);
}

TEST_F(TeamsFlowTest, JoiningFromSearchAndCreateShowsTheNewTeamWithoutTheHighlightAndClosingEndsEveryPass) {
    // Asks for the highlight although the first screen cannot show one, to see whether the wish
    // leaks into the second pass.
    auto shown = flow->ShowTeamsUI(true, cts.Token());
    RunUntil([] { return OpenScreen() != nullptr; });
    // The new team has to be in place before the update below is sent, because the next pass
    // fetches the team again and chooses its screen from that answer.
    teams->current =
        ITeamsController::TeamOption(SearchTeam("G1", "Foxes", true, 1, 2, TeamsMembershipStatus::Member));
    teams->stateUpdated.Invoke(teams->current, TeamsMembershipStatus::Member);
    RunUntil([] { return Management() != nullptr; });
    ASSERT_NE(Management(), nullptr);
    EXPECT_FALSE(Management()->UIHandle()->HighlightCurrentHelpRequest()) << "only the first pass highlights";
    EXPECT_EQ(teams->fetches, 2) << "a fresh fetch for the new pass";
    EXPECT_EQ(feed->fetches, 1);
    EXPECT_EQ(Blocks(), 2);
    Close(shown, Management()->CloseButton.Get());
    // Closing the management screen must end the whole task, without falling back to the search
    // screen of the first pass.
    EXPECT_EQ(OpenScreen(), nullptr);
}

TEST_F(TeamsFlowTest, AFailedFetchShowsTheConnectionFailureThenTheScreenOfTheNextAnswer) {
    teams->current =
        ITeamsController::TeamOption(SearchTeam("G1", "Foxes", true, 1, 2, TeamsMembershipStatus::Member));
    // The first fetch fails and the second succeeds, which makes two fetches inside one pass.
    teams->failingFetches = 1;
    auto shown = flow->ShowTeamsUI(false, cts.Token());
    // The retry waits for the player: without this answer the failure screen stays open and the
    // wait for the management screen would not be met.
    AnswerConnectionFailure();
    RunUntil([] { return Management() != nullptr; });
    EXPECT_NE(Management(), nullptr) << "the member gets the team, not the search";
    EXPECT_EQ(OpenScreen(), nullptr);
    EXPECT_EQ(teams->fetches, 2);
    EXPECT_EQ(Blocks(), 1) << "the pass keeps its block over the retry";
    Close(shown, Management() ? Management()->CloseButton.Get() : nullptr);
}

TEST_F(TeamsFlowTest, TwoFailedFetchesEndTheFlowWithoutAScreen) {
    teams->current =
        ITeamsController::TeamOption(SearchTeam("G1", "Foxes", true, 1, 2, TeamsMembershipStatus::Member));
    // Both the first fetch and its retry fail. One answer to the failure screen is enough, since
    // the flow then gives up: the count stays at 2 and no third attempt is made.
    teams->failingFetches = 2;
    auto shown = flow->ShowTeamsUI(false, cts.Token());
    AnswerConnectionFailure();
    RunUntil([&] { return shown.IsCompleted(); });
    // Giving up counts as a normal end for the caller, like closing a screen.
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    RunFrames(10);
    EXPECT_EQ(OpenScreen(), nullptr);
    EXPECT_EQ(Management(), nullptr);
    EXPECT_EQ(teams->fetches, 2);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Testing
