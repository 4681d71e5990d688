/*
 * Checks how remote configuration is fetched and activated, and how its values force the player to
 * update. A failed fetch either holds the update behind a blocking screen until that is closed or,
 * when throttled, ends it. The version controller reads through the same RemoteConfigFirebase
 * object, so a test injects values, runs an update and only then asks the controller. The last
 * test drives the real update screen frame by frame instead of a recorded one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "OnlinePlayTestSupport.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Services/Firebase/FirebaseRemoteConfig.h"
#include "Platform/Services/Firebase/FirebaseStandIn.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/OnlinePlay/RemoteConfig/AppVersionUpdateUIHandle.h"
#include "Quillmoor/OnlinePlay/RemoteConfig/AppVersionUpdateUIRoot.h"
#include "Quillmoor/OnlinePlay/RemoteConfig/RemoteConfigFirebase.h"
#include "Quillmoor/OnlinePlay/RemoteConfig/VersionUpdateController.h"
#include "Support/EngineFixture.h"
#include "Support/FakeUIBlockController.h"
#include "Support/ServerFixture.h"

namespace Tarnwick::Quillmoor::OnlinePlay::Testing {
namespace {

namespace Firebase = Platform::Services::Firebase;
using Firebase::FetchFailureReason;
using Firebase::FirebaseCall;
using Firebase::FirebaseStandIn;
using Platform::Engine::LogType;

class RemoteConfigTest : public ::testing::Test {
protected:
    // Reset comes before DefaultInstance so that `sdk` belongs to the fresh state, and the objects
    // under test are then built on that same instance.
    void SetUp() override {
        FirebaseStandIn::Reset();
        sdk = Firebase::FirebaseRemoteConfig::DefaultInstance();
        remoteConfig = std::make_shared<RemoteConfigFirebase>(sdk, h.screens);
        versions = std::make_unique<VersionUpdateController>(remoteConfig, h.screens);
    }
    // The Firebase state is static, so injected values and planned failures could otherwise reach
    // a later test.
    void TearDown() override { FirebaseStandIn::Reset(); }

    OnlinePlayHarness h;
    std::shared_ptr<Firebase::FirebaseRemoteConfig> sdk;
    std::shared_ptr<RemoteConfigFirebase> remoteConfig;
    std::unique_ptr<VersionUpdateController> versions;

    // Fits only updates that finish by themselves; one held behind a failure screen would use up
    // the frame limit.
    void Update() { h.Await(remoteConfig->UpdateValues({})); }
};

TEST_F(RemoteConfigTest, AFailedFetchWaitsBehindTheFailureScreenWithItsCodeThenActivates) {
    struct Case {
        FetchFailureReason reason;
        const char* name;
        const char* code;
    };
    // The last case is a reason outside the named ones: it is logged as its number and gets the
    // same code as Error.
    const Case cases[] = {{FetchFailureReason::Error, "Error", "FIR_022"},
                          {FetchFailureReason::Invalid, "Invalid", "FIR_020"},
                          {static_cast<FetchFailureReason>(7), "7", "FIR_022"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The call counts start again for each case. The recorded screens do not, which is why the
        // new screen's index comes from `screensBefore`: 0, 1, then 2.
        FirebaseStandIn::Reset();
        sdk = Firebase::FirebaseRemoteConfig::DefaultInstance();
        remoteConfig = std::make_shared<RemoteConfigFirebase>(sdk, h.screens);
        h.logs->Clear();
        const std::size_t screensBefore = h.screens->Screens().size();
        // One reason is queued, so the first fetch fails and the one after the screen closes
        // succeeds: two fetches and one activation in all.
        sdk->FailNextFetches({c.reason});

        const auto update = remoteConfig->UpdateValues({});
        h.RunUntil([&] { return h.screens->OpenCount() == 1; });

        EXPECT_EQ(h.logs->Count(LogType::Exception,
                                std::string("Fetching firebase configs failed with reason: ") + c.name),
                  1);
        ASSERT_EQ(h.screens->Screens().size(), screensBefore + 1);
        EXPECT_TRUE(h.screens->Screens().back().request.isBlocking);
        EXPECT_EQ(h.screens->FailureScreen(screensBefore)->ErrorCode(),
                  Tarnwick::Common::Option<std::string>(c.code));
        EXPECT_EQ(FirebaseStandIn::CountOf(FirebaseCall::RemoteConfigActivate), 0);
        h.host.RunFrames(5);
        EXPECT_FALSE(update.IsCompleted());

        h.screens->Close(screensBefore);
        h.Await(update);
        EXPECT_EQ(FirebaseStandIn::CountOf(FirebaseCall::RemoteConfigFetch), 2);
        EXPECT_EQ(FirebaseStandIn::CountOf(FirebaseCall::RemoteConfigActivate), 1);
        EXPECT_EQ(remoteConfig->GetValue("forceUpdateRequired").Source(), Firebase::ValueSource::RemoteValue);
    }
}

TEST_F(RemoteConfigTest, AThrottledFetchEndsTheUpdateWithoutScreenOrActivation) {
    sdk->FailNextFetches({FetchFailureReason::Throttled});
    // The update completes normally although nothing was activated, so the value read below is
    // still the static fallback.
    Update();
    EXPECT_EQ(h.logs->Count(LogType::Exception, "Fetching firebase configs failed with reason: Throttled"),
              1);
    EXPECT_TRUE(h.screens->Screens().empty());
    EXPECT_EQ(FirebaseStandIn::CountOf(FirebaseCall::RemoteConfigActivate), 0);
    EXPECT_EQ(remoteConfig->GetValue("forceUpdateRequired").Source(), Firebase::ValueSource::StaticValue);
}

// Throttled has a code of its own, although a throttled fetch shows no screen to carry it.
TEST_F(RemoteConfigTest, ErrorCodesFollowTheFailureReason) {
    EXPECT_EQ(RemoteConfigFirebase::GetErrorCode(FetchFailureReason::Invalid), "FIR_020");
    EXPECT_EQ(RemoteConfigFirebase::GetErrorCode(FetchFailureReason::Throttled), "FIR_021");
    EXPECT_EQ(RemoteConfigFirebase::GetErrorCode(FetchFailureReason::Error), "FIR_022");
}

TEST_F(RemoteConfigTest, AnUpdateIsRequiredOnlyWhenTheValueSaysSo) {
    EXPECT_FALSE(versions->UpdateRequired());

    sdk->InjectValues({{"forceUpdateRequired", "maybe"}});
    Update();
    // Text that is not a boolean throws instead of counting as false, so callers must expect the
    // exception.
    EXPECT_THROW((void)versions->UpdateRequired(), std::invalid_argument);

    sdk->InjectValues({{"forceUpdateRequired", "true"}});
    Update();
    EXPECT_TRUE(versions->UpdateRequired());
}

TEST_F(RemoteConfigTest, TheUpdatePromptShowsTheStorePageAndNeverCompletes) {
    sdk->InjectValues(
        {{"forceUpdateRequired", "true"}, {"forceUpdateStoreUrl", "https://store.example/quillmoor"}});
    Update();

    Platform::Async::CancellationTokenSource context;
    const auto prompt = versions->PromptUserToUpdate(context.Token());
    ASSERT_EQ(h.screens->Screens().size(), 1u);
    const auto& request = h.screens->Screens()[0].request;
    EXPECT_EQ(request.rootTypeName, "AppVersionUpdateUIRoot");
    EXPECT_TRUE(request.isBlocking);
    // The cast shows that the request carries the update screen's own handle type, which brings
    // the address from `forceUpdateStoreUrl`.
    const auto handle = std::dynamic_pointer_cast<AppVersionUpdateUIHandle>(request.handle);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->StoreURL(), "https://store.example/quillmoor");
    h.host.RunFrames(10);
    EXPECT_FALSE(prompt.IsCompleted());
    // Only the end of the application context ends it.
    context.Cancel();
    EXPECT_TRUE(prompt.IsCanceled());
}

// The update screen itself, on a running engine.
class AppVersionUpdateScreenTest : public Platform::Testing::EngineFixture {};

TEST_F(AppVersionUpdateScreenTest, EveryPressOpensTheStoreAndNothingClosesTheScreen) {
    AppVersionUpdateUIRoot::RegisterTemplate();
    const auto* screenTemplate =
        Platform::Engine::Resources::LoadTemplate(AppVersionUpdateUIRoot::TemplateKey);
    ASSERT_NE(screenTemplate, nullptr);
    // The parts are looked up by path, such as "Content/Title", so renaming or moving one in the
    // template fails here.
    for (const char* part : {"Title", "Message", "UpdateButton"}) {
        EXPECT_NE(screenTemplate->GetTransform().Find(std::string("Content/") + part), nullptr) << part;
    }
    auto* instance = Platform::Engine::Object::Instantiate(*screenTemplate);
    auto* root = instance->GetComponent<AppVersionUpdateUIRoot>();
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(root->UpdateButton);

    std::vector<std::string> opened;
    auto listening = Platform::Engine::ApplicationEvents::UrlOpened().Subscribe(
        [&](const std::string& url) { opened.push_back(url); });
    const auto handle = std::make_shared<AppVersionUpdateUIHandle>("https://store.example/quillmoor");
    Platform::Async::CancellationTokenSource screen;
    Tarnwick::UI::IUIRoot<AppVersionUpdateUIHandle>& asRoot = *root;
    const auto presented = asRoot.Present(
        handle, 1, std::make_shared<Quillmoor::Testing::FakeUIBlockController>(), screen.Token());
    // Entering can take several frames. The limit of 120 keeps a screen that never becomes idle
    // from hanging the test, and the assertion after the loop reports it.
    for (int frame = 0; frame < 120 && !handle->OnEnterIdle().IsCompleted(); ++frame) {
        RunFrame();
    }
    ASSERT_TRUE(handle->OnEnterIdle().IsCompletedSuccessfully());

    root->UpdateButton->Press();
    root->UpdateButton->Press();
    root->BackButtonHandler().HandleAndroidBackButtonPressed();
    RunFrames(30);

    // Two entries for two presses: the presses are not merged, and the back button adds none.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://store.example/quillmoor",
                                                "https://store.example/quillmoor"}));
    EXPECT_FALSE(handle->OnExitIdle().IsCompleted());
    EXPECT_FALSE(presented.IsCompleted());
    // Cancellation gets two frames to take effect. The check asks only that the task is complete,
    // not how it ended.
    screen.Cancel();
    RunFrames(2);
    EXPECT_TRUE(presented.IsCompleted());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::OnlinePlay::Testing
