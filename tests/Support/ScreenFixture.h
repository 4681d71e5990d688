#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/Resources.h"
#include "Quillmoor/Root/RootContext.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonController.h"
#include "Quillmoor/UI/Core/UIRootController.h"
#include "Quillmoor/UI/Core/UIRootProvider.h"
#include "Support/FakeBackButtonInput.h"
#include "Support/FakeUIBlockController.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Testing {

// The real screen framework headless: the screen controller with the back button and a UI block that
// never blocks, over an empty root context. A test registers its templates and binds what its screens
// read in the root context after SetUp.
class ScreenFixture : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Platform::Assets::AssetCatalog::RegisterText("UIRoots/_empty.txt", "");
        Root::RootContext::SetContainer(Platform::Di::Container::Create());
        backButton = std::make_shared<AndroidBackButton::AndroidBackButtonController>(backKey);
        backButton->Initialize();
        provider = std::make_shared<Tarnwick::UI::UIRootProvider>();
        provider->Initialize();
        controller = std::make_shared<Tarnwick::UI::UIRootController>(provider, backButton, blocks);
    }
    void TearDown() override {
        cts.Cancel();
        RunFrames(3);
        controller.reset();
        provider->Dispose();
        backButton->Dispose();
        Root::RootContext::SetContainer(Platform::Di::Container::Create());
        UiFixture::TearDown();
        Platform::Assets::AssetCatalog::Clear();
        Platform::Engine::Resources::Clear();
    }

    // Runs frames until `done`; a test failure when it is not reached within `maxFrames`.
    void RunUntil(const std::function<bool()>& done, int maxFrames = 200) {
        for (int frames = 0; !done(); ++frames) {
            if (frames >= maxFrames) {
                ADD_FAILURE() << "not reached within " << maxFrames << " frames";
                return;
            }
            RunFrame();
        }
    }
    // Shows a screen and runs until it idles; it closes when `ct` (else the fixture's own token) cancels.
    template <class TRoot, class THandle>
    std::shared_ptr<THandle> Show(std::shared_ptr<THandle> handle) {
        return Show<TRoot>(std::move(handle), cts.Token());
    }
    template <class TRoot, class THandle>
    std::shared_ptr<THandle> Show(std::shared_ptr<THandle> handle,
                                  const Platform::Async::CancellationToken& ct) {
        controller->ShowUI<TRoot>(handle, ct, {}, true);
        RunUntil([&] { return handle->OnEnterIdle().IsCompleted(); });
        return handle;
    }

    std::shared_ptr<FakeBackButtonInput> backKey = std::make_shared<FakeBackButtonInput>();
    std::shared_ptr<FakeUIBlockController> blocks = std::make_shared<FakeUIBlockController>();
    std::shared_ptr<AndroidBackButton::AndroidBackButtonController> backButton;
    std::shared_ptr<Tarnwick::UI::UIRootProvider> provider;
    std::shared_ptr<Tarnwick::UI::UIRootController> controller;
    Platform::Async::CancellationTokenSource cts;
};

}  // namespace Tarnwick::Quillmoor::Testing
