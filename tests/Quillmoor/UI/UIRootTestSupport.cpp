/*
 * Supplies the scripted screens, their templates and the fixture behind the UI root tests. Screens
 * add themselves to static lists in Init and write their phases to the fixture's log, which is how
 * a test finds the live instances. SetUp fills the asset catalogue before it starts the provider
 * and controller, and TearDown cancels the showings and takes everything down in turn. Since the
 * lists and the log pointer are static, both ends have to reset them.
 */
#include "UIRootTestSupport.h"

#include <stdexcept>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/Forget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiFactory.h"

namespace Tarnwick::UI::Testing {

using Platform::Assets::AssetCatalog;
using Platform::Engine::Vector2;
using Platform::Ui::UiFactory;

void TestRoot::Close() {
    closeButton->Press();
}

// The instance is recorded before the possible throw, so a test can still check that a screen
// whose Init failed was released.
void TestRoot::Init() {
    shown.emplace_back(this);
    if (log != nullptr) {
        log->push_back("init");
    }
    if (failInit) {
        throw std::runtime_error("Init failed");
    }
}

// Not a coroutine: the entry is logged as soon as the phase calls it, and the button's own click
// task is handed back with the token passed on.
Platform::Async::Task<> TestRoot::Idle(Platform::Async::CancellationToken ct) {
    if (log != nullptr) {
        log->push_back("idle");
    }
    return closeButton->OnClickAsync(ct);
}

// The layer goes into the log so that a test can tell which of several stacked screens took the
// press.
void TestRoot::HandleAndroidBackButtonPressed() {
    if (log != nullptr) {
        log->push_back("back at layer " + std::to_string(LayerIndex()));
    }
    Close();
}

// An empty option stands for no tween at all; otherwise the base class supplies its default one.
Tarnwick::Common::Option<Platform::Tween::Tween> TestRoot::CreateShowAnimation() {
    if (!animations) {
        return {};
    }
    return UIRootBase::CreateShowAnimation();
}

Tarnwick::Common::Option<Platform::Tween::Tween> TestRoot::CreateHideAnimation() {
    if (!animations) {
        return {};
    }
    return UIRootBase::CreateHideAnimation();
}

void ChoiceRoot::Close() {
    closeButton->Press();
}

void ChoiceRoot::Init() {
    shown.emplace_back(this);
}

// The result exists only after a click. If the token is cancelled first, the wait does not come
// back normally and 7 is never returned.
Platform::Async::Task<int> ChoiceRoot::IdleWithResult(Platform::Async::CancellationToken ct) {
    co_await closeButton->OnClickAsync(ct);
    co_return 7;
}

// Returns the screen script so that a template can still change its flags after the build, as
// QuietRoot and Broken do. With ownCanvas false the root gets no canvas, leaving that to the
// showing.
template <class TRoot>
TRoot& BuildRootTemplate(Platform::Engine::GameObject& root, bool ownCanvas) {
    root.AddComponent<Platform::Ui::RectTransform>();
    if (ownCanvas) {
        root.AddComponent<Platform::Ui::Canvas>();
    }
    auto& screen = root.AddComponent<TRoot>();
    auto& background = UiFactory::CreateImage(root.GetTransform(), "Background", Vector2(1080, 1920));
    screen.SetBackground(&background.GetGameObject().template AddComponent<Platform::Ui::CanvasGroup>());
    auto& content = UiFactory::CreateRect(root.GetTransform(), "Content", Vector2(800, 600));
    screen.SetContent(&content.GetGameObject().template AddComponent<Platform::Ui::CanvasGroup>());
    screen.closeButton = &UiFactory::CreateButton(content, "Close", "Close");
    return screen;
}

// The template's body is visible in this source file only, so each root type used elsewhere needs
// its own instantiation here or the tests will not link.
template TestRoot& BuildRootTemplate<TestRoot>(Platform::Engine::GameObject&, bool);
template ChoiceRoot& BuildRootTemplate<ChoiceRoot>(Platform::Engine::GameObject&, bool);

void UIRootFixture::SetUp() {
    UiFixture::SetUp();
    AssetCatalog::Clear();
    // Points at a member of this fixture, so it is valid only until TearDown sets it back to null.
    TestRoot::log = &log;
    TestRoot::shown.clear();
    ChoiceRoot::shown.clear();
    InstanceMarker::made.clear();
    AssetCatalog::RegisterTemplate("UIRoots/TestRoot.prefab", [](Platform::Engine::GameObject& root) {
        BuildRootTemplate<TestRoot>(root, true);
    });
    AssetCatalog::RegisterTemplate("UIRoots/QuietRoot.prefab", [](Platform::Engine::GameObject& root) {
        BuildRootTemplate<TestRoot>(root, true).animations = false;
    });
    AssetCatalog::RegisterTemplate("UIRoots/Plain.prefab", [](Platform::Engine::GameObject& root) {
        BuildRootTemplate<TestRoot>(root, false);
    });
    AssetCatalog::RegisterTemplate("UIRoots/Broken.prefab", [](Platform::Engine::GameObject& root) {
        BuildRootTemplate<TestRoot>(root, true).failInit = true;
    });
    AssetCatalog::RegisterTemplate("UIRoots/NoScript.prefab", [](Platform::Engine::GameObject& root) {
        root.AddComponent<Platform::Ui::RectTransform>();
        root.AddComponent<Platform::Ui::Canvas>();
        root.AddComponent<InstanceMarker>();
    });
    AssetCatalog::RegisterTemplate("UIRoots/ChoiceRoot.prefab", [](Platform::Engine::GameObject& root) {
        BuildRootTemplate<ChoiceRoot>(root, true);
    });
    // Must be registered before provider->Initialize() below, because the provider loads this
    // placeholder.
    AssetCatalog::RegisterText("UIRoots/_empty.txt", "");

    // Captures this, so TearDown has to replace the handler before the fixture dies. Rethrowing is
    // the way to get at the message; anything not derived from std::exception is noted as a
    // question mark, so it still counts as an error.
    Platform::Async::SetUnobservedExceptionHandler([this](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            unobserved.emplace_back(e.what());
        } catch (...) {
            unobserved.emplace_back("?");
        }
    });

