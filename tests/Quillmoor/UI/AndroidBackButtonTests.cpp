/*
 * Drives the Android back button from injected Escape keys to the registered handlers. The fixture
 * wires the controller through its installer, and a fake mediator's update event stands for the
 * frame, so a press travels from Input through the controller to a NamedHandler, which writes its
 * name to a shared log. The tests read that log to see who received a press, and in what order, as
 * handlers, locks and scopes come and go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/Kernel.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/KeyCode.h"
#include "Quillmoor/PlayerLoop/IUpdateEngineEventMediator.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonController.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonInstaller.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonLock.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonScope.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonController.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonHandler.h"

namespace {

using Platform::Engine::Input;
using Platform::Engine::KeyCode;
using namespace Tarnwick::Quillmoor::AndroidBackButton;

class FakeUpdateMediator final : public Tarnwick::Quillmoor::PlayerLoop::IUpdateEngineEventMediator {
public:
    // Returned by reference, so the subscriber and the test's Invoke work on the same event.
    [[nodiscard]] Platform::Event<>& OnUpdate() override { return onUpdate; }
    Platform::Event<> onUpdate;
};

using Log = std::vector<std::string>;

class NamedHandler final : public IAndroidBackButtonHandler {
public:
    NamedHandler(std::string name, Log& log) : name_(std::move(name)), log_(&log) {}
    void HandleAndroidBackButtonPressed() override { log_->push_back(name_); }

private:
    std::string name_;
    // Points at the fixture's log, which must outlive the handler.
    Log* log_;
};

// The real pair, wired by their installer in an application-like container, fed by a fake frame event.
class AndroidBackButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Input is shared static state, so keys left over from an earlier test are dropped before
        // the controller can see them.
        Input::Reset();
        container_ = Platform::Di::Container::Create();
        // The mediator is bound before the roots are resolved, so the fake is there when the
        // controller's dependencies are looked up.
        container_->BindInstance<Tarnwick::Quillmoor::PlayerLoop::IUpdateEngineEventMediator>(mediator_);
        container_->Install<AndroidBackButtonInstaller>();
        container_->ResolveRoots();
        kernel_ = std::make_unique<Platform::Di::Kernel>(*container_);
        kernel_->Initialize();
        controller_ = container_->Resolve<IAndroidBackButtonController>();
    }
    void TearDown() override {
        // Disposal comes while the mediator and the handlers are still alive, since members are
        // destroyed only after TearDown.
        kernel_->Dispose();
        Input::Reset();
    }

    // One frame in which the key was pressed `presses` times.
    void Frame(int presses = 1) {
        for (int i = 0; i < presses; ++i) {
            // Down and up are both injected before the frame begins, so the key is already
            // released when the update runs and the press must still count.
            Input::InjectKey(KeyCode::Escape, true);
            Input::InjectKey(KeyCode::Escape, false);
        }
        // The input frame has to begin before the update event, or the listener would look at the
        // previous frame's keys.
        Input::BeginFrame();
        mediator_->onUpdate.Invoke();
    }

    std::shared_ptr<FakeUpdateMediator> mediator_ = std::make_shared<FakeUpdateMediator>();
    std::shared_ptr<Platform::Di::Container> container_;
    std::unique_ptr<Platform::Di::Kernel> kernel_;
    std::shared_ptr<IAndroidBackButtonController> controller_;
    // Declared before a_ and b_, because both take its address when they are constructed.
    Log log_;
    NamedHandler a_{"A", log_};
    NamedHandler b_{"B", log_};
};

TEST_F(AndroidBackButtonTest, WithoutHandlersThePressDoesNothing) {
    Frame();
    EXPECT_TRUE(log_.empty());
}

TEST_F(AndroidBackButtonTest, TheNewestHandlerAloneReceives) {
    controller_->AddBackButtonHandler(a_);
    controller_->AddBackButtonHandler(b_);
    Frame();
    controller_->RemoveBackButtonHandler(b_);
    Frame();
    // B was added last and takes the first press alone; once B is removed, the second press falls
    // to A.
    EXPECT_EQ(log_, (Log{"B", "A"}));
}

TEST_F(AndroidBackButtonTest, EachRegistrationNeedsItsOwnRemoval) {
    controller_->AddBackButtonHandler(a_);
    controller_->AddBackButtonHandler(b_);
    controller_->AddBackButtonHandler(a_);
    // The registrations go from A, B, A to B, A, so the next press still logs "A".
    controller_->RemoveBackButtonHandler(a_);  // the oldest A goes, the newest stays
    Frame();
    controller_->RemoveBackButtonHandler(a_);
    controller_->RemoveBackButtonHandler(a_);  // not registered any more: ignored
    Frame();
    EXPECT_EQ(log_, (Log{"A", "B"}));
}

TEST_F(AndroidBackButtonTest, ALockSilencesTheButtonUntilDisposed) {
    controller_->AddBackButtonHandler(a_);
    const auto first = controller_->LockBackButton();
    const auto second = controller_->LockBackButton();
    Frame();
    first->Dispose();
    // If the locks were merely counted down on each call, two disposals would bring the count from
    // 2 to 0 and the next frame would log "A".
    first->Dispose();  // a second dispose must not release the other lock
    Frame();
    EXPECT_TRUE(log_.empty());

    second->Dispose();
    controller_->AddBackButtonHandler(b_);
    Frame();
    // A single "B" also shows that the presses made under the locks were swallowed, not kept for
    // later.
    EXPECT_EQ(log_, (Log{"B"}));
}

TEST_F(AndroidBackButtonTest, ALockDroppedWithoutDisposeLetsGo) {
    controller_->AddBackButtonHandler(a_);
    { const auto lock = controller_->LockBackButton(); }
    // The lock went out of scope without Dispose, so its destructor has to release the button.
    Frame();
    EXPECT_EQ(log_, (Log{"A"}));
}

TEST_F(AndroidBackButtonTest, SeveralPressesInOneFrameAreOneAndAHeldKeyIsNotRepeated) {
    controller_->AddBackButtonHandler(a_);
    // Two presses and releases before a single update give one call, not two.
    Frame(2);
    EXPECT_EQ(log_, (Log{"A"}));

    Input::InjectKey(KeyCode::Escape, true);
    Input::BeginFrame();
    mediator_->onUpdate.Invoke();
    // No new key event is injected, so this frame sees a key that is down but not newly pressed;
    // the log gains one "A" for both frames.
    Input::BeginFrame();  // still held next frame
    mediator_->onUpdate.Invoke();
    EXPECT_EQ(log_, (Log{"A", "A"}));
}

TEST_F(AndroidBackButtonTest, AReceiverMayRemoveItselfWhileHandling) {
    class ClosingScreen final : public IAndroidBackButtonHandler {
    public:
        ClosingScreen(IAndroidBackButtonController& controller, Log& log)
            : controller_(controller), log_(log) {}
        void HandleAndroidBackButtonPressed() override {
            log_.push_back("closing");
            // The handler changes the registrations while the controller is in the middle of
            // calling it, so the controller must not depend on them staying the same after the
            // call.
            controller_.RemoveBackButtonHandler(*this);
        }

    private:
        IAndroidBackButtonController& controller_;
        Log& log_;
    } closing(*controller_, log_);

    controller_->AddBackButtonHandler(a_);
    controller_->AddBackButtonHandler(closing);
    Frame();
    Frame();
    // The first press ends with the closing handler and does not fall through to A; A gets the
    // second one.
    EXPECT_EQ(log_, (Log{"closing", "A"}));
}

TEST_F(AndroidBackButtonTest, AScopeRegistersForItsLifetimeOnly) {
    controller_->AddBackButtonHandler(a_);
    {
        AndroidBackButtonScope scope(controller_, b_);
        // The move hands the registration over without adding or removing one.
        AndroidBackButtonScope moved = std::move(scope);  // still one registration
        Frame();
        // Were this to remove b_, the next frame would log "A" instead of the second "B".
        scope.Dispose();  // the moved-from scope owns nothing
        Frame();
    }
    Frame();
    EXPECT_EQ(log_, (Log{"B", "B", "A"}));
}

TEST_F(AndroidBackButtonTest, AfterDisposalTheKeyReachesNobody) {
    controller_->AddBackButtonHandler(a_);
    // TearDown disposes the kernel again after this, so a second disposal has to be harmless.
    kernel_->Dispose();
    Frame();
    EXPECT_TRUE(log_.empty());
}

}  // namespace
