/*
 * Checks the online-play pieces one at a time, then the container bindings that join them. The
 * objects under test are mostly made inside each test, and their effects are read from what the
 * harness holds: the stored token, captured logs, recorded screens and recorded requests. The
 * server address, launch options and reachability are set through static calls, so they outlast
 * the objects a test makes.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "OnlinePlayTestSupport.h"
#include "Platform/Automation/LaunchOptions.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/ProtectedStore.h"
#include "Platform/Services/GameServer/Session.h"
#include "Quillmoor/OnlinePlay/Authentication/AuthenticationInstaller.h"
#include "Quillmoor/OnlinePlay/Authentication/Signals/FacebookLoginEvent.h"
#include "Quillmoor/OnlinePlay/NakamaTWDebugLogger.h"
#include "Quillmoor/OnlinePlay/Networking/NetworkAggregate.h"
#include "Quillmoor/OnlinePlay/Networking/NetworkingInstaller.h"
#include "Quillmoor/OnlinePlay/OnlinePlayInstaller.h"
#include "Quillmoor/OnlinePlay/ServerStateSynchronizing/IServerStateController.h"
#include "Quillmoor/OnlinePlay/ServerStateSynchronizing/IServerStateService.h"
#include "Quillmoor/PlayerLoop/IApplicationPauseChangedEngineEventMediator.h"

namespace Tarnwick::Quillmoor::OnlinePlay::Testing {
namespace {

using Platform::Engine::LogType;
using Platform::Engine::NetworkReachability;

class OnlinePlayWiringTest : public ::testing::Test {
protected:
    OnlinePlayHarness h;
};

TEST_F(OnlinePlayWiringTest, SettingTheSessionKeepsItsTokenAndNoneForgetsIt) {
    // The session comes from a separate client, so the harness's own model has no part in storing
    // the token.
    const auto session = h.LoginElsewhere("device-wiring-0001");
    OnlinePlayModel model;
    EXPECT_FALSE(model.Session().HasValue());
    EXPECT_FALSE(model.Client().HasValue());

    model.SetSession(session);
    EXPECT_EQ(h.StoredToken(), session->AuthToken());
    EXPECT_EQ(model.ReadStoredSessionToken(), Tarnwick::Common::Option<std::string>(session->AuthToken()));

    // Reading the session never goes back to the store.
    h.StoreToken("changed elsewhere");
    // The store now holds other text, so the same session object can only come from the model's
    // memory.
    EXPECT_EQ(model.Session().GetOrElse(nullptr), session);

    model.SetSession({});
    EXPECT_FALSE(
        Platform::Engine::ProtectedStore::ForPersistentData()->Has(OnlinePlayModel::SessionTokenKey));
    EXPECT_FALSE(model.ReadStoredSessionToken().HasValue());
    // The token lets its holder act as the user, so no captured log line may contain it.
    for (const auto& entry : h.logs->Entries()) {
        EXPECT_EQ(entry.message.find(session->AuthToken()), std::string::npos) << entry.message;
    }
}

TEST_F(OnlinePlayWiringTest, TheBuildsEnvironmentsComeFromItsSettingsAndProductionIsUsed) {
    OnlinePlayCloudDetailsAggregate details;
    for (const auto* environment : {&details.Development(), &details.Production()}) {
        EXPECT_EQ(environment->Port, 443);
        EXPECT_EQ(environment->Scheme, "https");
        EXPECT_FALSE(environment->HostAddress.empty());
        ASSERT_EQ(environment->Key.size(), 12u);
        // The cast matters because isalnum is undefined for a negative char.
        for (const char c : environment->Key) {
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << environment->Key;
        }
    }
    // The keys must differ, or the next check could not tell production from development.
    EXPECT_NE(details.Development().Key, details.Production().Key);
    EXPECT_EQ(details.GetKey(), details.Production().Key);
    EXPECT_EQ(details.GetHostAddress(), details.Production().HostAddress);
    EXPECT_TRUE(details.UsesEmbeddedServer());
}

TEST_F(OnlinePlayWiringTest, AServerAddressReplacesSchemeHostAndPortButNotTheKey) {
    EnvironmentConfiguration production{"game.example", 443, "https", "Key123456789"};
    // The development environment is left at its defaults, so the values read below come from
    // production or from an override.
    OnlinePlayCloudDetailsAggregate details(EnvironmentConfiguration{}, production);

    EXPECT_FALSE(OnlinePlayCloudDetailsAggregate::SetServerUrl("ftp://nowhere"));
    EXPECT_TRUE(details.UsesEmbeddedServer());

    ASSERT_TRUE(OnlinePlayCloudDetailsAggregate::SetServerUrl("http://127.0.0.1:7350"));
    EXPECT_FALSE(details.UsesEmbeddedServer());
    EXPECT_EQ(details.GetScheme(), "http");
    EXPECT_EQ(details.GetHostAddress(), "127.0.0.1");
    EXPECT_EQ(details.GetPort(), 7350);
    EXPECT_EQ(details.GetKey(), "Key123456789");

    ASSERT_TRUE(OnlinePlayCloudDetailsAggregate::SetServerUrl(""));
    EXPECT_TRUE(details.UsesEmbeddedServer());
    EXPECT_EQ(details.GetPort(), 443);

    // Without an explicit address the command line's --server decides.
    OnlinePlayCloudDetailsAggregate::ClearServerUrl();
    Platform::Automation::LaunchOptions launch;
    launch.serverUrl = "https://game.example:8443";
    Platform::Automation::LaunchOptions::SetCurrent(launch);
    EXPECT_FALSE(details.UsesEmbeddedServer());
    EXPECT_EQ(details.GetHostAddress(), "game.example");
    EXPECT_EQ(details.GetPort(), 8443);
    // Launch options are process-wide, so the defaults are put back for later tests. The same
    // `details` returns to the embedded server, which shows that the command-line address was not
    // cached.
    Platform::Automation::LaunchOptions::SetCurrent({});
    EXPECT_TRUE(details.UsesEmbeddedServer());
}

TEST_F(OnlinePlayWiringTest, TheClientsLoggerPassesOnlyErrors) {
    NakamaTWDebugLogger logger;
    // The format arguments refer to these values rather than own them, so they are named locals
    // that outlive both calls.
    const int count = 3;
    const std::string what = "rpc";
    logger.InfoFormat("sent {0} {1}", fmt::make_format_args(what, count));
    EXPECT_TRUE(h.logs->Entries().empty());
    logger.ErrorFormat("Game server request {0} failed {1} times", fmt::make_format_args(what, count));
    EXPECT_EQ(h.logs->Count(LogType::Exception, "Game server request rpc failed 3 times"), 1);
}

TEST_F(OnlinePlayWiringTest, NetworkReachabilityAsksNoServer) {
    Networking::NetworkAggregate network(h.screens);
    struct Case {
        NetworkReachability reachability;
        bool expected;
    };
    for (const Case c : {Case{NetworkReachability::ReachableViaCarrierDataNetwork, true},
                         Case{NetworkReachability::ReachableViaLocalAreaNetwork, true},
                         Case{NetworkReachability::NotReachable, false}}) {
        Platform::Engine::Application::SetInternetReachability(c.reachability);
        const auto answer = network.HasNetworkConnection();
        // The answer must be ready without running a frame, since Result is read straight away.
        ASSERT_TRUE(answer.IsCompleted());
        EXPECT_EQ(answer.Result(), c.expected);
    }
    // Requests to the server pass through the fault injector, so an empty list shows that none was
    // sent.
    EXPECT_TRUE(h.faults->Requests().empty());
}

TEST_F(OnlinePlayWiringTest, AnUnreachableNetworkWaitsForTheFailureScreenToClose) {
    Networking::NetworkAggregate network(h.screens);
    const auto waited = network.HandleNetworkUnreachable({});
    ASSERT_EQ(h.screens->OpenCount(), 1);
    EXPECT_TRUE(h.screens->Screens()[0].request.isBlocking);
    EXPECT_FALSE(h.screens->FailureScreen(0)->ErrorCode().HasValue());
    // Frames alone must not end the wait; closing the screen completes it with no further frame.
    h.host.RunFrames(3);
    EXPECT_FALSE(waited.IsCompleted());
    h.screens->Close(0);
    EXPECT_TRUE(waited.IsCompletedSuccessfully());
}

// Fills the pause-mediator binding with an event that is never raised here.
class NoPause final : public PlayerLoop::IApplicationPauseChangedEngineEventMediator {
public:
    Platform::Event<bool>& OnApplicationPauseChanged() override { return changed; }
    Platform::Event<bool> changed;
};

TEST_F(OnlinePlayWiringTest, TheInstallersBindTheServicesForTheWholeProcess) {
    auto container = Platform::Di::Container::Create();
    container->Bind<Platform::Async::CancellationToken>().FromInstance(Platform::Async::CancellationToken());
    container->Bind<Tarnwick::UI::IUIRootController>().FromInstance(h.screens);
    container->Bind<Analytics::IAnalyticsController>().FromInstance(h.analytics);
    container->Bind<FirebaseClientModel>().FromInstance(h.firebase);
    container->Bind<Diagnostics::CrashlyticsInfoProvider>().AsSingle();
    container->Bind<PlayerLoop::IApplicationPauseChangedEngineEventMediator>().FromInstance(
        std::make_shared<NoPause>());
    // The bindings above come from the test; what is resolved below is left to these three
    // installers.
    container->Install<Authentication::AuthenticationInstaller>();
    container->Install<Networking::NetworkingInstaller>();
    container->Install<OnlinePlayInstaller>();

    const auto service = container->Resolve<IOnlinePlayService>();
    EXPECT_NE(std::dynamic_pointer_cast<OnlinePlayService>(service), nullptr);
    // A second resolve must return the same object, or callers would work with separate services.
    EXPECT_EQ(container->Resolve<IOnlinePlayService>(), service);
    EXPECT_NE(container->Resolve<IOnlinePlayController>(), nullptr);
    EXPECT_NE(container->Resolve<IOnlinePlayModel>(), nullptr);
    EXPECT_NE(container->Resolve<OnlinePlayCloudDetailsAggregate>(), nullptr);
    EXPECT_NE(container->Resolve<IServerStateController>(), nullptr);
    EXPECT_NE(container->Resolve<IServerStateService>(), nullptr);
    EXPECT_NE(container->Resolve<Networking::NetworkAggregate>(), nullptr);
    EXPECT_TRUE(container->IsSignalDeclared<Authentication::Signals::FacebookLoginEvent>());
    // The client's logger is there for the service only.
    EXPECT_EQ(container->TryResolve<Platform::Services::GameServer::ILogger>(), nullptr);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::OnlinePlay::Testing
