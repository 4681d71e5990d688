/*
 * Tests how input blocks combine: the newest block still held decides the state, and that state
 * drives both a full-screen overlay and a lock on the back button. Most tests take blocks from a
 * real controller, dispose them in some order and compare the state, the overlay's visibility and
 * opacity, and the lock count. The overlay comes from a registered template and is created on
 * first use, so a test decides through that registration whether one can exist. The last test
 * builds the same parts through the installers and drives them with key presses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Core/Event.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/Kernel.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/KeyCode.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/PlayerLoop/IUpdateEngineEventMediator.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonController.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonInstaller.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonHandler.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonInputController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UI/UIBlockOverlay.h"
#include "Quillmoor/UIBlock/UI/UIBlockOverlayTemplate.h"
#include "Quillmoor/UIBlock/UIBlock.h"
#include "Quillmoor/UIBlock/UIBlockController.h"
#include "Quillmoor/UIBlock/UIBlockInstaller.h"
#include "Quillmoor/UIBlock/UIBlockOverlayProvider.h"
#include "Support/FakeBackButtonInput.h"
#include "Support/UiFixture.h"

namespace {

using Platform::Engine::LogType;
using Platform::Engine::Object;
using Tarnwick::Quillmoor::AndroidBackButton::AndroidBackButtonController;
using Tarnwick::Quillmoor::AndroidBackButton::IAndroidBackButtonHandler;
using Tarnwick::Quillmoor::AndroidBackButton::IAndroidBackButtonInputController;
using namespace Tarnwick::Quillmoor::UIBlock;
using UI::UIBlockOverlay;
using UI::UIBlockOverlayTemplate;

// The block's name and a full stop follow this prefix in the logged line.
constexpr const char* kUnknownBlockWarning = "UIBlockController: Tried to remove unknown UIBlock: ";

// Takes a block the way game code does; reports the line of the call.
std::shared_ptr<UIBlock> TakeBlock(IUIBlockController& controller, UIBlockState state, int& line) {
    // The call must stay on the line right after this one, or the reported number no longer
    // matches the block's name. The name of this function is part of the expected text as well.
    line = __LINE__ + 1;
    return controller.SetState(state);
}

// Nobody presses it.
using NoInput = Tarnwick::Quillmoor::Testing::FakeBackButtonInput;

// Plays the part of a screen that listens for the back button; a press that gets past the lock
// adds one.
class CountingHandler final : public IAndroidBackButtonHandler {
public:
    void HandleAndroidBackButtonPressed() override { ++presses; }
    int presses = 0;
};

// The real controller with the real overlay and back button, in a headless application with a UI canvas.
class UIBlockControllerTest : public Platform::Testing::UiFixture {
protected:
    // Clearing the resources leaves no overlay template registered, so a test without WithTemplate
    // starts with none. The input source never presses, which leaves BackButtonWorks as the only
    // origin of presses on this controller.
    void SetUp() override {
        UiFixture::SetUp();
        Platform::Engine::Resources::Clear();
        backButton_ = std::make_shared<AndroidBackButtonController>(std::make_shared<NoInput>());
        controller_ =
            std::make_shared<UIBlockController>(std::make_shared<UIBlockOverlayProvider>(), backButton_);
        backButton_->AddBackButtonHandler(handler_);
    }
    // Undoes the setup in reverse: the handler leaves while the back button still exists, and the
    // block controller, which was given the back button, is released before it.
    void TearDown() override {
        backButton_->RemoveBackButtonHandler(handler_);
        controller_.reset();
        backButton_.reset();
        Platform::Engine::Resources::Clear();
        UiFixture::TearDown();
    }

    // Kept out of SetUp because some tests need the template to be absent, registered late or
    // replaced by another.
    static void WithTemplate() { UIBlockOverlayTemplate::Register(); }

    // The true includes inactive objects; a hidden overlay is inactive and would otherwise look as
    // if it had never been made.
    [[nodiscard]] static std::vector<UIBlockOverlay*> Overlays() {
        return Object::FindObjectsOfType<UIBlockOverlay>(true);
    }
    // A missing overlay is recorded as a failure and then makes at() throw, so the test ends there
    // instead of reading past the vector.
    [[nodiscard]] static UIBlockOverlay& TheOverlay() {
        const auto overlays = Overlays();
        EXPECT_EQ(overlays.size(), 1U);
        return *overlays.at(0);
    }
    // Shown and opaque are separate facts: a Blocked state has an active overlay with opacity 0,
    // an Overlay state an active one with opacity 1.
    [[nodiscard]] static bool OverlayShown() { return TheOverlay().GetGameObject().ActiveSelf(); }
    [[nodiscard]] static float OverlayOpacity() { return TheOverlay().OverlayCanvasGroup()->Alpha(); }

    // Whether a press of the back button reaches the registered screen.
    [[nodiscard]] bool BackButtonWorks() {
        const int before = handler_.presses;
        backButton_->HandleAndroidBackButtonPressed();
        return handler_.presses > before;
    }

    std::shared_ptr<AndroidBackButtonController> backButton_;
    std::shared_ptr<UIBlockController> controller_;
    CountingHandler handler_;
};

TEST_F(UIBlockControllerTest, WithoutBlocksNothingIsBlocked) {
    WithTemplate();
    EXPECT_EQ(controller_->CurrentState(), UIBlockState::Unblocked);
    EXPECT_TRUE(Overlays().empty());  // made on first use only

    // Dispose hides the overlay but does not destroy it; OverlayShown below still expects to find
    // exactly one.
    controller_->SetState(UIBlockState::Overlay)->Dispose();

    EXPECT_EQ(controller_->CurrentState(), UIBlockState::Unblocked);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(backButton_->LockCount(), 0U);
    EXPECT_TRUE(BackButtonWorks());
}

// Even an Unblocked block creates the overlay, but leaves it inactive and takes no lock.
TEST_F(UIBlockControllerTest, AFreshOverlayStaysHiddenForAnUnblockedBlock) {
    WithTemplate();
    const auto block = controller_->SetState(UIBlockState::Unblocked);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(backButton_->LockCount(), 0U);
}

// The lock follows the resulting state, not the number of blocks: two blocks give a count of 1.
// Disposing the newer one hands the decision back to the older, which still blocks, so the lock
// stays until the last is gone.
TEST_F(UIBlockControllerTest, TheNewestBlockDecidesAndOneLockIsHeld) {
    WithTemplate();
    const auto overlay = controller_->SetState(UIBlockState::Overlay);
    const auto blocked = controller_->SetState(UIBlockState::Blocked);

    EXPECT_EQ(controller_->CurrentState(), UIBlockState::Blocked);
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(OverlayOpacity(), 0.0F);
    EXPECT_EQ(backButton_->LockCount(), 1U);
    EXPECT_FALSE(BackButtonWorks());

    blocked->Dispose();
    EXPECT_EQ(controller_->CurrentState(), UIBlockState::Overlay);
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(OverlayOpacity(), 1.0F);
    EXPECT_EQ(backButton_->LockCount(), 1U);

    overlay->Dispose();
    EXPECT_EQ(controller_->CurrentState(), UIBlockState::Unblocked);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(backButton_->LockCount(), 0U);
}

TEST_F(UIBlockControllerTest, RemovingAnOlderBlockKeepsTheNewestInForce) {
    WithTemplate();
    const auto overlay = controller_->SetState(UIBlockState::Overlay);
    const auto blocked = controller_->SetState(UIBlockState::Blocked);

    // Blocks need not be disposed in reverse order; removing one below the newest changes nothing
    // that can be seen.
    overlay->Dispose();

    EXPECT_EQ(controller_->CurrentState(), UIBlockState::Blocked);
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(OverlayOpacity(), 0.0F);
    EXPECT_EQ(backButton_->LockCount(), 1U);
}

// Unblocked is an entry like the others, not a reset. It wins while it is the newest, and the
// overlay beneath comes back with its lock once it is disposed. An idle screen relies on this to
// accept input inside a blocking flow.
TEST_F(UIBlockControllerTest, AnUnblockedBlockAboveAnOverlayLiftsItUntilDisposed) {
    WithTemplate();
    const auto flow = controller_->SetState(UIBlockState::Overlay);
    const auto idleScreen = controller_->SetState(UIBlockState::Unblocked, "ShowUI");

    EXPECT_EQ(controller_->CurrentState(), UIBlockState::Unblocked);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(backButton_->LockCount(), 0U);
    EXPECT_TRUE(BackButtonWorks());

    idleScreen->Dispose();

    EXPECT_EQ(controller_->CurrentState(), UIBlockState::Overlay);
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(OverlayOpacity(), 1.0F);
    EXPECT_EQ(backButton_->LockCount(), 1U);
    EXPECT_FALSE(BackButtonWorks());
}

TEST_F(UIBlockControllerTest, ABlockIsNamedAfterItsCallSite) {
    int line = 0;
    const auto block = TakeBlock(*controller_, UIBlockState::Blocked, line);
    EXPECT_EQ(block->Name(), "UIBlockControllerTests.cpp (" + std::to_string(line) + "): TakeBlock");
    EXPECT_EQ(block->State(), UIBlockState::Blocked);

    // Coroutines name themselves.
    const auto named = controller_->SetState(UIBlockState::Overlay, "Present");
    // Only both ends are compared, since the line of this call is not recorded. An explicit name
    // replaces the function but keeps the file and line.
    EXPECT_TRUE(named->Name().ends_with("): Present")) << named->Name();
    EXPECT_TRUE(named->Name().starts_with("UIBlockControllerTests.cpp (")) << named->Name();
}

TEST_F(UIBlockControllerTest, EachExtraDisposeWarnsWithTheNameAndReappliesTheState) {
    WithTemplate();
    int line = 0;
    const auto block = TakeBlock(*controller_, UIBlockState::Overlay, line);
    const std::string warning = std::string(kUnknownBlockWarning) + "UIBlockControllerTests.cpp (" +
                                std::to_string(line) + "): TakeBlock.";
    // Stays held to the end, so the state to reapply is Blocked whichever way the other block is
    // disposed.
    const auto other = controller_->SetState(UIBlockState::Blocked);
    block->Dispose();
    EXPECT_EQ(Logs().Count(LogType::Warning, kUnknownBlockWarning), 0);

    // Hiding the overlay by hand makes the reapplied state visible: the second Dispose removes
    // nothing, yet the overlay is active again afterwards.
    TheOverlay().GetGameObject().SetActive(false);  // something else hid it
    block->Dispose();

    EXPECT_EQ(Logs().Count(LogType::Warning, warning), 1);
    EXPECT_EQ(controller_->CurrentState(), UIBlockState::Blocked);
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(backButton_->LockCount(), 1U);

    // Warnings are not limited to one per block; the third Dispose brings the count to 2.
    block->Dispose();
    EXPECT_EQ(Logs().Count(LogType::Warning, warning), 2);
    EXPECT_EQ(controller_->CurrentState(), UIBlockState::Blocked);
}

// The state and the back button lock do not depend on the overlay. A failed load is not
// remembered, so the first SetState after the registration creates the overlay, and the next one
// reuses it.
TEST_F(UIBlockControllerTest, WithoutTheTemplateBlocksStillWorkAndTheLoadIsRetried) {
    const auto blocked = controller_->SetState(UIBlockState::Blocked);
    EXPECT_EQ(controller_->CurrentState(), UIBlockState::Blocked);
    EXPECT_EQ(backButton_->LockCount(), 1U);
    EXPECT_FALSE(BackButtonWorks());
    EXPECT_TRUE(Overlays().empty());

    WithTemplate();
    const auto overlay = controller_->SetState(UIBlockState::Overlay);
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(OverlayOpacity(), 1.0F);

    const auto again = controller_->SetState(UIBlockState::Blocked);
    EXPECT_EQ(Overlays().size(), 1U);  // made once
    EXPECT_EQ(backButton_->LockCount(), 1U);
}

TEST_F(UIBlockControllerTest, ATemplateWithoutTheScriptGivesNoOverlay) {
    // Registers an empty object under the overlay's path, so the load succeeds but the copy lacks
    // the component.
    Platform::Engine::Resources::RegisterTemplate(std::string(UIBlockOverlayTemplate::Path),
                                                  [](Platform::Engine::GameObject&) {});
    const auto blocked = controller_->SetState(UIBlockState::Blocked);
    EXPECT_EQ(controller_->CurrentState(), UIBlockState::Blocked);
    EXPECT_TRUE(Overlays().empty());
    for (const auto* object : Object::FindObjectsOfType<Platform::Engine::GameObject>(true)) {
        EXPECT_NE(object->Name(), "UIBlockOverlay(Clone)") << "no useless copy is left behind";
    }
    EXPECT_EQ(Logs().Count(LogType::Warning, "has no UIBlockOverlay"), 1);
}

TEST_F(UIBlockControllerTest, ANewOverlayStartsHidden) {
    WithTemplate();
    // Works beside the fixture's controller, which takes no block here and so makes no overlay of
    // its own; that keeps the count at one.
    UIBlockOverlayProvider provider;

    const auto overlay = provider.LoadUIOverlay();

    ASSERT_TRUE(overlay.HasValue());
    EXPECT_FALSE(OverlayShown());
    overlay.GetOrElse(nullptr)->SetState(UIBlockState::Overlay);
    EXPECT_TRUE(OverlayShown());
}

TEST_F(UIBlockControllerTest, TheOverlaySurvivesASceneLoad) {
    WithTemplate();
    const auto block = controller_->SetState(UIBlockState::Overlay);
    // A plain reference could not tell whether the object was destroyed by the load; this one can
    // be asked.
    const Platform::Engine::ObjectRef<UIBlockOverlay> overlay(TheOverlay());
    Platform::Engine::SceneManager::RegisterScene("UIBlockNextScene", -1, [](Platform::Engine::Scene) {});

    const auto load = Platform::Engine::SceneManager::LoadSceneAsync("UIBlockNextScene");
    // The cap of ten frames turns a load that never ends into a failed assertion instead of a
    // hang.
    for (int frame = 0; frame < 10 && !load.IsCompleted(); ++frame) {
        RunFrame();
    }
    ASSERT_TRUE(load.IsCompletedSuccessfully());

    ASSERT_TRUE(overlay.IsAlive());
    EXPECT_TRUE(overlay->GetGameObject().ActiveSelf());
    // The controller still drives the same overlay after the load, since disposing the block hides
    // the one captured before it.
    block->Dispose();
    EXPECT_FALSE(overlay->GetGameObject().ActiveSelf());
    Platform::Engine::SceneManager::ClearRegistrations();
}

TEST_F(UIBlockControllerTest, EvenAnInvisibleBlockCatchesTouchesAboveEveryScreen) {
    WithTemplate();
    auto& screen = Platform::Ui::UiFactory::CreateCanvas("Header", 10000);
    auto& button = Platform::Ui::UiFactory::CreateButton(*screen.GetRectTransform(), "Buy", "Buy");
    const auto block = controller_->SetState(UIBlockState::Blocked);
    // The button's position has to be laid out before its screen centre is taken for the raycast.
    LayOut();

    const auto hits = Platform::Ui::EventSystem::RaycastAll(ScreenCenter(*button.GetRectTransform()));

    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->Name(), "Dimmer");
    EXPECT_EQ(OverlayOpacity(), 0.0F);
}

// Lets a test raise the update event by hand, in place of a running player loop.
class FakeUpdateMediator final : public Tarnwick::Quillmoor::PlayerLoop::IUpdateEngineEventMediator {
public:
    [[nodiscard]] Platform::Event<>& OnUpdate() override { return onUpdate; }
    Platform::Event<> onUpdate;
};

TEST_F(UIBlockControllerTest, TheInstallersWireBlocksToTheBackButtonKey) {
    auto mediator = std::make_shared<FakeUpdateMediator>();
    auto container = Platform::Di::Container::Create();
    // Bound before the roots are resolved, so the installed parts receive this mediator and its
    // event.
    container->BindInstance<Tarnwick::Quillmoor::PlayerLoop::IUpdateEngineEventMediator>(mediator);
    container->Install<Tarnwick::Quillmoor::AndroidBackButton::AndroidBackButtonInstaller>();
    container->Install<UIBlockInstaller>();
    container->ResolveRoots();
    Platform::Di::Kernel kernel(*container);
    kernel.Initialize();
    CountingHandler screen;
    auto backButton =
        container->Resolve<Tarnwick::Quillmoor::AndroidBackButton::IAndroidBackButtonController>();
    backButton->AddBackButtonHandler(screen);
    // Down and up are injected first, then the input frame begins, then the update event runs the
    // listeners. Raising the event earlier would let them look before the key arrived in the
    // frame.
    const auto press = [&] {
        Platform::Engine::Input::InjectKey(Platform::Engine::KeyCode::Escape, true);
        Platform::Engine::Input::InjectKey(Platform::Engine::KeyCode::Escape, false);
        Platform::Engine::Input::BeginFrame();
        mediator->onUpdate.Invoke();
    };

    auto blocks = container->Resolve<IUIBlockController>();
    auto block = blocks->SetState(UIBlockState::Overlay);
    press();
    EXPECT_EQ(screen.presses, 0);
    EXPECT_TRUE(OverlayShown());  // the installer brought the template

    block->Dispose();
    press();
    // The total is 1 after two presses: the one made under the overlay was dropped, not kept for
    // later.
    EXPECT_EQ(screen.presses, 1);

    // The handler is a local, so it is taken out before it goes out of scope and before the kernel
    // is disposed.
    backButton->RemoveBackButtonHandler(screen);
    kernel.Dispose();
}

}  // namespace
