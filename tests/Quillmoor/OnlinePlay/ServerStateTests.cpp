/*
 * Checks how the server's time is obtained and kept up to date. The service asks the game server,
 * adds half the measured round trip and retries after failures; the controller keeps the latest
 * state, announces it and fetches again when the application resumes. The service tests use the
 * in-process server with a fake clock and injected faults, while the controller tests use a
 * scripted service whose fetches stay pending until the test answers or cancels them.
 */
#include <gtest/gtest.h>

#include <deque>

#include "OnlinePlayTestSupport.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Quillmoor/OnlinePlay/ServerStateSynchronizing/ServerState.h"
#include "Quillmoor/OnlinePlay/ServerStateSynchronizing/ServerStateController.h"
#include "Quillmoor/OnlinePlay/ServerStateSynchronizing/ServerStateService.h"
#include "Quillmoor/PlayerLoop/IApplicationPauseChangedEngineEventMediator.h"

namespace Tarnwick::Quillmoor::OnlinePlay::Testing {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Engine::LogType;

class ServerStateServiceTest : public ::testing::Test {
protected:
    OnlinePlayHarness h;
    // Uses the harness's model and service, so the session made by Connect is the one it finds.
    std::shared_ptr<ServerStateService> service = std::make_shared<ServerStateService>(h.model, h.service);

