/*
 * Starts FirebaseInitializer inside a real container over a headless engine and checks what it
 * asked of Firebase, what it stored and what it logged. BuildContext installs the signal bus, the
 * log chain and the Firebase part and resolves the roots, which is when the configuration file is
 * read; a file must therefore be written before it. RunInitialize then runs frames until the
 * start-up task ends. FirebaseStandIn holds state shared by the whole process, such as the
 * recorded calls, the dependency status and the failures to give, so it is reset around each test.
 */
#include "Quillmoor/Firebase/FirebaseInitializer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Scheduler.h"
#include "Platform/Async/Worker.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Services/Firebase/Crashlytics.h"
#include "Platform/Services/Firebase/FirebaseApp.h"
#include "Platform/Services/Firebase/FirebaseRemoteConfig.h"
#include "Platform/Services/Firebase/FirebaseStandIn.h"
#include "Quillmoor/Diagnostics/CrashlyticsInstaller.h"
#include "Quillmoor/Firebase/FirebaseClientModel.h"
#include "Quillmoor/Firebase/FirebaseIdReceivedSignal.h"
#include "Quillmoor/Firebase/FirebaseInstallationAuthTokenReceivedSignal.h"
#include "Quillmoor/Firebase/FirebaseInstaller.h"
#include "Support/EngineFixture.h"

namespace {

namespace Firebase = Platform::Services::Firebase;
using Firebase::FirebaseCall;
using Firebase::FirebaseStandIn;
using Platform::Engine::LogType;
using Tarnwick::Quillmoor::FirebaseClientModel;
using Tarnwick::Quillmoor::FirebaseIdReceivedSignal;
using Tarnwick::Quillmoor::FirebaseInitializer;
using Tarnwick::Quillmoor::FirebaseInstallationAuthTokenReceivedSignal;

// Firebase's part of the application context over a headless engine, with a fresh stand-in.
class FirebaseInitializerTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        FirebaseStandIn::Reset();
    }

    void WriteConfiguration(const std::string& text) {
        std::ofstream(ContentDir() / "google-services.json") << text;
    }

    // The log chain is built with the context, and with it the app from the configuration file.
    void BuildContext() {
        container_.reset();  // the old chain goes before a new one is put over the engine's handler
        container_ = Platform::Di::Container::Create();
        container_->Install<Platform::Di::SignalBusInstaller>();
        container_->Install<Tarnwick::Quillmoor::Diagnostics::CrashlyticsInstaller>();
        container_->Install<Tarnwick::Quillmoor::FirebaseInstaller>();
        container_->ResolveRoots();
    }

    void BuildContextWithConfiguration() {
        WriteConfiguration(R"({"project_info": {"project_id": "quillmoor-local", "project_number": "42"},
                               "client": [{"client_info": {"mobilesdk_app_id": "1:42:android:7"}, "api_key": []}]})");
        BuildContext();
        // Drops what the build logged, so a test's log counts cover the initialization alone. A
        // test about the build's own messages has to call BuildContext directly.
        Logs().Clear();
    }
    void TearDown() override {
        // The container goes first because its log chain sits over the engine's handler, which the
        // base tear-down ends.
        container_.reset();
        FirebaseStandIn::Reset();
        EngineFixture::TearDown();
    }

    void RunInitialize() {
        const auto initialize = Initializer()->Initialize(Platform::Async::CancellationToken::None());
        for (int frame = 0; frame < 200 && !initialize.IsCompleted(); ++frame) {
            // A worker's result comes back as a posted job in real time, so frames alone could use
            // up the 200 before it arrives. The wait is 20 ms at most, which bounds a stuck
            // start-up at about four seconds of waiting.
            if (Platform::Async::PendingWorkerJobs() > 0) {
                Platform::Async::Scheduler::Main().WaitForPosted(std::chrono::milliseconds(20));
            }
            RunFrame();
        }
        ASSERT_TRUE(initialize.IsCompletedSuccessfully());
    }

    std::shared_ptr<FirebaseInitializer> Initializer() { return container_->Resolve<FirebaseInitializer>(); }
    std::shared_ptr<FirebaseClientModel> Model() { return container_->Resolve<FirebaseClientModel>(); }

    // Every call after the start-up check.
    static std::vector<FirebaseCall> CallsAfterTheCheck() {
        std::vector<FirebaseCall> calls = FirebaseStandIn::Calls();
        const auto check = std::find(calls.begin(), calls.end(), FirebaseCall::CheckAndFixDependencies);
        // For calls A, check, B, C this gives B, C. Without a check the whole list comes back, so
        // a comparison then shows every call made instead of hiding them behind an empty result.
        return check == calls.end() ? calls : std::vector<FirebaseCall>(check + 1, calls.end());
    }

    std::shared_ptr<Platform::Di::Container> container_;
};

