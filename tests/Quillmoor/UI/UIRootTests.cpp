/*
 * Drives a screen root through its phases frame by frame and checks the order of phase events, the
 * show and hide tweens, the input block and what cancelling does at different moments. Each test
 * builds a root in the scene, presents it with a handle and a cancellation token, steps frames
 * until a phase of the handle completes, then closes or cancels. The handle's tasks report single
 * phases, while the task returned by Present tells how the whole run ended. Phases have to be
 * watched before Present, since the first one completes inside that call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/CanvasScaler.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/UI/Core/IUIRoot.h"
#include "Quillmoor/UIBlock/UIBlockState.h"
#include "UIRootTestSupport.h"

namespace Tarnwick::UI::Testing {
namespace {

using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Quillmoor::UIBlock::UIBlockState;

// Turns a count of frames into seconds, so the duration checks hold only while RunFrame advances
// the clock by this same step. A 0.3 s tween takes 18.75 steps, hence the slack of a few frames in
// the bounds.
constexpr double FrameSeconds = 0.016;

// The task is captured by value so the callback can ask how it ended; the log is captured by
// reference and must outlive the phase. The suffix makes an exact comparison of the log also prove
// that no phase was cancelled.
void WatchPhase(const Task<>& phase, const std::string& name, Log& log) {
    phase.OnCompleted(
        [phase, name, &log] { log.push_back(name + (phase.IsCanceled() ? " cancelled" : "")); });
}

// Entries follow the order in which phases complete, not the order of these calls. The "init" and
// "idle" entries in the fixture's log are not written here.
template <class THandle>
void WatchPhases(const std::shared_ptr<THandle>& handle, Log& log) {
    WatchPhase(handle->OnStart(), "start", log);
    WatchPhase(handle->OnEnterIdle(), "enter idle", log);
    WatchPhase(handle->OnExitIdle(), "exit idle", log);
    WatchPhase(handle->OnComplete(), "complete", log);
}

// The root's phases driven directly, as the controller does, on a screen built in the scene.
class UIRootTest : public UIRootFixture {
protected:
    // The flag is set before any Present, so the first show already follows it. The true passed to
    // the builder gives the template a canvas of its own; the canvas test passes false instead.
    TestRoot& MakeRoot(bool animations = true) {
        auto* object = Platform::Engine::GameObject::Create("Screen");
        TestRoot& root = BuildRootTemplate<TestRoot>(*object, true);
        root.animations = animations;
        return root;
    }
    // Calling through the interface of the handle type lets one helper serve roots with different
    // handles. The layer is fixed at 1, so the test that compares layers calls the interface
    // itself.
    template <class TRoot, class THandle>
    Task<> Present(TRoot& root, const std::shared_ptr<THandle>& handle,
                   const CancellationTokenSource& source) {
        return static_cast<IUIRoot<THandle>&>(root).Present(handle, 1, blocks, source.Token());
    }
    static float ContentY(const TestRoot& root) {
        return root.Content()->GetRectTransform()->AnchoredPosition().y;
    }
};

TEST_F(UIRootTest, PresentRunsInitShowIdleAndHideInOrder) {
    TestRoot& root = MakeRoot();
    auto handle = std::make_shared<TestHandle>();
    WatchPhases(handle, log);
    CancellationTokenSource source;

    // Present runs as far as init before it returns, so both entries exist before any frame.
    const Task<> presenting = Present(root, handle, source);
    EXPECT_EQ(log, (Log{"start", "init"}));

    RunFrame();  // the frame before the show tween
    EXPECT_EQ(log.size(), 2U);
    // The frame above is not counted. With 0.016 s a frame, 18 to 21 frames pass: 18 give 0.288 s
    // against a lower bound of 0.284, 21 give 0.336 against an upper bound of 0.348.
    const int showFrames = RunUntil([&] { return handle->OnEnterIdle().IsCompleted(); });
    EXPECT_GE(showFrames * FrameSeconds, 0.3 - FrameSeconds);
    EXPECT_LE(showFrames * FrameSeconds, 0.3 + 3 * FrameSeconds);
    EXPECT_EQ(log, (Log{"start", "init", "enter idle", "idle"}));
    // The screen's own block lifts the input while it waits.
    EXPECT_EQ(blocks->CurrentState(), UIBlockState::Unblocked);
    // An assertion, because the next line indexes the first label.
    ASSERT_EQ(blocks->HeldCount(), 1U);
    EXPECT_NE(blocks->HeldLabels()[0].find("Present"), std::string::npos);

    // Leaving idle and releasing the block happen inside Close; only completion waits for the hide
    // tween.
    root.Close();
    EXPECT_EQ(log.back(), "exit idle");
    EXPECT_EQ(blocks->HeldCount(), 0U);
    EXPECT_FALSE(handle->OnComplete().IsCompleted());
    const int hideFrames = RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    EXPECT_GE(hideFrames * FrameSeconds, 0.15 - FrameSeconds);
    EXPECT_LE(hideFrames * FrameSeconds, 0.15 + 3 * FrameSeconds);
    EXPECT_EQ(log.back(), "complete");
    EXPECT_TRUE(presenting.IsCompletedSuccessfully());
}

TEST_F(UIRootTest, DefaultShowRisesAndFadesInThenHideDropsAndFadesOut) {
    TestRoot& root = MakeRoot();
    auto handle = std::make_shared<TestHandle>();
    CancellationTokenSource source;
    // Has to be read before Present, which moves the content down at once.
    const float rest = ContentY(root);

    const Task<> presenting = Present(root, handle, source);
    // Transparent and 500 below from the start, before the tween has run a step.
    EXPECT_FLOAT_EQ(root.Content()->Alpha(), 0);
    EXPECT_FLOAT_EQ(root.Background()->Alpha(), 0);
    EXPECT_NEAR(ContentY(root), rest - 500, 0.01);

    // Sampled on each check of the condition, because the overshoot and the shape of the fade are
    // gone once the tween ends. An in-quad alpha is the square of the elapsed fraction, so it
    // passes 0.5 only after about 71% of the time and dim frames outnumber bright ones. Exact 0
    // and 1 count as neither.
    float highest = ContentY(root);
    int dimFrames = 0;     // alpha in (0, 0.5]
    int brightFrames = 0;  // alpha in (0.5, 1)
    RunUntil([&] {
        highest = std::max(highest, ContentY(root));
        const float alpha = root.Background()->Alpha();
        dimFrames += alpha > 0 && alpha <= 0.5F ? 1 : 0;
        brightFrames += alpha > 0.5F && alpha < 1 ? 1 : 0;
        return handle->OnEnterIdle().IsCompleted();
    });
    EXPECT_GT(highest, rest + 1) << "out-back overshoots its rest";
    EXPECT_GT(dimFrames, brightFrames) << "in-quad stays dim for most of the fade";
    EXPECT_NEAR(ContentY(root), rest, 0.01);
    EXPECT_FLOAT_EQ(root.Content()->Alpha(), 1);
    EXPECT_FLOAT_EQ(root.Background()->Alpha(), 1);

    root.Close();
    RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    // The hide travels half the distance of the show, 250 against 500, and leaves the content
    // there.
    EXPECT_NEAR(ContentY(root), rest - 250, 0.01);
    EXPECT_FLOAT_EQ(root.Content()->Alpha(), 0);
    EXPECT_FLOAT_EQ(root.Background()->Alpha(), 0);
    EXPECT_TRUE(presenting.IsCompletedSuccessfully());
}

// Even without tweens the show waits one frame, whereas the hide finishes within the Close call.
TEST_F(UIRootTest, WithoutAnimationsShowsAfterOneFrameAndHidesAtOnce) {
    TestRoot& root = MakeRoot(false);
    auto handle = std::make_shared<TestHandle>();
    CancellationTokenSource source;

    const Task<> presenting = Present(root, handle, source);
    EXPECT_FALSE(handle->OnEnterIdle().IsCompleted());
    RunFrame();
    EXPECT_TRUE(handle->OnEnterIdle().IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(root.Content()->Alpha(), 1);

    root.Close();
    EXPECT_TRUE(handle->OnComplete().IsCompletedSuccessfully());
    EXPECT_TRUE(presenting.IsCompletedSuccessfully());
}

TEST_F(UIRootTest, CancelDuringShowKillsTheTweenEntersIdleAndEndsWithoutHiding) {
    TestRoot& root = MakeRoot();
    auto handle = std::make_shared<TestHandle>();
    WatchPhases(handle, log);
    CancellationTokenSource source;
    const Task<> presenting = Present(root, handle, source);
    RunFrames(5);
    // Both assertions make sure the cancel lands in the middle of the tween; otherwise the checks
    // below would prove nothing.
    ASSERT_GT(root.Content()->Alpha(), 0);
    ASSERT_LT(root.Content()->Alpha(), 1);

    source.Cancel();
    RunFrame();
    // Enter idle completes without the cancelled suffix although Present itself ends cancelled.
    EXPECT_EQ(log, (Log{"start", "init", "enter idle", "idle"}));
    EXPECT_TRUE(presenting.IsCanceled());
    EXPECT_EQ(blocks->HeldCount(), 0U);
    const float alpha = root.Content()->Alpha();
    const float y = ContentY(root);
    // 30 frames are 0.48 s, longer than a show and a hide together, so a tween still alive would
    // change the values.
    RunFrames(30);
    EXPECT_FLOAT_EQ(root.Content()->Alpha(), alpha) << "neither the show nor a hide tween plays on";
    EXPECT_FLOAT_EQ(ContentY(root), y);
    EXPECT_FALSE(handle->OnExitIdle().IsCompleted());
}

// Unlike a cancel during the show, one during the hide leaves both Present and the complete phase
// successful.
TEST_F(UIRootTest, CancelDuringHideKillsTheTweenAndEndsNormally) {
    TestRoot& root = MakeRoot();
    auto handle = std::make_shared<TestHandle>();
    CancellationTokenSource source;
    const Task<> presenting = Present(root, handle, source);
    RunUntil([&] { return handle->OnEnterIdle().IsCompleted(); });
    root.Close();
    RunFrames(4);
    const float midway = root.Content()->Alpha();
    ASSERT_GT(midway, 0);
    ASSERT_LT(midway, 1);

    source.Cancel();
    RunFrame();
    EXPECT_TRUE(presenting.IsCompletedSuccessfully());
    EXPECT_TRUE(handle->OnComplete().IsCompletedSuccessfully());
    const float alpha = root.Content()->Alpha();
    // 20 frames are 0.32 s, more than the whole 0.15 s hide. An alpha that stays above zero shows
    // that the tween stopped where it was and did not jump to its end.
    RunFrames(20);
    EXPECT_FLOAT_EQ(root.Content()->Alpha(), alpha);
    EXPECT_GT(alpha, 0);
}

TEST_F(UIRootTest, ResultArrivesBeforeExitIdleWhileTheHideStillPlays) {
    auto* object = Platform::Engine::GameObject::Create("Choice");
    ChoiceRoot& root = BuildRootTemplate<ChoiceRoot>(*object, true);
    auto handle = std::make_shared<ChoiceHandle>();
    // A separate log, so it holds just what the watchers and the result callback write.
    Log order;
    WatchPhases(handle, order);
    const Task<int> result = handle->OnResult();
    result.OnCompleted([&order] { order.push_back("result"); });
    CancellationTokenSource source;
    const Task<> presenting = Present(root, handle, source);
    RunUntil([&] { return handle->OnEnterIdle().IsCompleted(); });

    // Close delivers the result before exit idle, and both before the hide ends, so a caller can
    // act on the choice while the screen is still fading.
    root.Close();
    EXPECT_EQ(order, (Log{"start", "enter idle", "result", "exit idle"}));
    EXPECT_EQ(result.Result(), 7);
    EXPECT_FALSE(handle->OnComplete().IsCompleted());
    EXPECT_GT(root.Content()->Alpha(), 0);
    RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    EXPECT_TRUE(presenting.IsCompletedSuccessfully());
}

TEST_F(UIRootTest, EveryRootIsACanvasOfItsOwnScaledFromTheDesignAndSortedByItsLayer) {
    TestRoot& withCanvas = MakeRoot(false);
    auto* plainObject = Platform::Engine::GameObject::Create("PlainScreen");
    // Built without a canvas, so the canvas and scaler found below were added by the root.
    TestRoot& plain = BuildRootTemplate<TestRoot>(*plainObject, false);
    CancellationTokenSource source;

    const Task<> first = static_cast<IUIRoot<TestHandle>&>(withCanvas)
                             .Present(std::make_shared<TestHandle>(), 4, blocks, source.Token());
    const Task<> second = static_cast<IUIRoot<TestHandle>&>(plain).Present(std::make_shared<TestHandle>(), 5,
                                                                           blocks, source.Token());
    EXPECT_EQ(withCanvas.GetComponent<Platform::Ui::Canvas>()->SortingOrder(), 4);
    EXPECT_EQ(withCanvas.LayerIndex(), 4);
    ASSERT_NE(plain.GetComponent<Platform::Ui::Canvas>(), nullptr);
    EXPECT_EQ(plain.GetComponent<Platform::Ui::Canvas>()->SortingOrder(), 5);
    const auto* scaler = plain.GetComponent<Platform::Ui::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->ReferenceResolution().x, 1080);
    EXPECT_EQ(scaler->ReferenceResolution().y, 1920);
    // Neither screen is closed here, so the shared token is what asks both presentations to end.
    source.Cancel();
}

}  // namespace
}  // namespace Tarnwick::UI::Testing
