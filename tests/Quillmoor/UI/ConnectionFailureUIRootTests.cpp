/*
 * Exercises the connection failure screen through the UI controller, from showing it to its
 * removal from the stack. Each test shows a screen, runs frames until its handle reports the
 * wanted stage, then acts by tap, back button or cancellation. The handle's tasks mark the stages:
 * start, entering idle, leaving idle, completion. Input counts only while the screen is idle, so
 * tests that close it by input wait for that stage first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIHandle.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIRoot.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUITemplate.h"
#include "UIRootTestSupport.h"

namespace Tarnwick::UI::Testing {
namespace {

using General::UI::ConnectionFailureUIHandle;
using General::UI::ConnectionFailureUIRoot;

class ConnectionFailureTest : public UIRootFixture {
protected:
    void SetUp() override {
        UIRootFixture::SetUp();
        // The template has to be registered before a test shows the screen, since showing creates
        // a clone of it.
        General::UI::ConnectionFailureUITemplate::Register();
    }
    // Index 0 is the lowest screen. A missing index or a screen of another type throws, so the
    // test stops there instead of reading the wrong object.
    [[nodiscard]] ConnectionFailureUIRoot& Screen(std::size_t index) const {
        return dynamic_cast<ConnectionFailureUIRoot&>(controller->Stack().at(index)->Item());
    }
    // Both halves are needed: entering idle stays completed after the screen has moved on, so the
    // exit task tells whether it is still idle.
    static bool Idle(const std::shared_ptr<ConnectionFailureUIHandle>& handle) {
        return handle->OnEnterIdle().IsCompleted() && !handle->OnExitIdle().IsCompleted();
    }
};

TEST_F(ConnectionFailureTest, ShownThroughShowIsBlockingWithoutACodeAndClosesOnATapOfOk) {
    const auto handle = ConnectionFailureUIRoot::Show(*controller, cts.Token());
    RunUntil([&] { return Idle(handle); });
    EXPECT_TRUE(controller->HasAnyBlockingUI());
    // Show is given no error code, and the label's whole object is then switched off, not just
    // left without text.
    EXPECT_FALSE(Screen(0).ErrorCodeText()->GetGameObject().ActiveSelf());

    ASSERT_TRUE(ClickPath("ConnectionFailureUIRoot(Clone)/Content/OkButton"));
    RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    EXPECT_TRUE(handle->OnComplete().IsCompletedSuccessfully());
    EXPECT_FALSE(controller->HasAnyBlockingUI());
}

TEST_F(ConnectionFailureTest, AnErrorCodeIsShownExactly) {
    const auto handle = controller->ShowUI<ConnectionFailureUIRoot>(
        std::make_shared<ConnectionFailureUIHandle>(std::string("FIR_022")), cts.Token(), {}, true);
    RunUntil([&] { return handle->OnStart().IsCompleted(); });
    const Platform::Ui::Text* label = Screen(0).ErrorCodeText();
    EXPECT_TRUE(label->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(label->GetText(), "FIR_022");
}

TEST_F(ConnectionFailureTest, BackDoesNothingWhileShowingAndClosesLikeOkWhileIdle) {
    const auto handle = ConnectionFailureUIRoot::Show(*controller, cts.Token());
    RunUntil([&] { return handle->OnStart().IsCompleted(); });
    // The screen has started but is not idle yet, so this press lands in the middle of the show.
    RunFrames(2);
    PressBack();
    RunUntil([&] { return Idle(handle); });
    EXPECT_FALSE(handle->OnExitIdle().IsCompleted()) << "the press during the show was dropped";

    PressBack();
    // Idle ends within the press itself, with no frame run in between. Completion takes further
    // frames, hence the wait below.
    EXPECT_TRUE(handle->OnExitIdle().IsCompletedSuccessfully());
    RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    EXPECT_TRUE(handle->OnComplete().IsCompletedSuccessfully());
}

TEST_F(ConnectionFailureTest, TwoFailuresStackTwoScreensEachClosedByItsOwnOk) {
    const auto first = ConnectionFailureUIRoot::Show(*controller, cts.Token());
    RunUntil([&] { return Idle(first); });
    const auto second = ConnectionFailureUIRoot::Show(*controller, cts.Token());
    RunUntil([&] { return Idle(second); });
    ConnectionFailureUIRoot& lower = Screen(0);
    ConnectionFailureUIRoot& upper = Screen(1);
    EXPECT_EQ(upper.LayerIndex(), lower.LayerIndex() + 1);

    // Pressing each screen's own button, and not a path, settles which of the two is meant.
    upper.OkButton()->Press();
    RunUntil([&] { return second->OnComplete().IsCompleted(); });
    EXPECT_TRUE(Idle(first));
    lower.OkButton()->Press();
    RunUntil([&] { return first->OnComplete().IsCompleted(); });
    EXPECT_TRUE(first->OnComplete().IsCompletedSuccessfully());
}

TEST_F(ConnectionFailureTest, CancellingTheCallersTokenClosesTheScreen) {
    const auto handle = ConnectionFailureUIRoot::Show(*controller, cts.Token());
    RunUntil([&] { return Idle(handle); });
    // The name is copied now because the object no longer exists when it is looked up below.
    const std::string name = Screen(0).GetGameObject().Name();
    cts.Cancel();
    // The handle is cancelled inside Cancel() itself, while the stack and the object are checked
    // one frame later.
    EXPECT_TRUE(handle->OnComplete().IsCanceled());
    RunFrame();
    EXPECT_TRUE(controller->Stack().empty());
    EXPECT_EQ(Platform::Engine::GameObject::Find(name), nullptr);
}

}  // namespace
}  // namespace Tarnwick::UI::Testing