TEST_F(FirebaseInitializerTest, AnUnavailableDependencyLogsOneErrorAndSetsNothing) {
    BuildContextWithConfiguration();
    for (const auto status : {Firebase::DependencyStatus::UnavailableOther,
                              Firebase::DependencyStatus::UnavailableUpdaterequired}) {
        // Both rounds use one container. Left in place, the first round's check would be the one
        // CallsAfterTheCheck finds, and the second round's check would then count as a call after
        // it.
        FirebaseStandIn::Reset();
        Logs().Clear();
        FirebaseStandIn::SetDependencyStatus(status);
        const std::string expected =
            "Could not resolve all Firebase dependencies: " + std::string(Firebase::ToString(status)) +
            "\nFirebaseInitializer.Initialize:";

        RunInitialize();

        const auto entries = Logs().Entries();
        ASSERT_EQ(entries.size(), 1u) << Firebase::ToString(status);
        EXPECT_EQ(entries[0].type, LogType::Exception);
        // rfind with position 0 matches at the very start or not at all: this asks whether the
        // message begins with the expected text, and leaves what follows it open.
        EXPECT_EQ(entries[0].message.rfind(expected, 0), 0u) << entries[0].message;
        EXPECT_FALSE(Initializer()->IsInitialized());
        EXPECT_TRUE(CallsAfterTheCheck().empty());
        EXPECT_EQ(Model()->FirebaseAnalyticsInstanceId(), "");
        EXPECT_EQ(Model()->FISAuthenticationTokenId(), "");
        EXPECT_EQ(Firebase::FirebaseRemoteConfig::DefaultInstance()
                      ->ConfigSettings()
                      .MinimumFetchIntervalInMilliseconds,
                  Firebase::ConfigSettings{}.MinimumFetchIntervalInMilliseconds);
    }
}

