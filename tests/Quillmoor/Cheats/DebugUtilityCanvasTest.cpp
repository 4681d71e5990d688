/*
 * Runs the debug menu as a whole, in an application container and a game container below it, and
 * drives it with button presses and the Space key. The fixture binds one control in each
 * container, installs the menu in the game's and starts it through the kernel. The tests then read
 * the state of the button, the popup and the list from the resulting canvas. Disposing the kernel
 * ends the menu, so each test must let that happen only once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Di/Container.h"
#include "Platform/Di/Kernel.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/KeyCode.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/Cheats/DebugControlFixtures.h"
#include "Quillmoor/Cheats/DebugControlViewTemplateProvider.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlsPresenter.h"
#include "Quillmoor/Cheats/DebugSystem/DebugUIPresenter.h"
#include "Quillmoor/Cheats/DebugSystem/DebugUtilityViewInstaller.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Cheats {
namespace {

using Platform::Engine::GameObject;
using Testing::CountingButton;

// The menu as the contexts install it: the registry in the application's container, the debug menu
// installer in the game's, with a control bound in each.
class DebugUtilityCanvasTest : public Platform::Testing::UiFixture {
protected:
    // Bindings come first, then the roots, then the kernel. The registry has to be bound in the
    // application before the menu installer runs, because the installer binds one of its own when
    // it finds none.
    void SetUp() override {
        UiFixture::SetUp();
        application->BindInterfacesAndSelfTo<DebugControlViewTemplateProvider>().AsSingle();
        application->Bind<DebugSystem::IDebugControl, DebugSystem::IButtonDebugControl>().FromInstance(
            appControl);
        game->Bind<DebugSystem::IDebugControl, DebugSystem::IButtonDebugControl>().FromInstance(gameControl);
        game->Install<DebugSystem::DebugUtilityViewInstaller>();
        game->ResolveRoots();
        kernel = game->Resolve<Platform::Di::Kernel>();
        kernel->Initialize();
        presenter = game->Resolve<DebugSystem::DebugUIPresenter>().get();
        RunFrames(2);
    }
    void TearDown() override {
        // A test that has already disposed the kernel sets the flag, so Dispose is not called a
        // second time here.
        if (!disposed) {
            kernel->Dispose();
        }
        UiFixture::TearDown();
    }

    [[nodiscard]] bool ButtonShown() const {
        return presenter->DebugButton.Get()->GetGameObject().ActiveSelf();
    }
    [[nodiscard]] bool PopupShown() const { return presenter->DebugPopup.Get()->ActiveSelf(); }

    std::shared_ptr<CountingButton> appControl = std::make_shared<CountingButton>("Application knock");
    std::shared_ptr<CountingButton> gameControl = std::make_shared<CountingButton>("Game knock");
    std::shared_ptr<Platform::Di::Container> application = [] {
        auto container = Platform::Di::Container::Create();
        // The binding is marked for copying before the game container is created from this one in
        // a later initialiser, so that the game has a kernel of its own to resolve.
        container->Bind<Platform::Di::Kernel>().AsSingle().CopyIntoAllSubContainers();
        return container;
    }();
    std::shared_ptr<Platform::Di::Container> game = application->CreateSubContainer();
    std::shared_ptr<Platform::Di::Kernel> kernel;
    DebugSystem::DebugUIPresenter* presenter = nullptr;
    bool disposed = false;
};

TEST_F(DebugUtilityCanvasTest, TheCanvasIsMadeWithTheContainerAndStartsWithTheButtonAndNoPopup) {
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(presenter->GetGameObject().Name(), "DebugUtilityCanvas(Clone)");
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(PopupShown());
}

TEST_F(DebugUtilityCanvasTest, TheGameContextUsesTheApplicationsRegistryAndBindsItsOwnOnlyWithoutOne) {
    EXPECT_FALSE(game->HasLocalBinding<DebugSystem::IDebugControlViewTemplateProvider>());
    EXPECT_EQ(game->Resolve<DebugSystem::IDebugControlViewTemplateProvider>(),
              application->Resolve<DebugSystem::IDebugControlViewTemplateProvider>());

    // A container without a parent is the opposite case: no registry can be inherited, so the
    // installer has to add a local one.
    const auto alone = Platform::Di::Container::Create();
    alone->Install<DebugSystem::DebugUtilityViewInstaller>();
    EXPECT_TRUE(alone->HasLocalBinding<DebugSystem::IDebugControlViewTemplateProvider>());
}

TEST_F(DebugUtilityCanvasTest, OpeningFillsTheListWithTheGameControlsThenTheApplications) {
    presenter->DebugButton.Get()->Press();
    EXPECT_FALSE(ButtonShown());
    EXPECT_TRUE(PopupShown());

    // The list holds one control from each container, the game's own first and then the parent's,
    // although SetUp bound the application's first.
    auto& list = game->Resolve<DebugSystem::DebugControlsPresenter>()->GetTransform();
    ASSERT_EQ(list.ChildCount(), 2);
    EXPECT_EQ(list.GetChild(0)->GetGameObject().Name(), "Game knock");
    EXPECT_EQ(list.GetChild(1)->GetGameObject().Name(), "Application knock");
}

TEST_F(DebugUtilityCanvasTest, SpaceFlipsThePopupAloneAndTheCloseButtonBringsTheButtonBack) {
    presenter->DebugButton.Get()->Press();

    // Space touches only the popup, so there is a state in which neither it nor the button is
    // shown. Popup and button go from on/off to off/off, back to on/off with the second key press,
    // and to off/on with the close button.
    PressKey(Platform::Engine::KeyCode::Space);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(ButtonShown());

    PressKey(Platform::Engine::KeyCode::Space);
    EXPECT_TRUE(PopupShown());
    EXPECT_FALSE(ButtonShown());

    presenter->ClosePopupButton.Get()->Press();
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(ButtonShown());
}

TEST_F(DebugUtilityCanvasTest, DisposingTheContainerDestroysTheCanvas) {
    kernel->Dispose();
    disposed = true;
    // A frame is run before the search, so an object whose destruction waits for the end of the
    // frame is gone as well.
    RunFrames(1);
    EXPECT_EQ(Platform::Engine::Object::FindObjectOfType<DebugSystem::DebugUIPresenter>(true), nullptr);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Cheats
