/*
 * Checks two groups of engine helpers: scene lookup with screen rectangles, and timeline playback
 * wrapped in a task. The rectangle tests place a camera and a rect at known world positions,
 * convert with ToScreenRect and compare pixels. The playback tests start PlayAsync, advance frames
 * by hand, then check that the task ends after a stop, a pause, a cancel or the destruction of the
 * director. Cancelling must surface as an exception from Result(), whereas a natural end must not.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/Camera.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/PlayableDirector.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/TimelineAsset.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Utilities/CutscenePlaybackExtensions.h"
#include "Quillmoor/Utilities/EngineExtensions.h"
#include "Quillmoor/Utilities/UIRectExtensions.h"
#include "Support/UiFixture.h"

namespace {

using Platform::Engine::Rect;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Ui::Camera;
using Platform::Ui::PlayableDirector;
using Platform::Ui::TimelineAsset;
using Tarnwick::Quillmoor::Utilities::CutscenePlaybackExtensions;
using Tarnwick::Quillmoor::Utilities::EngineExtensions;
using Tarnwick::Quillmoor::Utilities::UIRectExtensions;

class EngineHelpersTests : public Platform::Testing::UiFixture {
protected:
    // 16 units high around (10, 20): 120 screen pixels per unit on a 1080 x 1920 screen.
    Camera& MakeCamera() {
        auto* object = Platform::Engine::GameObject::Create("Camera");
        object->GetTransform().SetPosition(Vector3(10, 20, -10));
        auto& camera = object->AddComponent<Camera>();
        // Orthographic size is half the view height, so 8 is what makes the view 16 units high.
        camera.SetOrthographicSize(8);
        return camera;
    }

    // One world unit square centred on (10, 20), on no canvas.
    Platform::Ui::RectTransform& LooseRect(Platform::Engine::Transform* parent = nullptr) {
        auto* object = Platform::Engine::GameObject::Create("Loose", parent);
        auto& rect = object->AddComponent<Platform::Ui::RectTransform>();
        rect.SetSizeDelta(Vector2(1, 1));
        rect.SetPosition(Vector3(10, 20, 0));
        return rect;
    }
};

// Allows a difference of 0.01 in each field, because the corners go through floating point
// projection. A failure is reported at these lines, not at the calling test's.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01);
    EXPECT_NEAR(actual.y, expected.y, 0.01);
    EXPECT_NEAR(actual.width, expected.width, 0.01);
    EXPECT_NEAR(actual.height, expected.height, 0.01);
}

TEST_F(EngineHelpersTests, ScreenRectUnderAnOverlayCanvasIgnoresTheCamera) {
    auto& child = Platform::Ui::UiFactory::CreateRect(Root(), "Panel", Vector2(200, 100));
    // The corners are read after layout, so they describe the panel's final place.
    LayOut();
    const auto corners = child.GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites, so their difference gives the size. Under an overlay
    // canvas world units are already screen pixels, so this needs no projection, and a camera or
    // null must give the same rect.
    const Rect expected(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y);

    ExpectRect(UIRectExtensions::ToScreenRect(child, &MakeCamera()), expected);
    ExpectRect(UIRectExtensions::ToScreenRect(child, nullptr), expected);
    EXPECT_NEAR(expected.width, 200, 0.5);  // the test canvas is at scale 1
}

TEST_F(EngineHelpersTests, ScreenRectWithoutACanvasGoesThroughTheCamera) {
    auto& camera = MakeCamera();
    // The camera's position maps to the screen centre, (540, 960). Half a unit is 60 pixels, so
    // the lower left corner is at (480, 900) and each side is 120.
    ExpectRect(UIRectExtensions::ToScreenRect(LooseRect(), &camera), Rect(480, 900, 120, 120));
}

TEST_F(EngineHelpersTests, ScreenRectUnderACameraCanvasGoesThroughTheCamera) {
    auto& camera = MakeCamera();
    auto* canvasObject = Platform::Engine::GameObject::Create("WorldCanvas");
    canvasObject->AddComponent<Platform::Ui::RectTransform>();
    // World space mode makes the conversion use the camera: having a canvas above the rect is not
    // enough to skip it. The square lies where the loose one did, so the expected pixels are the
    // same.
    canvasObject->AddComponent<Platform::Ui::Canvas>().SetRenderMode(Platform::Ui::RenderMode::WorldSpace);
    auto& rect = LooseRect(&canvasObject->GetTransform());
    rect.SetPosition(Vector3(10, 20, 0));
    ExpectRect(UIRectExtensions::ToScreenRect(rect, &camera), Rect(480, 900, 120, 120));
}

TEST_F(EngineHelpersTests, AllObjectsOnlyInSceneIncludesInactiveOnes) {
    // The scene may already hold cameras, so the test measures the growth and not the total.
    const auto before = EngineExtensions::GetAllObjectsOnlyInScene<Camera>().size();
    auto& active = MakeCamera();
    auto& inactive = MakeCamera();
    inactive.GetGameObject().SetActive(false);
    const auto found = EngineExtensions::GetAllObjectsOnlyInScene<Camera>();
    EXPECT_EQ(found.size(), before + 2);
    EXPECT_NE(std::find(found.begin(), found.end(), &active), found.end());
    EXPECT_NE(std::find(found.begin(), found.end(), &inactive), found.end());
}

class PlayAsyncTests : public Platform::Testing::UiFixture {
protected:
    PlayableDirector& Director() {
        return Platform::Engine::GameObject::Create("Director")->AddComponent<PlayableDirector>();
    }
};

TEST_F(PlayAsyncTests, EndsOnTheFirstFrameTheDirectorStopsPlaying) {
    auto& director = Director();
    // 100 ms at 16 ms frames: the director stops in the update of frame 7.
    auto task = CutscenePlaybackExtensions::PlayAsync(director, TimelineAsset::Create("Show", 0.1), {});
    EXPECT_TRUE(director.IsPlaying());
    int frames = 0;
    // The limit of 100 keeps a director that never stops from hanging the test. Six frames reach
    // 96 ms and the seventh 112 ms, past the end. No frame runs after the loop, so the task must
    // finish in the same frame as the director.
    while (director.IsPlaying() && frames < 100) {
        EXPECT_FALSE(task.IsCompleted());
        RunFrame();
        ++frames;
    }
    EXPECT_TRUE(task.IsCompleted()) << "after " << frames << " frames";
    // Result() rethrows what the task failed with, so this tells a normal end from a cancelled
    // one.
    EXPECT_NO_THROW(task.Result());
}

TEST_F(PlayAsyncTests, EndsWhenSomeonePausesTheDirector) {
    auto& director = Director();
    // The timeline lasts 10 s and the test runs four frames, so the pause is what ends the task.
    auto task = CutscenePlaybackExtensions::PlayAsync(director, TimelineAsset::Create("Loop", 10), {});
    RunFrames(3);
    EXPECT_FALSE(task.IsCompleted());
    director.Pause();
    RunFrame();
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(PlayAsyncTests, CancellingPausesTheDirectorAndThrows) {
    auto& director = Director();
    Platform::Async::CancellationTokenSource source;
    auto task =
        CutscenePlaybackExtensions::PlayAsync(director, TimelineAsset::Create("Show", 10), source.Token());
    RunFrames(2);
    source.Cancel();
    RunFrame();
    // ASSERT leaves the test here if the task is still pending, so Result() is not asked of an
    // unfinished one.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.Result(), Platform::Async::OperationCanceledException);
    EXPECT_EQ(director.State(), PlayableDirector::PlayState::Paused);
    EXPECT_GT(director.Time(), 0.0);  // paused where it was, not stopped
}

TEST_F(PlayAsyncTests, AnAlreadyCancelledTokenFailsAtOnceAndLeavesTheDirectorPaused) {
    auto& director = Director();
    Platform::Async::CancellationTokenSource source;
    source.Cancel();
    auto task =
        CutscenePlaybackExtensions::PlayAsync(director, TimelineAsset::Create("Show", 10), source.Token());
    // No frame has run since PlayAsync, so the cancelled token has to be noticed inside the call
    // itself.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.Result(), Platform::Async::OperationCanceledException);
    EXPECT_FALSE(director.IsPlaying());
}

TEST_F(PlayAsyncTests, ADestroyedDirectorEndsThePlayback) {
    auto& director = Director();
    auto task = CutscenePlaybackExtensions::PlayAsync(director, TimelineAsset::Create("Show", 10), {});
    // The director reference must not be used from here on; the test looks at the task alone.
    Platform::Engine::Object::Destroy(&director.GetGameObject());
    RunFrames(2);
    EXPECT_TRUE(task.IsCompleted());
}

}  // namespace