    input_ = std::make_shared<FakeBackButtonInput>();
    backButton = std::make_shared<Quillmoor::AndroidBackButton::AndroidBackButtonController>(input_);
    backButton->Initialize();
    blocks = std::make_shared<Quillmoor::Testing::FakeUIBlockController>();
    provider = std::make_shared<UIRootProvider>();
    provider->Initialize();
    // Created last because it takes the three objects made above.
    controller = std::make_shared<UIRootController>(provider, backButton, blocks);
}

void UIRootFixture::TearDown() {
    // Every showing ends before the engine goes away.
    cts.Cancel();
    // Gives the cancelled showings frames to release their instances while controller and provider
    // still exist.
    RunFrames(3);
    controller.reset();
    provider->Dispose();
    backButton->Dispose();
    TestRoot::log = nullptr;
    TestRoot::shown.clear();
    ChoiceRoot::shown.clear();
    Platform::Async::SetUnobservedExceptionHandler({});
    UiFixture::TearDown();
    AssetCatalog::Clear();
}

// The condition is tested before the first frame, so one that already holds costs no frames and
// returns 0. After the last allowed frame it is tested once more before the failure is added. That
// failure does not stop the test, which carries on with its next line.
int UIRootFixture::RunUntil(const std::function<bool()>& done, int maxFrames) {
    int frames = 0;
    while (!done()) {
        if (frames >= maxFrames) {
            ADD_FAILURE() << "condition not reached within " << maxFrames << " frames";
            return frames;
        }
        RunFrame();
        ++frames;
    }
    return frames;
}

// Indices follow the order in which Init ran. Entries of released screens stay in the list, so
// later indices do not shift, and asking for a released one throws instead of dereferencing a dead
// reference.
TestRoot& UIRootFixture::Shown(std::size_t index) {
    if (index >= TestRoot::shown.size() || !TestRoot::shown[index]) {
        throw std::out_of_range("no such test root shown");
    }
    return *TestRoot::shown[index];
}

}  // namespace Tarnwick::UI::Testing
