/*
 * Drives the controller frame by frame through whole showings of small test screens, from load and
 * show tween to idle, hide and release. A test starts a showing, runs frames until the handle
 * reaches a phase, acts on it with a close, a back press, a cancel or a destroy, and then looks at
 * what is left. The usual traces are the controller's stack, the back button handlers, the held
 * input blocks, the loaded templates and the errors nobody observed. The fixture shares one token
 * source across a test's showings, so cancelling it reaches them together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Quillmoor/SplashScreen/SplashScreen.h"
#include "Quillmoor/SplashScreen/SplashScreenScene.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootProvider.h"
#include "Quillmoor/UIBlock/UIBlockState.h"
#include "UIRootTestSupport.h"

namespace Tarnwick::UI::Testing {
namespace {

using Platform::Assets::AssetCatalog;
using Platform::Engine::LogType;
using Quillmoor::UIBlock::UIBlockState;
using Tarnwick::Common::Option;

using UIRootControllerTest = UIRootFixture;

// True only between the two phase changes. A cancelled phase also counts as completed, so a
// cancelled handle has OnExitIdle completed too and does not pass as idle.
bool Idle(const std::shared_ptr<TestHandle>& handle) {
    return handle->OnEnterIdle().IsCompleted() && !handle->OnExitIdle().IsCompleted();
}

// No frame has run when ShowUI returns, so the caller holds the handle before OnStart completes
// and can wait on any phase from the beginning.
TEST_F(UIRootControllerTest, ShowUIReturnsTheSameHandleAtOnceAndRunsTheScreen) {
    auto handle = std::make_shared<TestHandle>();
    const auto returned = controller->ShowUI<TestRoot>(handle, cts.Token());
    EXPECT_EQ(returned, handle);
    EXPECT_FALSE(handle->OnStart().IsCompleted());

    RunUntil([&] { return Idle(handle); });
    ASSERT_EQ(controller->Stack().size(), 1U);
    EXPECT_EQ(backButton->HandlerCount(), 1U);
    // Close presses the button whose click the screen's Idle task waits for, so the showing ends
    // by the same path as a real click.
    Shown(0).Close();
    RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    EXPECT_TRUE(handle->OnComplete().IsCompletedSuccessfully());
    EXPECT_TRUE(controller->Stack().empty());
    EXPECT_EQ(backButton->HandlerCount(), 0U);
    EXPECT_EQ(blocks->HeldCount(), 0U);
    // The stack, handler and block are expected gone as soon as OnComplete is; the instance and
    // its template get one more frame.
    RunFrame();
    EXPECT_FALSE(TestRoot::shown[0]) << "the instance is released";
    EXPECT_FALSE(AssetCatalog::IsLoaded("UIRoots/TestRoot.prefab"));
    EXPECT_TRUE(unobserved.empty());
}

// A new layer is the highest layer still shown plus one, not the number of screens plus one. After
// the first closes, the stack is [2] and the third gets 3; counting would give 1 + 1 = 2 and tie
// with the second.
TEST_F(UIRootControllerTest, LayersFollowTheNewestScreenStillShown) {
    auto first = Show<TestRoot, TestHandle>();
    auto second = Show<TestRoot, TestHandle>();
    RunUntil([&] { return Idle(first) && Idle(second); });
    EXPECT_EQ(Shown(0).LayerIndex(), 1);
    EXPECT_EQ(Shown(1).LayerIndex(), 2);
    EXPECT_EQ(Shown(1).GetComponent<Platform::Ui::Canvas>()->SortingOrder(), 2);

    Shown(0).Close();
    RunUntil([&] { return first->OnComplete().IsCompleted(); });
    auto third = Show<TestRoot, TestHandle>();
    RunUntil([&] { return Idle(third); });
    EXPECT_EQ(Shown(2).LayerIndex(), 3) << "one above the second";

    // [second 2, third 3]: the top one closes, the next takes its layer.
    Shown(2).Close();
    RunUntil([&] { return third->OnComplete().IsCompleted(); });
    auto fourth = Show<TestRoot, TestHandle>();
    RunUntil([&] { return Idle(fourth); });
    EXPECT_EQ(Shown(3).LayerIndex(), 3);
}

// The canvas sorting order is compared with the splash's own constant, so the test holds whatever
// that value is. Once the splash is hidden, the first screen is still up and the second must build
// on its raised layer instead of starting again from 1.
TEST_F(UIRootControllerTest, AScreenOpenedUnderTheSplashSortsAboveItAndTheNextStaysAboveThat) {
    const auto splash = Quillmoor::SplashScreen::Show(cts.Token());
    RunUntil([&] { return splash.IsCompleted(); });
    ASSERT_NE(Quillmoor::SplashScreen::CurrentSplashScreen(), nullptr);
    auto first = Show<TestRoot, TestHandle>();
    RunUntil([&] { return Idle(first); });
    EXPECT_GT(Shown(0).GetComponent<Platform::Ui::Canvas>()->SortingOrder(),
              Quillmoor::SplashScreenScene::kSortingOrder);

    const auto hide = Quillmoor::SplashScreen::Hide(cts.Token());
    RunUntil([&] { return hide.IsCompleted(); });
    auto second = Show<TestRoot, TestHandle>();
    RunUntil([&] { return Idle(second); });
    // Compared relative to the first screen, because its absolute layer depends on the splash's
    // sorting order.
    EXPECT_EQ(Shown(1).LayerIndex(), Shown(0).LayerIndex() + 1);
}

// Two things are followed here: the block held in the block controller, taken at once by ShowUI,
// and HasAnyBlockingUI, which turns true only when the screen has started. Both must be over when
// the hide ends, and a showing without the flag must cause neither.
TEST_F(UIRootControllerTest, BlockingLastsFromThePushToTheEndOfTheHide) {
    auto handle = Show<TestRoot, TestHandle>({}, true);
    // Loading: only the controller's block stands for the screen.
    EXPECT_FALSE(controller->HasAnyBlockingUI());
    // Checked before any frame runs, so input is already blocked while the template is still
    // loading.
    EXPECT_EQ(blocks->CurrentState(), UIBlockState::Blocked);
    ASSERT_EQ(blocks->HeldCount(), 1U);
    // The label names the source file and function that took the block, which lets a leaked block
    // be traced to its owner.
    EXPECT_NE(blocks->HeldLabels()[0].find("UIRootController.cpp"), std::string::npos);
    EXPECT_NE(blocks->HeldLabels()[0].find("ShowUI"), std::string::npos);

    RunUntil([&] { return handle->OnStart().IsCompleted(); });
    EXPECT_TRUE(controller->HasAnyBlockingUI());
    RunUntil([&] { return Idle(handle); });
    EXPECT_TRUE(controller->HasAnyBlockingUI());
    Shown(0).Close();
    // One frame takes the screen into its hide tween but not to the end of it, so the block can be
    // seen outlasting idle.
    RunFrame();
    EXPECT_FALSE(handle->OnComplete().IsCompleted());
    EXPECT_TRUE(controller->HasAnyBlockingUI()) << "still hiding";
    RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    EXPECT_FALSE(controller->HasAnyBlockingUI());
    EXPECT_EQ(blocks->HeldCount(), 0U);

    auto relaxed = Show<TestRoot, TestHandle>();
    EXPECT_EQ(blocks->CurrentState(), UIBlockState::Unblocked);
    RunUntil([&] { return Idle(relaxed); });
    EXPECT_FALSE(controller->HasAnyBlockingUI());
}

// A press belongs to the top screen even when that screen cannot act on it yet. The lower screen
// gets the button back only after the upper one has completed.
TEST_F(UIRootControllerTest, BackDuringShowOrHideIsSwallowedAndTheScreenBelowKeepsIt) {
    auto below = Show<TestRoot, TestHandle>();
    RunUntil([&] { return Idle(below); });
    auto top = Show<TestRoot, TestHandle>();
    RunUntil([&] { return top->OnStart().IsCompleted(); });
    // OnStart has completed but the show tween takes longer than three frames; the assertion below
    // guards that assumption.
    RunFrames(3);
    ASSERT_FALSE(top->OnEnterIdle().IsCompleted());

    PressBack();
    // The entire log is counted because it also holds the init and idle entries, so its last line
    // alone would not prove that no press was handled.
    EXPECT_EQ(std::count(log.begin(), log.end(), "back at layer 1"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "back at layer 2"), 0);

    RunUntil([&] { return Idle(top); });
    PressBack();
    EXPECT_EQ(log.back(), "back at layer 2");
    // No frame runs between the press and this check: the back handler clicks the close button and
    // idle ends within the call.
    ASSERT_TRUE(top->OnExitIdle().IsCompleted());
    PressBack();  // while the top screen hides
    EXPECT_EQ(log.back(), "back at layer 2");
    // Had the second press been passed down, the lower screen would have closed itself and left
    // idle.
    EXPECT_TRUE(Idle(below));

    RunUntil([&] { return top->OnComplete().IsCompleted(); });
    PressBack();
    EXPECT_EQ(log.back(), "back at layer 1");
    RunUntil([&] { return below->OnComplete().IsCompleted(); });
}

// The key is the folder, a name and the extension. An empty option takes the name from the root
// type, and a filled one replaces it, so TestRoot with Foo gives UIRoots/Foo.prefab.
TEST(UIRootProviderKeys, TemplateKeysUseTheTypeNameOrTheOverride) {
    EXPECT_EQ(IUIRootProvider::GetAssetKey<General::UI::ConnectionFailureUIRoot>({}),
              "UIRoots/ConnectionFailureUIRoot.prefab");
    EXPECT_EQ(IUIRootProvider::GetAssetKey<TestRoot>(Option<std::string>("Foo")), "UIRoots/Foo.prefab");
}

// Plain carries the same TestRoot script but is built without a canvas, so this also covers the
// canvas being added on showing, with the layer as its sorting order.
TEST_F(UIRootControllerTest, TemplateNameOverrideLoadsThatTemplate) {
    auto handle = Show<TestRoot, TestHandle>(Option<std::string>("Plain"));
    RunUntil([&] { return Idle(handle); });
    EXPECT_TRUE(AssetCatalog::IsLoaded("UIRoots/Plain.prefab"));
    EXPECT_FALSE(AssetCatalog::IsLoaded("UIRoots/TestRoot.prefab"));
    EXPECT_EQ(Shown(0).LayerIndex(), 1);
    ASSERT_NE(Shown(0).GetComponent<Platform::Ui::Canvas>(), nullptr)
        << "a template without a canvas gets one";
    EXPECT_EQ(Shown(0).GetComponent<Platform::Ui::Canvas>()->SortingOrder(), 1);
}

// Foo is a key the fixture never registers. The failure must end the handle as cancelled, because
// a caller waiting on it would otherwise wait forever, and must give back the block taken before
// the load began.
TEST_F(UIRootControllerTest, MissingTemplateLogsReleasesTheBlockAndCancelsTheHandle) {
    auto handle = Show<TestRoot, TestHandle>(Option<std::string>("Foo"), true);
    RunUntil([&] { return handle->OnStart().IsCompleted(); });

    EXPECT_TRUE(handle->OnStart().IsCanceled());
    EXPECT_TRUE(handle->OnComplete().IsCanceled());
    // The two counts are added so that the message may be logged under either type, but exactly
    // once in total.
    EXPECT_EQ(Logs().Count(LogType::Exception, "Unable to load UI root from UIRoots/Foo.prefab.") +
                  Logs().Count(LogType::Error, "Unable to load UI root from UIRoots/Foo.prefab."),
              1);
    ASSERT_EQ(unobserved.size(), 1U);
    EXPECT_EQ(unobserved[0], "Unable to load UI root with type 'TestRoot'");
    EXPECT_EQ(blocks->HeldCount(), 0U);
    EXPECT_TRUE(controller->Stack().empty());
    EXPECT_EQ(backButton->HandlerCount(), 0U);
}

// The instance exists before the missing script is noticed, so it has to be released on this path
// as well. With no TestRoot on it nothing lands in TestRoot::shown, and InstanceMarker records the
// object instead.
TEST_F(UIRootControllerTest, TemplateWithoutTheRootScriptIsReleased) {
    auto handle = Show<TestRoot, TestHandle>(Option<std::string>("NoScript"));
    RunUntil([&] { return handle->OnStart().IsCompleted(); });
    RunFrame();

    EXPECT_TRUE(handle->OnStart().IsCanceled());
    const std::string message = "Instantiated SceneObject didn't contain the desired component (TestRoot).";
    EXPECT_EQ(Logs().Count(LogType::Exception, message) + Logs().Count(LogType::Error, message), 1);
    ASSERT_EQ(InstanceMarker::made.size(), 1U);
    EXPECT_FALSE(InstanceMarker::made[0]) << "the instance is released";
    EXPECT_FALSE(AssetCatalog::IsLoaded("UIRoots/NoScript.prefab"));
    ASSERT_EQ(unobserved.size(), 1U);
    EXPECT_EQ(blocks->HeldCount(), 0U);
}

// Init throws after OnStart has completed, so the handle keeps a successful start and never
// reaches idle. The wait is therefore on the unobserved error and not on a phase of the handle.
TEST_F(UIRootControllerTest, AnErrorInAPhaseReleasesEverythingAndReachesTheUnobservedHandler) {
    auto handle = Show<TestRoot, TestHandle>(Option<std::string>("Broken"), true);
    RunUntil([&] { return !unobserved.empty(); });
    ASSERT_EQ(unobserved.size(), 1U);
    EXPECT_EQ(unobserved[0], "Init failed");
    EXPECT_TRUE(handle->OnStart().IsCompletedSuccessfully());
    EXPECT_FALSE(handle->OnEnterIdle().IsCompleted());
    EXPECT_TRUE(controller->Stack().empty());
    EXPECT_FALSE(controller->HasAnyBlockingUI());
    EXPECT_EQ(backButton->HandlerCount(), 0U);
    EXPECT_EQ(blocks->HeldCount(), 0U);
    RunFrame();
    // Init records the instance before it throws, which is why entry 0 exists to be checked.
    EXPECT_FALSE(TestRoot::shown[0]) << "the instance is released";
}

// Destroying the object ends the showing and clears the stack, handler and block, yet the handle's
// later phases stay pending until the caller's token is cancelled. Code that waits for such a
// handle depends on that token.
TEST_F(UIRootControllerTest, ARootDestroyedElsewhereEndsItsShowingWithoutCancellingTheHandle) {
    auto handle = Show<TestRoot, TestHandle>();
    RunUntil([&] { return handle->OnStart().IsCompleted(); });
    RunFrames(3);  // in the middle of the show tween
    Platform::Engine::Object::Destroy(&Shown(0).GetGameObject());
    RunFrames(3);
    EXPECT_TRUE(controller->Stack().empty());
    EXPECT_EQ(backButton->HandlerCount(), 0U);
    EXPECT_EQ(blocks->HeldCount(), 0U);
    EXPECT_FALSE(handle->OnEnterIdle().IsCompleted()) << "only the caller's token cancels the handle";
    EXPECT_TRUE(unobserved.empty());

    auto next = Show<TestRoot, TestHandle>();
    RunUntil([&] { return Idle(next); });
    // The destroyed screen no longer counts, so layers start from 1 again.
    EXPECT_EQ(Shown(1).LayerIndex(), 1);
    cts.Cancel();
    EXPECT_TRUE(handle->OnEnterIdle().IsCanceled()) << "whoever waits for it is not left waiting";
}

// The cancel comes before the first frame, while the load is still under way. The handle is
// cancelled within the call, but the load needs a few frames to finish and be released.
TEST_F(UIRootControllerTest, CancelDuringTheLoadReleasesTheInstanceAndStacksNothing) {
    auto handle = Show<TestRoot, TestHandle>();
    cts.Cancel();
    EXPECT_TRUE(handle->OnStart().IsCanceled());
    RunFrames(5);
    // Init is what adds to this list, so an empty list means no instance got that far.
    EXPECT_TRUE(TestRoot::shown.empty()) << "never initialised";
    EXPECT_TRUE(controller->Stack().empty());
    EXPECT_EQ(blocks->HeldCount(), 0U);
    EXPECT_FALSE(AssetCatalog::IsLoaded("UIRoots/TestRoot.prefab"));
    EXPECT_TRUE(unobserved.empty()) << "a cancellation is no error";
}

// The inner scope drops the test's own reference, so anything that still keeps the handle alive
// must be left over from the showing. The token is cancelled only afterwards, to show that a
// finished showing does not react to it.
TEST_F(UIRootControllerTest, AClosedScreenLeavesNothingOnTheCallersToken) {
    std::weak_ptr<TestHandle> released;
    {
        auto handle = Show<TestRoot, TestHandle>();
        released = handle;
        RunUntil([&] { return Idle(handle); });
        Shown(0).Close();
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    }
    RunFrame();
    EXPECT_TRUE(released.expired()) << "a long-lived token would otherwise keep every handle it ever showed";
    cts.Cancel();
    EXPECT_TRUE(unobserved.empty());
}

// Cancelling in idle skips the hide phase entirely: the result and the remaining phases are
// cancelled inside Cancel, before another frame runs.
TEST_F(UIRootControllerTest, CancelDuringAResultScreensIdleCancelsTheRestAndReleasesIt) {
    auto handle = controller->ShowUI<ChoiceRoot>(std::make_shared<ChoiceHandle>(), cts.Token());
    RunUntil([&] { return handle->OnEnterIdle().IsCompleted(); });
    ASSERT_EQ(ChoiceRoot::shown.size(), 1U);
    Platform::Ui::CanvasGroup* content = ChoiceRoot::shown[0]->Content();

    cts.Cancel();
    EXPECT_TRUE(handle->OnResult().IsCanceled());
    EXPECT_TRUE(handle->OnExitIdle().IsCanceled());
    EXPECT_TRUE(handle->OnComplete().IsCanceled());
    // Read before the next frame, since the instance that owns the group is released by then.
    EXPECT_FLOAT_EQ(content->Alpha(), 1) << "no hide tween";
    EXPECT_TRUE(controller->Stack().empty());
    EXPECT_EQ(blocks->HeldCount(), 0U);
    RunFrame();
    EXPECT_FALSE(ChoiceRoot::shown[0]) << "instance released";
    EXPECT_FALSE(AssetCatalog::IsLoaded("UIRoots/ChoiceRoot.prefab")) << "nothing left loaded";
    EXPECT_TRUE(unobserved.empty());
}

// A preload keeps its own hold on the template, so a showing that releases its share does not
// unload it. Only Dispose drops the preloads and the placeholder, and it does so without needing a
// frame.
TEST_F(UIRootControllerTest, ProviderKeepsThePlaceholderAndPreloadsUntilDisposed) {
    RunFrames(2);
    EXPECT_TRUE(AssetCatalog::IsLoaded("UIRoots/_empty.txt"));
    const auto preload = provider->PreloadUIRoot<TestRoot, TestHandle>(cts.Token());
    RunUntil([&] { return preload.IsCompleted(); });
    EXPECT_TRUE(preload.IsCompletedSuccessfully());
    EXPECT_TRUE(AssetCatalog::IsLoaded("UIRoots/TestRoot.prefab"));

    // A showing of a preloaded screen leaves the template loaded.
    auto handle = Show<TestRoot, TestHandle>();
    RunUntil([&] { return Idle(handle); });
    Shown(0).Close();
    RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    RunFrame();
    EXPECT_TRUE(AssetCatalog::IsLoaded("UIRoots/TestRoot.prefab"));

    // The fixture's TearDown disposes the provider again, so a second Dispose must be harmless.
    provider->Dispose();
    EXPECT_FALSE(AssetCatalog::IsLoaded("UIRoots/TestRoot.prefab"));
    EXPECT_FALSE(AssetCatalog::IsLoaded("UIRoots/_empty.txt"));
    EXPECT_EQ(provider->PreloadedCount(), 0U);
}

}  // namespace
}  // namespace Tarnwick::UI::Testing
