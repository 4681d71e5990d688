/*
 * Plays a conversation of three lines through the UI root controller and checks how its screen
 * ends, after the last line and by cancellation. Show opens the screen and returns the handle that
 * reports its progress, while Presenter looks the live screen up in the scene so a test can push
 * the lines on. The back button input is a fake that a test can press, and the analytics only
 * record, so their list of events can be compared in order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/Object.h"
#include "Quillmoor/Conversation/ConversationPresenter.h"
#include "Quillmoor/Conversation/ConversationTestSupport.h"
#include "Quillmoor/Conversation/ConversationUIPresenter.h"
#include "Quillmoor/Conversation/UI/MiniConversationUIRoot.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonController.h"
#include "Quillmoor/UI/Core/UIRootController.h"
#include "Quillmoor/UI/Core/UIRootProvider.h"
#include "Support/FakeBackButtonInput.h"
#include "Support/FakeUIBlockController.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Conversation {
namespace {

using Strings = std::vector<std::string>;

class MiniConversationTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The asset catalog is static state, so it is emptied before this test registers its own
        // content and again in TearDown. Content and template must be registered before Show asks
        // for them.
        Platform::Assets::AssetCatalog::Clear();
        Testing::RegisterConversationContent("title: Mini\n---\nTilda: one\nTilda: two\nTilda: three\n===\n");
        MiniConversationUIRoot::RegisterTemplate();
        Platform::Assets::AssetCatalog::RegisterText("UIRoots/_empty.txt", "");
        backButton = std::make_shared<AndroidBackButton::AndroidBackButtonController>(input);
        // The back button controller and the provider are initialised before the root controller
        // receives them.
        backButton->Initialize();
        provider = std::make_shared<Tarnwick::UI::UIRootProvider>();
        provider->Initialize();
        uiRoots = std::make_shared<Tarnwick::UI::UIRootController>(
            provider, backButton, std::make_shared<Quillmoor::Testing::FakeUIBlockController>());
        // Show hands this container to the screen's handle, so the bindings have to be there
        // before the first Show.
        container->Bind<ICutscenesAnalyticsController>().FromInstance(analytics);
        container->Bind<PlayerLevel::IPlayerLevelAggregate>().FromInstance(
            std::make_shared<Testing::FixedLevel>());
    }
    // The cancellation and three frames let an open screen end while its controller still exists.
    // The controller then goes before the provider and the back button it was built on.
    void TearDown() override {
        cts.Cancel();
        RunFrames(3);
        uiRoots.reset();
        provider->Dispose();
        backButton->Dispose();
        UiFixture::TearDown();
        Platform::Assets::AssetCatalog::Clear();
    }
    std::shared_ptr<MiniConversationUIHandle> Show() {
        return uiRoots->ShowUI<MiniConversationUIRoot>(
            std::make_shared<MiniConversationUIHandle>("Mini", *container), cts.Token());
    }
    // Null until the screen's root is in the scene, so callers that wait for it must check the
    // pointer before using it.
    static ConversationPresenter* Presenter() {
        auto* root = Platform::Engine::Object::FindObjectOfType<MiniConversationUIRoot>();
        return root != nullptr ? root->ConversationPresenter.Get() : nullptr;
    }
    // Frames until `done` holds, at most 200.
    template <class Done>
    bool RunUntil(Done done) {
        // The condition is checked before each frame, so one that already holds costs no frame.
        // The call after the loop still sees what the 200th frame brought.
        for (int frame = 0; frame < 200; ++frame) {
            if (done()) {
                return true;
            }
            RunFrame();
        }
        return done();
    }

    std::shared_ptr<Quillmoor::Testing::FakeBackButtonInput> input =
        std::make_shared<Quillmoor::Testing::FakeBackButtonInput>();
    std::shared_ptr<AndroidBackButton::AndroidBackButtonController> backButton;
    std::shared_ptr<Tarnwick::UI::UIRootProvider> provider;
    std::shared_ptr<Tarnwick::UI::UIRootController> uiRoots;
    std::shared_ptr<Testing::RecordingCutscenes> analytics = std::make_shared<Testing::RecordingCutscenes>();
    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    Platform::Async::CancellationTokenSource cts;
};

TEST_F(MiniConversationTest, PlaysItsNodeReportsEachLineThenCloses) {
    const auto handle = Show();
    // Waiting for the presenter alone is not enough: until it waits for a line, there is no
    // current line to complete.
    ASSERT_TRUE(RunUntil([] {
        auto* presenter = Presenter();
        return presenter != nullptr && presenter->ConversationUIPresenter.Get()->IsWaitingForLine();
    }));
    ConversationPresenter* presenter = Presenter();
    EXPECT_TRUE(presenter->GetGameObject().ActiveInHierarchy());

    // A press that was obeyed would make the screen leave its idle state, so the open OnExitIdle
    // and the unchanged first line show that it had no effect.
    input->pressed.Invoke();
    RunFrames(2);
    EXPECT_FALSE(handle->OnExitIdle().IsCompleted()) << "the back button is ignored";
    EXPECT_EQ(presenter->ConversationUIPresenter.Get()->Line.Get()->GetText(), "one");

    // The frame after each call lets the conversation move on, so three calls finish three lines
    // and not the first one three times.
    for (int line = 0; line < 3; ++line) {
        presenter->ForceCompleteCurrentLine();
        RunFrame();
    }
    ASSERT_TRUE(RunUntil([&] { return handle->OnComplete().IsCompleted(); }));

    EXPECT_TRUE(handle->OnComplete().IsCompletedSuccessfully());
    // Steps count from 0 and the line names from 1, so the second line is step 1 with 002_Mini-2.
    // Start and completion each appear once, around the steps.
    EXPECT_EQ(analytics->events,
              (Strings{"started Mini", "step Mini 0 001_Mini-1 ", "step Mini 1 002_Mini-2 ",
                       "step Mini 2 003_Mini-3 ", "completed Mini"}));
    // The handle completes before the screen's object is gone, so the scene is searched only after
    // two more frames.
    RunFrames(2);
    EXPECT_EQ(Platform::Engine::Object::FindObjectOfType<MiniConversationUIRoot>(), nullptr);
}

TEST_F(MiniConversationTest, CancelledWhileItPlaysTheScreenEndsCancelled) {
    const auto handle = Show();
    ASSERT_TRUE(RunUntil([] {
        auto* presenter = Presenter();
        return presenter != nullptr && presenter->ConversationUIPresenter.Get()->IsWaitingForLine();
    }));
    cts.Cancel();
    RunFrames(3);
    // The handle must complete on cancellation as well, or whoever awaits the conversation would
    // wait forever; it only must not report success.
    EXPECT_TRUE(handle->OnComplete().IsCompleted());
    EXPECT_FALSE(handle->OnComplete().IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Conversation