    // Waits for at least two responses so that leftover connection traffic does not use up a fault
    // or canned answer meant for the test. Clearing `sentAt` leaves only the requests made
    // afterwards.
    void Connect() {
        h.Await(h.service->Connect({}));
        h.RunUntil([&] { return h.faults->Responses().size() >= 2; });
        h.transport->sentAt.clear();
    }
};

TEST_F(ServerStateServiceTest, TheServersTimeComesBackAsUtc) {
    Connect();
    // Moves the server clock alone, so a time taken from the device clock would fall below the
    // lower bound.
    h.serverClock->Advance(42);
    const auto state = h.Await(service->GetServerState({}));
    EXPECT_EQ(state->ServerTime().Kind(), Platform::DateTimeKind::Utc);
    // The in-process answer arrives a frame later; half of that trip is added.
    const TimeSpan added =
        state->ServerTime() - DateTime::FromUnixTimeSeconds(h.serverClock->NowUnixSeconds());
    EXPECT_GE(added, TimeSpan::Zero());
    EXPECT_LT(added, TimeSpan::FromMilliseconds(100));
}

TEST_F(ServerStateServiceTest, HalfTheRoundTripIsAdded) {
    Connect();
    struct Case {
        TimeSpan trip;
        TimeSpan added;
    };
    // Half is counted in whole ticks and rounded down: 1 s adds 500 ms, 1 tick adds 0 and 3 ticks
    // add 1.
    for (const Case& c : {Case{TimeSpan::FromSeconds(1), TimeSpan::FromMilliseconds(500)},
                          Case{TimeSpan(1), TimeSpan(0)}, Case{TimeSpan(3), TimeSpan(1)}}) {
        SCOPED_TRACE(c.trip.Ticks());
        h.transport->roundTrip = c.trip;
        h.faults->AnswerNext(1, OnlinePlayHarness::RpcAnswer(R"({"currentEpochSeconds":1700000000})"));
        const auto state = h.Await(service->GetServerState({}));
        EXPECT_EQ(state->ServerTime(), DateTime::FromUnixTimeSeconds(1'700'000'000) + c.added);
    }
}

TEST_F(ServerStateServiceTest, FailedAttemptsWaitLongerEachTimeUpToThirtySeconds) {
    Connect();
    // Waits are seen only at frame steps, hence the 200 ms tolerance below. They add up to 95 s,
    // about 950 frames of 100 ms, well within the limit of 2000.
    h.host.SetFrameMs(100);
    // Five failures and then a success make six requests, hence five gaps to measure.
    h.faults->FailNext(5);
    const auto state = service->GetServerState({});
    const auto result = h.Await(state, 2000);
    ASSERT_NE(result, nullptr);

    const auto& sent = h.transport->sentAt;
    ASSERT_EQ(sent.size(), 6u);
    // The wait doubles from 5 s to 10 s and 20 s; the next would be 40 s but is held at 30 s.
    const double expected[] = {5000, 10000, 20000, 30000, 30000};
    for (std::size_t i = 0; i + 1 < sent.size(); ++i) {
        SCOPED_TRACE(i);
        const double waited = (sent[i + 1] - sent[i]).TotalMilliseconds();
        EXPECT_GE(waited, expected[i]);
        EXPECT_LE(waited, expected[i] + 200);
    }
    EXPECT_GE(h.logs->Count(LogType::Exception, "injected transport failure"), 5);
}

TEST_F(ServerStateServiceTest, WithoutASessionItLogsAndTriesAgainLater) {
    const auto state = service->GetServerState({});
    h.host.RunFrames(2);
    EXPECT_EQ(h.logs->Count(LogType::Exception, "Tried to get server state with invalid session or client."),
              1);
    ASSERT_FALSE(state.IsCompleted());

    Connect();
    // The call made before connecting finishes now, so a later attempt looks up the session anew.
    EXPECT_NE(h.Await(state, 400), nullptr);
    EXPECT_EQ(h.logs->Count(LogType::Exception, "Tried to get server state with invalid session or client."),
              1);
}

TEST_F(ServerStateServiceTest, CancellingEndsTheRetries) {
    Platform::Async::CancellationTokenSource source;
    // With no session the attempt fails, so the cancellation lands while the call waits to try
    // again.
    const auto state = service->GetServerState(source.Token());
    h.host.RunFor(1000);
    source.Cancel();
    EXPECT_TRUE(state.IsCanceled());
}

// A service answered by the test, one pending fetch at a time.
class ScriptedServerStateService final : public IServerStateService {
public:
    // Copies of the source share one task: the copy in `pending` answers it and the copy in the
    // callback cancels it. Both use a TrySet call, so whichever comes second has no effect.
    Task<std::shared_ptr<const IServerState>> GetServerState(CancellationToken ct) override {
        ++calls;
        TaskCompletionSource<std::shared_ptr<const IServerState>> source;
        pending.push_back(source);
        registrations.push_back(ct.Register([source] { source.TrySetCanceled(); }));
        return source.GetTask();
    }
    // Answers the oldest pending fetch, so there must be one: front on an empty deque is
    // undefined.
    void Answer(int64_t unixSeconds) {
        auto source = pending.front();
        pending.pop_front();
        source.TrySetResult(std::make_shared<ServerState>(DateTime::FromUnixTimeSeconds(unixSeconds)));
    }

    int calls = 0;
    std::deque<TaskCompletionSource<std::shared_ptr<const IServerState>>> pending;
    std::vector<Platform::Subscription> registrations;
};

// Lets a test raise the pause event directly: true for a pause, false for a resume.
class FakePauseMediator final : public PlayerLoop::IApplicationPauseChangedEngineEventMediator {
public:
    Platform::Event<bool>& OnApplicationPauseChanged() override { return changed; }
    Platform::Event<bool> changed;
};

class ServerStateControllerTest : public ::testing::Test {
protected:
    Platform::Testing::FrameHost host;
    Platform::Async::CancellationTokenSource context;
    std::shared_ptr<ScriptedServerStateService> service = std::make_shared<ScriptedServerStateService>();
    std::shared_ptr<FakePauseMediator> mediator = std::make_shared<FakePauseMediator>();
    // Declared last because its initializer uses the context, service and mediator, and members
    // are built in declaration order.
    std::shared_ptr<ServerStateController> controller = std::make_shared<ServerStateController>(
        std::make_shared<CancellationToken>(context.Token()), service, mediator);

    // Gives -1 when there is no state, so a comparison fails instead of reading a missing value.
    static int64_t Seconds(const Tarnwick::Common::Option<std::shared_ptr<const IServerState>>& state) {
        return state.Match(
            [](const std::shared_ptr<const IServerState>& s) { return s->ServerTime().ToUnixTimeSeconds(); },
            [] { return int64_t{-1}; });
    }
};

TEST_F(ServerStateControllerTest, SetupWaitsForTheFirstStateAndAnnouncesIt) {
    std::vector<int64_t> seen;
    auto subscription =
        controller->ServerStateChanged().Subscribe([&](const std::shared_ptr<const IServerState>& s) {
            seen.push_back(s->ServerTime().ToUnixTimeSeconds());
            // Handlers already read the new state.
            EXPECT_EQ(Seconds(controller->GetServerState()), s->ServerTime().ToUnixTimeSeconds());
        });
    EXPECT_FALSE(controller->GetServerState().HasValue());
    const auto setup = controller->Setup({});
    EXPECT_FALSE(setup.IsCompleted());

    // Setup completes inside this call, with no frame run before the checks.
    service->Answer(100);

    EXPECT_TRUE(setup.IsCompletedSuccessfully());
    EXPECT_EQ(seen, std::vector<int64_t>{100});
    EXPECT_EQ(Seconds(controller->GetServerState()), 100);
}

TEST_F(ServerStateControllerTest, OnlyAResumeAfterSetupFetchesAgain) {
    mediator->changed.Invoke(false);
    EXPECT_EQ(service->calls, 0);

    const auto setup = controller->Setup({});
    // This resume arrives while the first fetch is still pending and does not start a second one.
    mediator->changed.Invoke(false);
    EXPECT_EQ(service->calls, 1);
    service->Answer(100);

    mediator->changed.Invoke(true);
    EXPECT_EQ(service->calls, 1);
    mediator->changed.Invoke(false);
    EXPECT_EQ(service->calls, 2);
    service->Answer(200);
    EXPECT_EQ(Seconds(controller->GetServerState()), 200);
}

TEST_F(ServerStateControllerTest, ACancelledFetchKeepsTheLastState) {
    const auto setup = controller->Setup({});
    service->Answer(100);
    mediator->changed.Invoke(false);
    // Makes sure a fetch is in flight for the cancellation to end. Subscribing only now leaves the
    // first answer out of the count.
    ASSERT_EQ(service->pending.size(), 1u);
    int announcements = 0;
    auto subscription = controller->ServerStateChanged().Subscribe([&](const auto&) { ++announcements; });

    context.Cancel();

    EXPECT_EQ(announcements, 0);
    EXPECT_EQ(Seconds(controller->GetServerState()), 100);
}

TEST_F(ServerStateControllerTest, DisposeStopsListeningForResumes) {
    const auto setup = controller->Setup({});
    service->Answer(100);
    controller->Dispose();
    mediator->changed.Invoke(false);
    EXPECT_EQ(service->calls, 1);
}

TEST(ServerStateTest, ItsTextIsItsJson) {
    ServerState state(DateTime(2024, 5, 6, 7, 8, 9, 0, Platform::DateTimeKind::Utc));
    // Looks for fragments, so the exact layout of the JSON and any time suffix are left open.
    EXPECT_NE(state.ToString().find("\"ServerTime\":"), std::string::npos);
    EXPECT_NE(state.ToString().find("2024-05-06T07:08:09"), std::string::npos);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::OnlinePlay::Testing
