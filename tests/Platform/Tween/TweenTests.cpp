/*
 * Checks the life of a single tween: easing, delay, loops, start and end modes, callbacks,
 * controls, time scales, and lookup by target. Most tests animate the fixture's float, run a known
 * number of 10 ms frames and compare it with the value the ease gives at that moment. A finished
 * tween is killed automatically unless this is switched off, so the handle's state is checked as
 * well as the value. Later tests cover tweens tied to objects, delayed calls, failing callbacks
 * and an application restart.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/CanvasGroup.h"
#include "TweenFixture.h"

namespace Platform::Tween::Testing {
namespace {

using Engine::GameObject;
using Engine::LogType;
using Engine::Object;

class TweenTest : public TweenFixture {};

TEST_F(TweenTest, LinearFadeOfOneSecondReadsHalfAfterHalfASecondOfFrames) {
    GameObject* object = GameObject::Create("Panel");
    auto& group = object->AddComponent<Ui::CanvasGroup>();
    group.SetAlpha(0);

    Fade(group, 1, 1).SetEase(Ease::Linear);
    RunMs(500);

    EXPECT_NEAR(group.Alpha(), 0.5F, 1e-4);
    RunMs(500);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
}

TEST_F(TweenTest, WithoutAnEaseTheLibraryDefaultOutQuadApplies) {
    // The returned handle is dropped on purpose: a tween runs on without one. OutQuad at half time
    // gives 1 - 0.5 * 0.5 = 0.75.
    ToValue(1, 1);
    RunMs(500);
    EXPECT_NEAR(value, 0.75F, 1e-4);
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayEnds) {
    ToValue(10, 1).SetEase(Ease::Linear).SetDelay(0.3F);
    RunMs(200);
    EXPECT_EQ(value, 0);
    value = 4;  // changed during the delay: the tween starts from here
    // Uses up the rest of the 0.3 s delay. The next 500 ms are half of the motion from 4 to 10,
    // which gives 7.
    RunMs(100);
    RunMs(500);
    EXPECT_NEAR(value, 7, 1e-3);
}

TEST_F(TweenTest, CompletesAutoKillsAndRunsItsCallbacksOnce) {
    int started = 0;
    int completed = 0;
    int killed = 0;
    int updates = 0;
    Tween tween = ToValue(1, 0.1F)
                      .OnStart([&] { ++started; })
                      .OnUpdate([&] { ++updates; })
                      .OnComplete([&] { ++completed; })
                      .OnKill([&] { ++killed; });
    // Runs for three times the duration, so a callback that fired again after the end would be
    // counted.
    RunMs(300);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    // One update for each of the 10 frames of the 0.1 s, the completing frame included.
    EXPECT_EQ(updates, 10);
    EXPECT_FALSE(tween.IsActive());
    // The handle still answers after the automatic kill: no longer active, but remembered as
    // complete.
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

// One row of the loop table: the loop settings, the moment to look, and the value expected then.
struct LoopCase {
    // Serves as the failure message and, with spaces replaced, as the test name, so it must be
    // unique in the table.
    const char* name;
    // Total number of passes; -1 repeats without end.
    int loops;
    LoopType type;
    double atMs;
    float expected;
};

// A fixture of its own, because value-parameterised tests need the parameter interface next to the
// usual setup.
class LoopTest : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

// One loop is 0 -> 10 over 100 ms, linear.
TEST_P(LoopTest, ValueFollowsTheLoopType) {
    const LoopCase& c = GetParam();
    ToValue(10, 0.1F).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    RunMs(c.atMs);
    EXPECT_NEAR(value, c.expected, 1e-3) << c.name;
}

// Worked examples: yoyo at 170 ms is 70 ms into the way back, 10 - 7 = 3. Incremental at 250 ms
// has two full loops and a half, 20 + 5 = 25. The endless restart at 1030 ms is 30 ms into its
// eleventh loop, 3. Times past the last loop check that the end value holds.
INSTANTIATE_TEST_SUITE_P(
    Loops, LoopTest,
    ::testing::Values(LoopCase{"restart mid second loop", 2, LoopType::Restart, 150, 5},
                      LoopCase{"restart ends at end", 2, LoopType::Restart, 300, 10},
                      LoopCase{"yoyo mid way back", 2, LoopType::Yoyo, 170, 3},
                      LoopCase{"yoyo two loops return to start", 2, LoopType::Yoyo, 300, 0},
                      LoopCase{"yoyo three loops end at end", 3, LoopType::Yoyo, 400, 10},
                      LoopCase{"incremental adds each loop", 3, LoopType::Incremental, 250, 25},
                      LoopCase{"incremental ends after all loops", 3, LoopType::Incremental, 500, 30},
                      LoopCase{"infinite restart keeps going", -1, LoopType::Restart, 1030, 3}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so the spaces
        // have to go.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(TweenTest, YoyoEasesBackAlongTheSameCurve) {
    ToValue(1, 0.1F).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    RunMs(150);  // half way back: the same value as half way out
    EXPECT_NEAR(value, 0.25F, 1e-3);
}

TEST_F(TweenTest, StepCompleteRunsPerLoopAndInfiniteTweensNeverComplete) {
    int steps = 0;
    int completes = 0;
    Tween tween =
        ToValue(1, 0.1F).SetLoops(-1).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    RunMs(1000);
    // Ten loops fit into the 1000 ms. Accepting nine leaves room for the last boundary to be
    // reached a frame later through rounding.
    EXPECT_GE(steps, 9);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(TweenTest, CompletingAnInfiniteTweenEndsItAtTheEndOfTheCurrentLoop) {
    int completes = 0;
    Tween tween = ToValue(10, 0.1F).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { ++completes; });
    RunMs(230);
    // At 230 ms the third loop is 30 ms old and shows 3. An endless tween has no last loop, so
    // completing jumps to the end of this one and still runs OnComplete once.
    tween.Complete();
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillWithOrWithoutCompleting) {
    int completes = 0;
    Tween left = ToValue(10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    RunMs(100);
    // A plain kill freezes the value where it is and skips OnComplete.
    left.Kill();
    const float shown = value;
    RunMs(100);
    EXPECT_EQ(value, shown);
    EXPECT_EQ(completes, 0);

    Tween finished = ToValue(20, 1).OnComplete([&] { ++completes; });
    RunMs(100);
    // Kill(true) first completes, so the value jumps to 20 and OnComplete runs before the tween is
    // gone.
    finished.Kill(true);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(finished.IsActive());
}

TEST_F(TweenTest, CompleteWithoutCallbacksSkipsThem) {
    int completes = 0;
    Tween tween = ToValue(5, 1).OnComplete([&] { ++completes; });
    // Called before a frame has run: the end value is written straight away, without the callback.
    tween.Complete(false);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, PausedTweenWaitsForPlay) {
    Tween tween = ToValue(1, 0.1F).SetEase(Ease::Linear);
    tween.Pause();
    RunMs(500);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    RunMs(50);
    EXPECT_NEAR(value, 0.5F, 1e-3);
}

TEST_F(TweenTest, WithoutAutoKillATweenStaysAndRestarts) {
    int completes = 0;
    // Without the automatic kill the finished tween stays usable, complete but not playing, until
    // it is restarted.
    Tween tween = ToValue(1, 0.1F).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completes; });
    RunMs(200);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());

    tween.Restart();
    // The start value is back before the next frame runs.
    EXPECT_EQ(value, 0);
    RunMs(50);
    EXPECT_NEAR(value, 0.5F, 1e-3);
    // 150 ms after the restart the second pass is over, so OnComplete has run once per pass.
    RunMs(100);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, RewindShowsTheStartAndWaitsForTheDelayAgain) {
    Tween tween = ToValue(1, 0.2F).SetEase(Ease::Linear).SetDelay(0.1F).SetAutoKill(false);
    // 100 ms of delay plus 100 ms of the 200 ms motion: half way.
    RunMs(200);
    EXPECT_NEAR(value, 0.5F, 1e-3);
    tween.Rewind();
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(tween.IsPlaying());
    // Rewind leaves the tween paused, so it needs Play to move again, and the delay is counted
    // from its beginning.
    tween.Play();
    RunMs(100);
    EXPECT_EQ(value, 0);  // the delay again
    RunMs(100);
    EXPECT_NEAR(value, 0.5F, 1e-3);
}

TEST_F(TweenTest, GotoJumpsWithoutCallbacksAndCanKeepPlaying) {
    int completes = 0;
    Tween tween =
        ToValue(10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
    // The time counts across loops, in seconds: 1.25 is one whole loop forward and a quarter of
    // the way back, 10 - 2.5 = 7.5. With true it plays on, and 250 ms later it is half way back,
    // at 5.
    tween.Goto(1.25F, true);  // a quarter into the second (backward) loop
    EXPECT_NEAR(value, 7.5F, 1e-3);
    EXPECT_TRUE(tween.IsPlaying());
    RunMs(250);
    EXPECT_NEAR(value, 5, 1e-2);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, FromShowsTheGivenValueAtOnceAndEndsAtTheCurrentOne) {
    value = 1;
    // From swaps the roles: the given 0 becomes the start and is shown at once, and the 1 held
    // until now becomes the end.
    ToValue(0, 0.2F).From().SetEase(Ease::Linear);
    EXPECT_EQ(value, 0);
    RunMs(100);
    EXPECT_NEAR(value, 0.5F, 1e-3);
    RunMs(100);
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenTest, RelativeFromStartsOffsetFromTheRestingValue) {
    value = 100;
    // The offset is added to the resting 100, so the tween starts at -400 and comes back to 100.
    ToValue(-500, 0.3F).From(true);
    EXPECT_EQ(value, -400);
    RunMs(300);
    EXPECT_FLOAT_EQ(value, 100);
}

TEST_F(TweenTest, RelativeEndIsAddedToTheStart) {
    value = 3;
    ToValue(2, 0.1F).SetRelative();
    RunMs(100);
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTest, TimeScaleAndUnscaledTime) {
    float fast = 0;
    float unscaled = 0;
    float scaled = 0;
    Tweens::To([&] { return fast; }, [&](float v) { fast = v; }, 1, 0.2F)
        .SetEase(Ease::Linear)
        .SetTimeScale(2);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 0.2F)
        .SetEase(Ease::Linear)
        .SetUnscaledTime();
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 0.2F).SetEase(Ease::Linear);
    // 50 of the 200 ms: the plain tween stands at 0.25, and the one with scale 2 has run twice as
    // far, to 0.5.
    RunMs(50);
    EXPECT_NEAR(fast, 0.5F, 1e-3);
    // With the global scale at 0 both scaled tweens stand still, also the one with its own scale
    // of 2. The unscaled one goes on and reaches 100 of its 200 ms.
    Engine::Time::SetTimeScale(0);
    RunMs(50);
    EXPECT_NEAR(unscaled, 0.5F, 1e-3);
    EXPECT_NEAR(scaled, 0.25F, 1e-3);
    EXPECT_NEAR(fast, 0.5F, 1e-3);
}

TEST_F(TweenTest, IntegerCountersRoundHalvesToEven) {
    std::vector<int> seen;
    int counter = 0;
    Tweens::ToInt([&] { return counter; },
                  [&](int v) {
                      counter = v;
                      // Recorded on each call: the setter runs every frame even if the rounded
                      // number stays the same, so 1.5, 2 and 2.5 each add a 2.
                      seen.push_back(v);
                  },
                  4, 0.08F)
        .SetEase(Ease::Linear);
    RunMs(80);
    // 0.5, 1, 1.5, ... 4 rounded: halves go to the even neighbour.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 2, 2, 3, 4, 4}));
}

TEST_F(TweenTest, TargetWideQueriesAndCalls) {
    int target = 0;
    int other = 0;
    // The target is just a key for lookup: neither int is written, and both tweens animate the
    // fixture's value.
    Tween a = ToValue(1, 1).SetTarget(&target);
    Tween b = ToValue(1, 1).SetTarget(&other);
    EXPECT_TRUE(Tweens::IsTweening(&target));
    b.Pause();
    EXPECT_TRUE(Tweens::IsTweening(&other));
    // The second argument limits the question to playing tweens, so the paused one no longer
    // counts.
    EXPECT_FALSE(Tweens::IsTweening(&other, true));

    // The result is the number of tweens affected; the tween on the other target must stay
    // untouched.
    EXPECT_EQ(Tweens::Kill(&target), 1);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(&target));
    EXPECT_TRUE(b.IsActive());
    EXPECT_EQ(Tweens::Complete(&other, false), 1);
    EXPECT_FALSE(Tweens::IsTweening(&other));
}

TEST_F(TweenTest, CompletingTweensOfATransformFirstLetsANewOneStartClean) {
    GameObject* icon = GameObject::Create("Icon");
    Engine::Transform& transform = icon->GetTransform();
    PunchScale(transform, {0.35F, 0.35F, 0.35F}, 0.2F, 0, 0);
    RunMs(50);
    EXPECT_GT(transform.LocalScale().x, 1);
    // The shortcut registers its transform as target, so it is found without a handle. A punch
    // ends at its start, so completing restores scale 1, whereas a plain kill would leave the icon
    // enlarged.
    EXPECT_EQ(Tweens::Complete(&transform, false), 1);
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1);
    EXPECT_FALSE(Tweens::IsTweening(&transform));
}

TEST_F(TweenTest, TweenLinkedToAnObjectStopsWhenTheObjectIsDestroyed) {
    GameObject* owner = GameObject::Create("Owner");
    int writes = 0;
    int kills = 0;
    // The getter and setter do not touch the owner, so nothing but the link can stop this tween
    // when the owner goes.
    Tween tween = Tweens::To([] { return 0.0F; }, [&](float) { ++writes; }, 1, 1).SetLink(*owner).OnKill([&] {
        ++kills;
    });
    RunMs(50);
    Object::Destroy(owner);
    RunFrame();  // the object goes at the end of this frame
    // Counted after the frame that removes the owner, since the tween may still write during that
    // frame.
    const int before = writes;
    RunMs(100);
    EXPECT_EQ(writes, before);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ShortcutsDieWithTheirTarget) {
    GameObject* panel = GameObject::Create("Panel");
    auto& group = panel->AddComponent<Ui::CanvasGroup>();
    // No link is set here: shortcuts tie themselves to their target, and destroying the panel that
    // holds the group ends the fade.
    Tween fade = Fade(group, 0, 1);
    EXPECT_TRUE(Tweens::IsTweening(&group));
    Object::Destroy(panel);
    RunMs(50);
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenTest, DelayedCallIgnoresTheTimeScaleByDefault) {
    int calls = 0;
    int scaledCalls = 0;
    Tweens::DelayedCall(0.5F, [&] { ++calls; });
    Tweens::DelayedCall(
        0.5F, [&] { ++scaledCalls; }, false);
    // At half speed the scaled call needs 1000 ms of frames for its 0.5 s. The unscaled one still
    // fires at 500 ms, between the checks at 490 and 510 ms, and the scaled one has fired by 1010
    // ms.
    Engine::Time::SetTimeScale(0.5F);
    RunMs(490);
    EXPECT_EQ(calls, 0);
    RunMs(20);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scaledCalls, 0);
    RunMs(500);
    EXPECT_EQ(scaledCalls, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, KilledDelayedCallNeverRuns) {
    int calls = 0;
    Tween call = Tweens::DelayedCall(0.1F, [&] { ++calls; });
    call.Kill();
    RunMs(200);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndOnlyItsTweenStops) {
    // The throw ends this tween in its first update, so 20 frames leave a single log entry, and
    // the neighbour still reaches its end.
    Tween failing = ToValue(1, 1).OnUpdate([] { throw std::runtime_error("broken update"); });
    float other = 0;
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1, 0.1F);
    RunMs(200);
    EXPECT_FALSE(failing.IsActive());
    EXPECT_FLOAT_EQ(other, 1);
    EXPECT_EQ(Logs().Count(LogType::Exception, "broken update"), 1);
}

TEST_F(TweenTest, TweensMadeInACallbackStartNextFrame) {
    float second = 0;
    ToValue(1, 0.05F).OnComplete([&] {
        Tweens::To([&] { return second; }, [&](float v) { second = v; }, 1, 0.1F).SetEase(Ease::Linear);
    });
    RunMs(50);
    // The new tween was made in the frame that has just ended and must not move in it. Five frames
    // later it is exactly half way, so no frame was lost either.
    EXPECT_EQ(second, 0);
    RunMs(50);
    EXPECT_NEAR(second, 0.5F, 1e-3);
}

TEST_F(TweenTest, ControlsOnAnEmptyOrKilledHandleDoNothing) {
    Tween empty;
    EXPECT_FALSE(empty.IsValid());
    empty.Play();
    empty.Kill();
    // Settings on an empty handle are ignored, and the calls can still be chained.
    empty.SetEase(Ease::Linear).SetDelay(1);
    Tween tween = ToValue(1, 1);
    tween.Kill();
    // A killed tween cannot be brought back: neither Restart nor Goto may write a value.
    tween.Restart();
    tween.Goto(0.5F);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, RestartingTheApplicationDropsTheTweensOfTheLastRun) {
    ToValue(1, 10);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 1);
    // The tween still had its full 10 s to go, so only the restart can have removed it. A new
    // tween must then run normally in the new application.
    RestartApplication();
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
    ToValue(1, 0.1F).SetEase(Ease::Linear);
    RunMs(50);
    EXPECT_NEAR(value, 0.5F, 1e-3);
}

}  // namespace
}  // namespace Platform::Tween::Testing
