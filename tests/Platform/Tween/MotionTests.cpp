/*
 * Checks punch, shake, jump, rotation, move and colour tweens by running frames and reading the
 * animated property back. Tests start a tween on a fresh object with a chosen ease, then either
 * step to a known moment or collect a reading after each frame. A frame lasts 10 ms, so an
 * expected value follows from the share of the duration that has passed. End values are compared
 * tightly, because a finished tween has to land on its end and not merely near it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Platform/Core/Random.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "TweenFixture.h"

namespace Platform::Tween::Testing {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

class MotionTest : public TweenFixture {
protected:
    Transform& NewTransform() { return GameObject::Create("Thing")->GetTransform(); }

    // Runs the tween to its end, recording `read` after each frame.
    template <class Read>
    std::vector<float> Record(double ms, Read read) {
        // Sample i is taken after i + 1 frames, so samples[9] is the state at 100 ms, not at 90
        // ms. The frame count is cut to a whole number, so pass a multiple of kStepMs or the end
        // of the tween is missed.
        std::vector<float> samples;
        for (int i = 0; i < static_cast<int>(ms / kStepMs); ++i) {
            RunFrame();
            samples.push_back(read());
        }
        return samples;
    }
};

TEST_F(MotionTest, PunchWithoutVibratoGoesOutOnceAndSettlesOnTheStart) {
    Transform& icon = NewTransform();
    PunchScale(icon, {0.35F, 0.35F, 0.35F}, 0.2F, 0, 0).SetEase(Ease::Linear);
    const auto samples = Record(200, [&] { return icon.LocalScale().x; });
    EXPECT_NEAR(samples[9], 1.35F, 1e-3);  // the peak, half way
    // With elasticity 0 the scale must not dip below its start on the way back.
    EXPECT_GE(*std::min_element(samples.begin(), samples.end()), 1.0F);
    EXPECT_FLOAT_EQ(samples.back(), 1);
}

TEST_F(MotionTest, PunchElasticitySwingsPastTheStart) {
    Transform& icon = NewTransform();
    // The negative punch shrinks first, to 1 - 0.15 = 0.85. Elasticity 1 then carries it beyond
    // the start to the other side, which the maximum above 1.05 shows.
    PunchScale(icon, {-0.15F, -0.15F, -0.15F}, 1, 5, 1).SetEase(Ease::Linear);
    const auto samples = Record(1000, [&] { return icon.LocalScale().x; });
    EXPECT_NEAR(*std::min_element(samples.begin(), samples.end()), 0.85F, 1e-2);
    EXPECT_GT(*std::max_element(samples.begin(), samples.end()), 1.05F);
    EXPECT_FLOAT_EQ(samples.back(), 1);
}

TEST_F(MotionTest, PunchRotationTurnsAboutZAndBack) {
    Transform& icon = NewTransform();
    // The single swing peaks half way through the 200 ms, so the full 8 is read at 100 ms.
    PunchRotation(icon, 8, 0.2F, 0, 0).SetEase(Ease::Linear);
    RunMs(100);
    EXPECT_NEAR(icon.LocalRotationZ(), 8, 1e-3);
    RunMs(100);
    EXPECT_FLOAT_EQ(icon.LocalRotationZ(), 0);
}

TEST_F(MotionTest, ShakeAlternatesAlongTheStrengthAxisAndReturnsHome) {
    Platform::Random::SeedShared(7);
    Transform& button = NewTransform();
    button.SetPosition({100, 50, 0});
    // Horizontal only, no randomness, no fade: four moves of 25 units on alternating sides, 50 ms apart.
    ShakePosition(button, 0.25F, {25, 0, 0}, 16, 0, false, false).SetEase(Ease::Linear);
    std::vector<float> xs;
    // 25 frames are the whole 250 ms. The moves end at 50, 100, 150 and 200 ms, which are samples
    // 4, 9, 14 and 19, and the last 50 ms bring the button back to x = 100. The y check in each
    // frame shows that an axis with zero strength stays still.
    for (int i = 0; i < 25; ++i) {
        RunFrame();
        xs.push_back(button.Position().x);
        EXPECT_FLOAT_EQ(button.Position().y, 50);
    }
    EXPECT_NEAR(xs[4], 125, 1e-3);
    EXPECT_NEAR(xs[9], 75, 1e-3);
    EXPECT_NEAR(xs[14], 125, 1e-3);
    EXPECT_NEAR(xs[19], 75, 1e-3);
    EXPECT_FLOAT_EQ(xs.back(), 100);
}

TEST_F(MotionTest, ShakeStaysWithinStrengthSnapsAndRepeatsForTheSameSeed) {
    // Seeds the shared generator anew and shakes a new object, so two calls with one seed must
    // give the same path. The 50 frames cover the full 0.5 s, so the first shake has ended before
    // a second run starts.
    auto run = [&](uint64_t seed) {
        Platform::Random::SeedShared(seed);
        Transform& thing = NewTransform();
        ShakePosition(thing, 0.5F, {10, 6, 0}, 10, 90, true, true).SetEase(Ease::Linear);
        std::vector<Vector3> path;
        for (int i = 0; i < 50; ++i) {
            RunFrame();
            path.push_back(thing.Position());
        }
        return path;
    };
    const auto first = run(11);
    for (const Vector3& p : first) {
        EXPECT_LE(std::abs(p.x), 10);
        EXPECT_LE(std::abs(p.y), 6);
        // Snapping makes each position a whole number, hence the exact comparison.
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
    }
    EXPECT_EQ(first.back(), Vector3::Zero());
    EXPECT_EQ(run(11), first);
}

TEST_F(MotionTest, JumpHopsToTheEndWithTheGivenHeight) {
    Transform& ball = NewTransform();
    // Two hops share 0.4 s, so one hop takes 200 ms. At 100 ms the ball has covered a quarter of
    // the way, x = 25, and is at the full height of 40.
    JumpLocal(ball, {100, 0, 0}, 40, 2, 0.4F).SetEase(Ease::Linear);
    RunMs(100);  // the top of the first hop
    EXPECT_NEAR(ball.LocalPosition().x, 25, 1e-3);
    EXPECT_NEAR(ball.LocalPosition().y, 40, 1e-3);
    RunMs(100);  // between hops: back on the line
    EXPECT_NEAR(ball.LocalPosition().y, 0, 1e-3);
    RunMs(200);
    EXPECT_EQ(ball.LocalPosition(), Vector3(100, 0, 0));
}

TEST_F(MotionTest, RelativeJumpOfOneHopEndsWhereItStarted) {
    GameObject* object = GameObject::Create("Button");
    auto& rect = object->AddComponent<Ui::RectTransform>();
    rect.SetAnchoredPosition({30, 20});
    // Relative makes {0, 0} an offset from the start, so the button hops in place. At half time y
    // is 20 + 10 = 30.
    JumpAnchorPos(rect, {0, 0}, 10, 1, 1).SetRelative().SetEase(Ease::Linear);
    RunMs(500);
    EXPECT_NEAR(rect.AnchoredPosition().y, 30, 1e-3);
    RunMs(500);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(30, 20));
}

TEST_F(MotionTest, RotationTurnsPastAFullCircle) {
    Transform& spinner = NewTransform();
    RotateZ(spinner, 720, 1).SetEase(Ease::Linear);
    RunMs(500);
    // The angle is read back unwrapped: half of 720 must show as 360, not as 0.
    EXPECT_NEAR(spinner.LocalRotationZ(), 360, 1e-2);
    RunMs(500);
    EXPECT_FLOAT_EQ(spinner.LocalRotationZ(), 720);
}

TEST_F(MotionTest, OutBackMoveOvershootsItsEndBeforeSettling) {
    Transform& panel = NewTransform();
    MoveLocalY(panel, 100, 0.3F).SetEase(Ease::OutBack);
    // The whole path is recorded because the overshoot lies between the start and the end, where a
    // check of the final value alone would not see it.
    const auto ys = Record(300, [&] { return panel.LocalPosition().y; });
    EXPECT_GT(*std::max_element(ys.begin(), ys.end()), 100);
    EXPECT_FLOAT_EQ(ys.back(), 100);
}

TEST_F(MotionTest, ScreenShowRisesFromBelowWhileFadingIn) {
    GameObject* content = GameObject::Create("Content");
    auto& rect = content->AddComponent<Ui::RectTransform>();
    rect.SetAnchoredPosition({0, 40});
    auto& image = content->AddComponent<Ui::Image>();

    // From(true) adds -500 to the resting 40 and shows -460 at once, before a frame has run. The
    // resting place becomes the end, so it must be set before the tween is made.
    AnchorPosY(rect, -500, 0.3F).From(true).SetEase(Ease::OutBack);
    Fade(image, 0, 0.15F).From().SetEase(Ease::InQuad);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, -460);
    EXPECT_EQ(image.Alpha(), 0);
    // Covers both tweens: the fade is over after 150 ms and has to hold its end value while the
    // move goes on.
    RunMs(300);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 40);
    EXPECT_FLOAT_EQ(image.Alpha(), 1);
}

TEST_F(MotionTest, ColourTweenBlendsEveryChannel) {
    GameObject* object = GameObject::Create("Tint");
    auto& image = object->AddComponent<Ui::Image>();
    image.SetColor(Ui::Color::White());
    ColorTo(image, Ui::Color(0, 0, 0, 0.8F), 0.4F).SetEase(Ease::Linear);
    // Half of the 0.4 s: red goes from 1 to 0 and reads 0.5, while alpha goes from 1 to 0.8 and
    // reads 0.9.
    RunMs(200);
    EXPECT_NEAR(image.GetColor().r, 0.5F, 1e-3);
    EXPECT_NEAR(image.GetColor().a, 0.9F, 1e-3);
}

}  // namespace
}  // namespace Platform::Tween::Testing