TEST_F(FirebaseInitializerTest, StartUpSetsKeysThenSettingsThenAsksForBothIdentitiesAtOnce) {
    BuildContextWithConfiguration();
    const auto remoteConfig = Firebase::FirebaseRemoteConfig::DefaultInstance();
    Firebase::ConfigSettings settings = remoteConfig->ConfigSettings();
    // A value other than the one under test is changed beforehand, so the check below can tell an
    // initializer that edits the current settings from one that writes a fresh set. This call
    // comes before the dependency check and so stays out of the expected list.
    settings.FetchTimeoutInMilliseconds = 12000;
    const auto set = remoteConfig->SetConfigSettingsAsync(settings);
    RunFrame();
    ASSERT_TRUE(set.IsCompletedSuccessfully());

    std::vector<FirebaseCall> callsWhenTheFirstIdArrived;
    const auto bus = container_->Resolve<Platform::Di::SignalBus>();
    auto watch = bus->Subscribe<FirebaseIdReceivedSignal>([&] {
        // Whichever identity arrives first takes the snapshot, and the second finds it filled, so
        // the test does not depend on the order of the answers.
        if (callsWhenTheFirstIdArrived.empty()) {
            callsWhenTheFirstIdArrived = FirebaseStandIn::Calls();
        }
    });
    auto watchToken = bus->Subscribe<FirebaseInstallationAuthTokenReceivedSignal>([&] {
        if (callsWhenTheFirstIdArrived.empty()) {
            callsWhenTheFirstIdArrived = FirebaseStandIn::Calls();
        }
    });

    RunInitialize();

    // The full order matters, not just the set: 21 custom keys, the settings, then the two
    // requests. A key added to the initializer changes this number.
    std::vector<FirebaseCall> expected(21, FirebaseCall::CrashlyticsSetCustomKey);
    expected.push_back(FirebaseCall::RemoteConfigSetConfigSettings);
    expected.push_back(FirebaseCall::AnalyticsGetInstanceId);
    expected.push_back(FirebaseCall::InstallationsGetToken);
    EXPECT_EQ(CallsAfterTheCheck(), expected);
    // Both requests were out before either answered.
    EXPECT_EQ(std::count(callsWhenTheFirstIdArrived.begin(), callsWhenTheFirstIdArrived.end(),
                         FirebaseCall::InstallationsGetToken),
              1);

    const auto& applied = Firebase::FirebaseRemoteConfig::DefaultInstance()->ConfigSettings();
    EXPECT_EQ(applied.MinimumFetchIntervalInMilliseconds, 0u);
    EXPECT_EQ(applied.FetchTimeoutInMilliseconds, 12000u);
    EXPECT_EQ(Model()->FirebaseAnalyticsInstanceId().size(), 32u);
    EXPECT_FALSE(Model()->FISAuthenticationTokenId().empty());
    EXPECT_NE(Model()->FirebaseAnalyticsInstanceId(), Model()->FISAuthenticationTokenId());
    EXPECT_TRUE(Initializer()->IsInitialized());
    EXPECT_EQ(Logs().Count(LogType::Exception), 0);
}

TEST_F(FirebaseInitializerTest, AFailedTokenRequestIsLoggedAndStartUpStillCompletes) {
    BuildContextWithConfiguration();
    FirebaseStandIn::SetFailure(FirebaseCall::InstallationsGetToken, "installations unreachable");

    RunInitialize();

    EXPECT_EQ(Model()->FirebaseAnalyticsInstanceId().size(), 32u);
    EXPECT_EQ(Model()->FISAuthenticationTokenId(), "");
    EXPECT_EQ(Logs().Count(LogType::Exception, "installations unreachable"), 1);
    EXPECT_TRUE(Initializer()->IsInitialized());
}

TEST_F(FirebaseInitializerTest, TheAppIsMadeFromTheBuildsConfigurationFile) {
    BuildContextWithConfiguration();

    const auto app = container_->Resolve<Firebase::FirebaseApp>();

    // Container, initializer and the static default all have to give the same object, or parts of
    // the game would use different apps.
    EXPECT_EQ(app, Initializer()->FirebaseApp());
    EXPECT_EQ(app->Options().ProjectId, "quillmoor-local");
    EXPECT_EQ(app->Options().AppId, "1:42:android:7");
    EXPECT_EQ(Firebase::FirebaseApp::DefaultInstance(), app);
}

TEST_F(FirebaseInitializerTest, AMissingConfigurationFileIsLoggedAndTheGameStillStarts) {
    // Built without BuildContextWithConfiguration, which would clear the very message this test
    // counts.
    BuildContext();
    const auto app = container_->Resolve<Firebase::FirebaseApp>();

    EXPECT_EQ(app->Options(), Firebase::AppOptions{});
    EXPECT_EQ(Logs().Count(LogType::Exception, "google-services.json"), 1);

    // A broken file has to behave like a missing one. The logs are cleared before the build and
    // not after it, since the error is logged during it.
    WriteConfiguration("{ not json");
    FirebaseStandIn::Reset();
    Logs().Clear();
    BuildContext();
    EXPECT_EQ(container_->Resolve<Firebase::FirebaseApp>()->Options(), Firebase::AppOptions{});
    EXPECT_EQ(Logs().Count(LogType::Exception, "google-services.json"), 1);
    RunInitialize();
    EXPECT_TRUE(Initializer()->IsInitialized());
}

}  // namespace
