/*
 * Runs AppsFlyerController and AppsFlyerBehaviour against a RecordingSdk that writes the calls it
 * gets as text, so order and arguments can be compared in one list. The fixture puts one developer
 * key in a settings file and another in the environment, which lets the recorded init line show
 * which was used. Tests start the controller, send messaging tokens or call the conversion
 * receiver handed to the SDK. A separate test covers the build type check without the fixture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/BuildPipeline/BuildInfo.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Services/Attribution/IAttributionSdk.h"
#include "Platform/Services/Attribution/IConversionDataReceiver.h"
#include "Platform/Services/Firebase/FirebaseMessaging.h"
#include "Quillmoor/Analytics/AppsFlyer/AppsFlyerBehaviour.h"
#include "Quillmoor/Analytics/AppsFlyer/AppsFlyerController.h"
#include "Quillmoor/Firebase/FirebaseClientModel.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Analytics::AppsFlyer {
namespace {

using Platform::Engine::LogType;
using Platform::Services::Attribution::IConversionDataReceiver;

class RecordingSdk final : public Platform::Services::Attribution::IAttributionSdk {
public:
    void SetCustomerUserId(const std::string& id) override {
        calls.push_back("customer user id '" + id + "'");
    }
    void InitSdk(const std::string& devKey, const std::optional<std::string>& appId,
                 std::weak_ptr<IConversionDataReceiver> receiver) override {
        // Notes just whether an app id was given, not its value.
        calls.push_back("init " + devKey + (appId ? " with app id" : " without app id"));
        // Held weakly, so the recorder does not keep the receiver alive; a test must lock this
        // pointer and check it before calling back.
        this->receiver = std::move(receiver);
    }
    void StartSdk() override { calls.push_back("start"); }
    void SetOneLinkCustomDomain(const std::vector<std::string>& domains) override {
        std::string joined;
        for (const auto& domain : domains) {
            // Each domain brings its own leading space, so the final text needs no separator after
            // the word domains.
            joined += " " + domain;
        }
        calls.push_back("domains" + joined);
    }
    void UpdateServerUninstallToken(const std::string& token) override {
        calls.push_back("uninstall token " + token);
    }
    void SendEvent(const std::string& eventName, const std::map<std::string, std::string>&) override {
        calls.push_back("event " + eventName);
    }
    void AFLog(const std::string& methodName, const std::string& text) override {
        calls.push_back("log " + methodName + " " + text);
    }

    std::vector<std::string> calls;
    std::weak_ptr<IConversionDataReceiver> receiver;
};

constexpr const char* kKey = "Ab3Cd4Ef5Gh6Ij7Kl8Mn9P";

class AppsFlyerTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // An ofstream does not create missing folders, so this must precede the write.
        std::filesystem::create_directories(ContentDir() / "Attribution");
        // The unnamed stream closes at the end of the statement, so the file is complete before a
        // test reads it.
        std::ofstream(ContentDir() / "Attribution" / "attribution-settings.json")
            << R"({"DevKey": "FileKey00000000000000A", "OneLinkDomain": "links.example.test"})";
        // The last argument replaces a value already in the environment, so a key set on the
        // machine does not change the results.
        setenv("QUILLMOOR_ATTRIBUTION_DEV_KEY", kKey, 1);
    }
    void TearDown() override {
        unsetenv("QUILLMOOR_ATTRIBUTION_DEV_KEY");
        EngineFixture::TearDown();
    }
    // Passes the fixture's own model and SDK, so a test can set the instance id on the model and
    // read the resulting calls from sdk.
    AppsFlyerController MakeController() { return AppsFlyerController(model, sdk, nullptr); }

    std::shared_ptr<FirebaseClientModel> model = std::make_shared<FirebaseClientModel>();
    std::shared_ptr<RecordingSdk> sdk = std::make_shared<RecordingSdk>();
};

TEST_F(AppsFlyerTest, TheStartNamesTheCustomerByTheAnalyticsInstanceIdAndSetsTheDomainOnce) {
    model->SetFirebaseAnalyticsInstanceId("0123456789abcdef0123456789abcdef");
    auto controller = MakeController();
    controller.StartSdk();
    // The second start must add nothing: the list below still has one init, one start and one
    // domains entry.
    controller.StartSdk();
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"customer user id '0123456789abcdef0123456789abcdef'",
                                                    std::string("init ") + kKey + " without app id", "start",
                                                    "domains links.example.test"}));
    EXPECT_NE(Platform::Engine::GameObject::Find("AppsFlyer"), nullptr);
}

TEST_F(AppsFlyerTest, WithoutAnInstanceIdYetTheSdkStartsWithAnEmptyCustomerAndTheFileKey) {
    // Removes the environment key so that the key from the settings file is the one left to use.
    unsetenv("QUILLMOOR_ATTRIBUTION_DEV_KEY");
    auto controller = MakeController();
    controller.StartSdk();
    // Stops the test before the indexing below if calls are missing.
    ASSERT_EQ(sdk->calls.size(), 4U);
    EXPECT_EQ(sdk->calls[0], "customer user id ''");
    EXPECT_EQ(sdk->calls[1], "init FileKey00000000000000A without app id");
}

TEST_F(AppsFlyerTest, EveryMessagingTokenReachesTheUninstallTracking) {
    auto controller = MakeController();
    controller.StartSdk();
    Platform::Services::Firebase::FirebaseMessaging::TokenReceived().Invoke("token-1");
    Platform::Services::Firebase::FirebaseMessaging::TokenReceived().Invoke("token-2");
    // The start has already left entries, so just the last two are compared, in the order the
    // tokens arrived.
    EXPECT_EQ(std::vector<std::string>(sdk->calls.end() - 2, sdk->calls.end()),
              (std::vector<std::string>{"uninstall token token-1", "uninstall token token-2"}));
}

TEST_F(AppsFlyerTest, RawCallbackDataIsLoggedOnlyInDevelopmentBuildsAndFailuresAlways) {
    for (const bool development : {true, false}) {
        // Each pass expects exactly one message per failure, so those of the pass before have to
        // go.
        Logs().Clear();
        auto* object = Platform::Engine::GameObject::Create("AppsFlyer");
        auto& behaviour = object->AddComponent<AppsFlyerBehaviour>();
        sdk->calls.clear();
        behaviour.StartSdk(sdk, {"id", kKey, development});
        // Drops the calls made by the start, leaving the list to the callbacks.
        sdk->calls.clear();
        const auto receiver = sdk->receiver.lock();
        ASSERT_TRUE(receiver);
        receiver->onConversionDataSuccess(R"({"af_status": "Organic"})");
        receiver->onAppOpenAttribution(R"({"link": "x"})");
        receiver->onConversionDataFail("no network");
        receiver->onAppOpenAttributionFailure("bad link");
        const std::vector<std::string> logged =
            development ? std::vector<std::string>{R"(log onConversionDataSuccess {"af_status": "Organic"})",
                                                   R"(log onAppOpenAttribution {"link": "x"})"}
                        : std::vector<std::string>{};
        EXPECT_EQ(sdk->calls, logged) << development;
        EXPECT_EQ(Logs().Count(LogType::Warning, "onConversionDataFail: no network"), 1) << development;
        // Either log type is accepted, but the two counts together must be one, so a failure
        // logged both ways would not pass.
        EXPECT_EQ(Logs().Count(LogType::Exception, "onAppOpenAttributionFailure: bad link") +
                      Logs().Count(LogType::Error, "onAppOpenAttributionFailure: bad link"),
                  1)
            << development;
        Platform::Engine::Object::Destroy(object);
        // Runs a frame after the destroy and before the next pass creates another object named
        // AppsFlyer.
        RunFrame();
    }
}

TEST(AppsFlyerBuildType, OnlyAReleaseBuildInAnyLetterCaseOrNoBuildInformationCountsAsRelease) {
    using Tarnwick::BuildPipeline::Engine::Runtime::BuildInfo;
    using Tarnwick::Common::Option;
    // Varies the build type alone; the other fields stay fixed, so a different answer can come
    // from the type text only.
    const auto of = [](Option<std::string> type) {
        return BuildInfo(Option<std::string>("1.0"), Option<std::string>("7"), std::move(type),
                         Option<std::string>());
    };
    EXPECT_FALSE(AppsFlyerController::IsDevelopmentBuild(nullptr));
    for (const char* release : {"release", "Release", "RELEASE"}) {
        const auto info = of(Option<std::string>(release));
        EXPECT_FALSE(AppsFlyerController::IsDevelopmentBuild(&info)) << release;
    }
    // The entry releases shows that the whole text is compared; a prefix match would take it for a
    // release build.
    for (const char* development : {"debug", "development", "releases"}) {
        const auto info = of(Option<std::string>(development));
        EXPECT_TRUE(AppsFlyerController::IsDevelopmentBuild(&info)) << development;
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Analytics::AppsFlyer
