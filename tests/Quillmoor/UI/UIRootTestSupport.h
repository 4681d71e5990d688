#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Event.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Tween/Tween.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonController.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonInputController.h"
#include "Quillmoor/UI/Core/UIHandleBase.h"
#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"
#include "Quillmoor/UI/Core/UIRootBase.h"
#include "Quillmoor/UI/Core/UIRootController.h"
#include "Quillmoor/UI/Core/UIRootProvider.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"
#include "Support/FakeBackButtonInput.h"
#include "Support/FakeUIBlockController.h"
#include "Support/UiFixture.h"

namespace Platform::Ui {
class Button;
}

namespace Tarnwick::UI::Testing {

using Log = std::vector<std::string>;

class TestHandle final : public UIHandleBase {};
class ChoiceHandle final : public UIHandleWithResultBase<int> {};

// A small screen: logs its phases, idles until its "Close" button is clicked, and closes on back.
class TestRoot : public UIRootBase<TestHandle> {
public:
    static constexpr std::string_view TypeName = "TestRoot";

    TestRoot() = default;
    TestRoot(const TestRoot&) = default;

    static inline Log* log = nullptr;
    static inline std::vector<Platform::Engine::ObjectRef<TestRoot>> shown;

    Platform::Engine::ObjectRef<Platform::Ui::Button> closeButton;
    bool animations = true;
    bool failInit = false;

    void Close();

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;
    [[nodiscard]] Tarnwick::Common::Option<Platform::Tween::Tween> CreateShowAnimation() override;
    [[nodiscard]] Tarnwick::Common::Option<Platform::Tween::Tween> CreateHideAnimation() override;
};

// A result screen: its choice is 7 once "Close" is clicked.
class ChoiceRoot : public UIRootWithResultBase<ChoiceHandle, int> {
public:
    static constexpr std::string_view TypeName = "ChoiceRoot";

    ChoiceRoot() = default;
    ChoiceRoot(const ChoiceRoot&) = default;

    static inline std::vector<Platform::Engine::ObjectRef<ChoiceRoot>> shown;
    Platform::Engine::ObjectRef<Platform::Ui::Button> closeButton;

    void Close();

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<int> IdleWithResult(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override {}
};

// Records the objects it is made on (templates without a root script carry it).
class InstanceMarker final : public Platform::Engine::Component {
public:
    InstanceMarker() = default;
    InstanceMarker(const InstanceMarker&) = default;
    static inline std::vector<Platform::Engine::ObjectRef<Platform::Engine::GameObject>> made;

protected:
    void Awake() override { made.emplace_back(&GetGameObject()); }
};

using ::Tarnwick::Quillmoor::Testing::FakeBackButtonInput;

// The controller with its real provider and back button on the UI fixture; input blocks are recorded.
// Templates: "TestRoot" (own canvas, default animations), "QuietRoot" (no animations), "Plain" (no canvas
// of its own), "NoScript" (no root script), "Broken" (Init throws), "ChoiceRoot".
class UIRootFixture : public Platform::Testing::UiFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    template <class TRoot, class THandle>
    std::shared_ptr<THandle> Show(Tarnwick::Common::Option<std::string> templateName = {},
                                  bool isBlocking = false) {
        return controller->ShowUI<TRoot>(std::make_shared<THandle>(), cts.Token(), std::move(templateName),
                                         isBlocking);
    }

    // Runs frames until `done` holds; fails the test after `maxFrames`. Returns the frames run.
    int RunUntil(const std::function<bool()>& done, int maxFrames = 200);
    void PressBack() { backButton->HandleAndroidBackButtonPressed(); }
    [[nodiscard]] static TestRoot& Shown(std::size_t index);

    Log log;
    std::vector<std::string> unobserved;
    std::shared_ptr<Quillmoor::Testing::FakeUIBlockController> blocks;
    std::shared_ptr<Quillmoor::AndroidBackButton::AndroidBackButtonController> backButton;
    std::shared_ptr<UIRootProvider> provider;
    std::shared_ptr<UIRootController> controller;
    Platform::Async::CancellationTokenSource cts;

private:
    std::shared_ptr<FakeBackButtonInput> input_;
};

// Builds a screen template like the game's: a root (optionally with its own canvas) holding a
// "Background" group and a "Content" group with a "Close" button.
template <class TRoot>
TRoot& BuildRootTemplate(Platform::Engine::GameObject& root, bool ownCanvas);

}  // namespace Tarnwick::UI::Testing
