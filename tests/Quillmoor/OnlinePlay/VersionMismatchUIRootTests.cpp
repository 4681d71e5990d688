/*
 * Instantiates the version mismatch screen from its registered template and checks what presses,
 * the back button, time and cancellation do to it. The fixture's Present method runs frames until
 * the entry is idle, then hands the test the root, the handle and the still running task.
 * Addresses the engine reports as opened collect in one list that the tests compare. The screen
 * token is what the tests use to end a presentation, since no input in them closes it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/OnlinePlay/UI/VersionMismatch/VersionMismatchUIHandle.h"
#include "Quillmoor/OnlinePlay/UI/VersionMismatch/VersionMismatchUIRoot.h"
#include "Support/EngineFixture.h"
#include "Support/FakeUIBlockController.h"

namespace Tarnwick::Quillmoor::OnlinePlay::UI::VersionMismatch {
namespace {

class VersionMismatchUIRootTest : public Platform::Testing::EngineFixture {
protected:
    struct Shown {
        VersionMismatchUIRoot* root = nullptr;
        std::shared_ptr<VersionMismatchUIHandle> handle;
        Platform::Async::Task<> presented;
    };

    // The wait stops after 120 frames, so an entry that never completes fails the expectation
    // below instead of hanging the run.
    Shown Present(const std::string& storeUrl) {
        VersionMismatchUIRoot::RegisterTemplate();
        const auto* screenTemplate =
            Platform::Engine::Resources::LoadTemplate(VersionMismatchUIRoot::TemplateKey);
        EXPECT_NE(screenTemplate, nullptr);
        auto* instance = Platform::Engine::Object::Instantiate(*screenTemplate);
        Shown shown;
        shown.root = instance->GetComponent<VersionMismatchUIRoot>();
        shown.handle = std::make_shared<VersionMismatchUIHandle>(storeUrl);
        Tarnwick::UI::IUIRoot<VersionMismatchUIHandle>& asRoot = *shown.root;
        shown.presented = asRoot.Present(
            shown.handle, 1, std::make_shared<Quillmoor::Testing::FakeUIBlockController>(), screen.Token());
        for (int frame = 0; frame < 120 && !shown.handle->OnEnterIdle().IsCompleted(); ++frame) {
            RunFrame();
        }
        EXPECT_TRUE(shown.handle->OnEnterIdle().IsCompletedSuccessfully());
        return shown;
    }

    Platform::Async::CancellationTokenSource screen;
    std::vector<std::string> opened;
    // Declared after opened, so it is destroyed before the vector its callback appends to.
    Platform::Subscription listening = Platform::Engine::ApplicationEvents::UrlOpened().Subscribe(
        [this](const std::string& url) { opened.push_back(url); });
};

TEST_F(VersionMismatchUIRootTest, EveryPressOpensTheStoreAndNeitherBackNorTimeClosesIt) {
    const Shown shown = Present("https://store.example/quillmoor?id=1&x=$(reboot)");
    ASSERT_TRUE(shown.root->UpdateButton);
    shown.root->UpdateButton->Press();
    shown.root->BackButtonHandler().HandleAndroidBackButtonPressed();
    shown.root->UpdateButton->Press();
    RunFrames(60);

    // The parentheses pick the count constructor: two copies, one for each press. The whole string
    // is compared, so the & and $( ) must arrive unchanged.
    EXPECT_EQ(opened, (std::vector<std::string>(2, "https://store.example/quillmoor?id=1&x=$(reboot)")));
    EXPECT_FALSE(shown.handle->OnExitIdle().IsCompleted());
    EXPECT_FALSE(shown.presented.IsCompleted());

    screen.Cancel();
    RunFrames(2);
    // Cancelling completes the presentation, but the handle must not count that as success.
    EXPECT_TRUE(shown.presented.IsCompleted());
    EXPECT_FALSE(shown.handle->OnComplete().IsCompletedSuccessfully());
}

TEST_F(VersionMismatchUIRootTest, AnEmptyAddressIsStillHandedToTheEngine) {
    const Shown shown = Present("");
    shown.root->UpdateButton->Press();
    RunFrames(2);
    // The engine is asked, and refuses an address that is not a web page.
    EXPECT_TRUE(opened.empty());
    // An empty list alone would also pass if the press did nothing; the single warning shows that
    // the engine was asked.
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "OpenURL refused"), 1);
    EXPECT_FALSE(shown.presented.IsCompleted());
    screen.Cancel();
    RunFrames(2);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::OnlinePlay::UI::VersionMismatch
