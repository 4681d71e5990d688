/*
 * Installs the UI root bindings into a container, starts them through the kernel and shows the
 * shared connection failure screen with the controller that comes out. The fixture lends only its
 * recorded blocks and back button; controller and provider are the container's own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/Kernel.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonController.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIHandle.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIRoot.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUITemplate.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UI/Core/IUIRootProvider.h"
#include "Quillmoor/UI/Core/UIRootInstaller.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "UIRootTestSupport.h"

namespace Tarnwick::UI::Testing {
namespace {

using Platform::Assets::AssetCatalog;

using UIRootInstallerTest = UIRootFixture;

TEST_F(UIRootInstallerTest, BindsOneControllerAndProviderThatShowTheSharedScreen) {
    auto container = Platform::Di::Container::Create();
    // Binding the fixture's instances makes PressBack reach the resolved controller as well.
    container->BindInstance<Quillmoor::UIBlock::IUIBlockController>(blocks);
    container->BindInstance<Quillmoor::AndroidBackButton::IAndroidBackButtonController>(backButton);
    container->Install<UIRootInstaller>();
    container->ResolveRoots();
    Platform::Di::Kernel kernel(*container);
    kernel.Initialize();

    const auto resolved = container->Resolve<IUIRootController>();
    // Resolving twice must give the same object, since two controllers would each keep a separate
    // stack and hand out the same layers.
    EXPECT_EQ(container->Resolve<IUIRootController>(), resolved);
    EXPECT_NE(container->Resolve<IUIRootProvider>(), nullptr);
    EXPECT_TRUE(AssetCatalog::Contains(General::UI::ConnectionFailureUITemplate::Address));
    RunFrames(2);
    EXPECT_TRUE(AssetCatalog::IsLoaded("UIRoots/_empty.txt"));

    const auto handle = General::UI::ConnectionFailureUIRoot::Show(*resolved, cts.Token());
    RunUntil([&] { return handle->OnEnterIdle().IsCompleted(); });
    // The caller passes no blocking flag here, so the screen's own Show asks for it.
    EXPECT_TRUE(resolved->HasAnyBlockingUI());
    PressBack();
    RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    EXPECT_TRUE(handle->OnComplete().IsCompletedSuccessfully());

    // Ends the container's objects while the engine still runs; TearDown disposes only the
    // fixture's own provider and back button.
    kernel.Dispose();
}

}  // namespace
}  // namespace Tarnwick::UI::Testing
