/*
 * Checks how a sequence places its parts on one timeline, drives them, and passes on loops,
 * completion, rewinding and killing. Most tests build a sequence from linear tweens on local
 * floats, so a value read after some frames tells directly how far its part has come. Parts have
 * to be added before the first frame plays the sequence, and from then on their timing belongs to
 * it. The last test combines these rules on real transforms and a canvas group.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/Transform.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/CanvasGroup.h"
#include "TweenFixture.h"

namespace Platform::Tween::Testing {
namespace {

using Engine::GameObject;

class SequenceTest : public TweenFixture {
protected:
    // The getter and setter hold a reference to the target, so the float must outlive the frames
    // that run the tween. The start value is read through the getter, not passed in, which lets
    // parts on one float continue from each other.
    Tween Linear(float& target, float end, float duration) {
        return Tweens::To([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(SequenceTest, LastsExactlyUntilItsLatestPartEnds) {
    float a = 0;
    float b = 0;
    int completes = 0;
    Sequence sequence = Tweens::CreateSequence();
    sequence.Insert(0.2F, Linear(a, 1, 0.5F));  // ends at 0.7
    sequence.Append(Linear(b, 1, 0.3F));        // placed at 0.7, ends at 1.0
    sequence.OnComplete([&] { ++completes; });
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0F);

    // One frame short of the 1.0 s end. The next 10 ms must complete the sequence, neither earlier
    // nor later.
    RunMs(990);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(sequence.IsPlaying());
    RunMs(10);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
}

TEST_F(SequenceTest, AppendJoinAndInsertPlaceParts) {
    float first = 0;
    float joined = 0;
    float appended = 0;
    float inserted = 0;
    Sequence sequence = Tweens::CreateSequence();
    // Join starts with the part before it, so both run from 0, to 0.2 and 0.4. Append goes after
    // the latest end, 0.4, and ends at 0.6. Insert takes an absolute time, 0.1 to 0.2, and leaves
    // the length as it is.
    sequence.Append(Linear(first, 1, 0.2F))
        .Join(Linear(joined, 1, 0.4F))
        .Append(Linear(appended, 1, 0.2F))
        .Insert(0.1F, Linear(inserted, 1, 0.1F));
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.6F);

    RunMs(100);
    EXPECT_NEAR(first, 0.5F, 1e-3);
    EXPECT_NEAR(joined, 0.25F, 1e-3);
    EXPECT_EQ(appended, 0);
    EXPECT_EQ(inserted, 0);
    RunMs(100);
    EXPECT_FLOAT_EQ(first, 1);
    EXPECT_FLOAT_EQ(inserted, 1);
    EXPECT_EQ(appended, 0);  // the append waits for the longer joined part
    // Now at 500 ms, half way through the appended part's span of 400 to 600 ms.
    RunMs(300);
    EXPECT_NEAR(appended, 0.5F, 1e-3);
}

TEST_F(SequenceTest, IntervalsAndDelaysOfPartsShiftWhatFollows) {
    float a = 0;
    float b = 0;
    Sequence sequence = Tweens::CreateSequence();
    // The interval fills 0 to 0.1, the delay of the first part 0.1 to 0.2, its motion 0.2 to 0.3,
    // and the second part 0.3 to 0.4. The readings at 150, 250 and 350 ms fall in the delay and in
    // the middle of each motion.
    sequence.AppendInterval(0.1F).Append(Linear(a, 1, 0.1F).SetDelay(0.1F)).Append(Linear(b, 1, 0.1F));
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.4F);
    RunMs(150);
    EXPECT_EQ(a, 0);
    RunMs(100);
    EXPECT_NEAR(a, 0.5F, 1e-3);
    RunMs(100);
    EXPECT_NEAR(b, 0.5F, 1e-3);
}

TEST_F(SequenceTest, CallbacksRunWhenTheirTimeIsPassed) {
    std::vector<std::string> calls;
    Sequence sequence = Tweens::CreateSequence();
    float value = 0;
    // The middle callback is added after the tween but sits at its given time, 0.2. It does not
    // move the end, so the appended callback lands at 0.3.
    sequence.InsertCallback(0, [&] { calls.push_back("start"); })
        .Append(Linear(value, 1, 0.3F))
        .InsertCallback(0.2F, [&] { calls.push_back("middle"); })
        .AppendCallback([&] { calls.push_back("end"); });
    RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
    RunMs(190);
    EXPECT_EQ(calls.size(), 2U);
    RunMs(100);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "middle", "end"}));
}

TEST_F(SequenceTest, ASequenceOfOnlyCallbacksRunsThemOnItsFirstFrame) {
    int calls = 0;
    Sequence sequence = Tweens::CreateSequence();
    // Callbacks take no time, so the sequence has length zero. It must still run both once and
    // then end, all in a single frame.
    sequence.AppendCallback([&] { ++calls; }).AppendCallback([&] { ++calls; });
    RunFrame();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, AFinishedPartNeverOverridesALaterPartOnTheSameProperty) {
    float x = 0;
    Sequence sequence = Tweens::CreateSequence();
    // Added in this order, the second part ends first: it must not win while the first one runs.
    sequence.Insert(0.2F, Linear(x, 10, 0.2F));
    // This part ends at 100 ms with x = 5. The other one takes its start when its own turn comes
    // at 200 ms, so it runs from 5, not from 0, and reads 7.5 at 300 ms.
    sequence.Insert(0, Linear(x, 5, 0.1F));
    RunMs(100);
    EXPECT_FLOAT_EQ(x, 5);
    RunMs(200);
    EXPECT_NEAR(x, 7.5F, 1e-3);  // 5 -> 10, half way
}

TEST_F(SequenceTest, RestartLoopsReplayPartsAndCallbacks) {
    float x = 0;
    int calls = 0;
    int steps = 0;
    Sequence sequence = Tweens::CreateSequence();
    // The callback sits at the end of the 0.1 s loop, so it is due once per loop. At 150 ms one
    // loop is over and x, back at 0, has risen to 0.5.
    sequence.Append(Linear(x, 1, 0.1F)).AppendCallback([&] { ++calls; }).SetLoops(3).OnStepComplete([&] {
        ++steps;
    });
    RunMs(150);
    EXPECT_NEAR(x, 0.5F, 1e-3);
    EXPECT_EQ(calls, 1);
    RunMs(150);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_FLOAT_EQ(x, 1);
}

TEST_F(SequenceTest, YoyoSequenceWithTwoLoopsReturnsToTheStart) {
    float x = 0;
    float y = 0;
    Sequence sequence = Tweens::CreateSequence();
    // One pass takes 200 ms, and the second plays the timeline backwards. At 250 ms it stands at
    // 150 ms, so y is 1 and x is still full. At 350 ms it stands at 50 ms, so y is already 0 and x
    // is 0.5.
    sequence.Append(Linear(x, 1, 0.1F)).Append(Linear(y, 2, 0.1F)).SetLoops(2, LoopType::Yoyo);
    RunMs(250);  // coming back: y is on its way down
    EXPECT_NEAR(y, 1, 1e-3);
    EXPECT_FLOAT_EQ(x, 1);
    RunMs(100);
    EXPECT_NEAR(x, 0.5F, 1e-3);
    EXPECT_NEAR(y, 0, 1e-5);
    RunMs(50);
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_FLOAT_EQ(y, 0);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, CompleteRunsThePendingCallbacksOnlyWhenAsked) {
    int calls = 0;
    float x = 0;
    Sequence quiet = Tweens::CreateSequence();
    quiet.Append(Linear(x, 1, 1)).AppendCallback([&] { ++calls; });
    // The values still jump to their end; just the callbacks are left out. No frame has run yet,
    // so completing must also work on a sequence that has not started.
    quiet.Complete(false);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_EQ(calls, 0);

    Sequence loud = Tweens::CreateSequence();
    loud.Append(Linear(x, 2, 1)).AppendCallback([&] { ++calls; });
    loud.Complete(true);
    EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, RewindShowsTheStartOfTheEarliestPart) {
    float x = 0;
    Sequence sequence = Tweens::CreateSequence();
    // The second part starts where the first ends, so at 150 ms x is half way from 1 to 3.
    // Rewinding has to go back through both parts to 0, not stop at the 1 where the running part
    // began.
    sequence.Append(Linear(x, 1, 0.1F)).Append(Linear(x, 3, 0.1F)).SetAutoKill(false);
    RunMs(150);
    EXPECT_NEAR(x, 2, 1e-3);
    sequence.Rewind();
    EXPECT_FLOAT_EQ(x, 0);
    sequence.Restart();
    RunMs(200);
    EXPECT_FLOAT_EQ(x, 3);
}

TEST_F(SequenceTest, KillingTheSequenceKillsItsParts) {
    float x = 0;
    int partKills = 0;
    Tween part = Linear(x, 1, 1).OnKill([&] { ++partKills; });
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(part);
    EXPECT_TRUE(part.IsInSequence());
    part.Kill();  // a part is driven by its sequence: this does nothing
    EXPECT_TRUE(part.IsActive());
    // Killing the parent is what ends the part, and the part's own OnKill still runs, once.
    sequence.Kill();
    EXPECT_EQ(partKills, 1);
    EXPECT_FALSE(part.IsActive());
}

TEST_F(SequenceTest, PartsAreAddedBeforeItPlaysAndOnlyOnce) {
    float x = 0;
    Sequence sequence = Tweens::CreateSequence();
    Tween part = Linear(x, 1, 1);
    sequence.Append(part);
    // A part has one parent. Adding it again is refused both by the sequence that holds it and by
    // another one.
    EXPECT_THROW(sequence.Append(part), std::logic_error);
    EXPECT_THROW(Tweens::CreateSequence().Append(part), std::logic_error);
    EXPECT_THROW(sequence.Append(Tween()), std::invalid_argument);
    // After one frame the sequence is playing, and its timeline is closed to new parts.
    RunFrame();
    EXPECT_THROW(sequence.Append(Linear(x, 2, 1)), std::logic_error);
    // A tween that has already run a frame on its own can no longer become a part.
    Tween started = Linear(x, 2, 1);
    RunFrame();
    EXPECT_THROW(Tweens::CreateSequence().Append(started), std::logic_error);
}

TEST_F(SequenceTest, InfinitePartsPlayOnceWithAWarning) {
    float x = 0;
    Sequence sequence = Tweens::CreateSequence();
    // An endless part would leave the sequence without an end, so it counts as a single loop of
    // 0.1 s.
    sequence.Append(Linear(x, 1, 0.1F).SetLoops(-1));
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.1F);
    EXPECT_EQ(Logs().Count(Engine::LogType::Warning, "infinite loops"), 1);
}

TEST_F(SequenceTest, EaseOnTheSequenceRemapsItsWholeTime) {
    float x = 0;
    Sequence sequence = Tweens::CreateSequence();
    // The outer ease bends the time handed to the parts: at 0.5 s InQuad gives 0.25, and the
    // linear part shows exactly that.
    sequence.Append(Linear(x, 1, 1)).SetEase(Ease::InQuad);
    RunMs(500);
    EXPECT_NEAR(x, 0.25F, 1e-3);
}

// The splash screen's show: a linear fade, then two rises from 2000 units below their places with OutBack.
TEST_F(SequenceTest, SplashShowTimings) {
    GameObject* background = GameObject::Create("Background");
    auto& backgroundGroup = background->AddComponent<Ui::CanvasGroup>();
    // From takes the current value as the end, so the resting alpha and positions are set before
    // the tweens are made.
    backgroundGroup.SetAlpha(0.8F);
    GameObject* logo = GameObject::Create("Logo");
    logo->GetTransform().SetLocalPosition({0, 300, 0});
    GameObject* loading = GameObject::Create("Loading");
    loading->GetTransform().SetLocalPosition({0, -600, 0});

    Sequence show = Tweens::CreateSequence();
    // The fade runs from 0 to 0.3 s, the logo from 0.3 to 0.6 and the loading object from 0.4 to
    // 0.7, so the two rises overlap.
    show.Insert(0, Fade(backgroundGroup, 0, 0.3F).From().SetEase(Ease::Linear))
        .Insert(0.3F, MoveLocalY(logo->GetTransform(), -2000, 0.3F).From(true).SetEase(Ease::OutBack))
        .Insert(0.4F, MoveLocalY(loading->GetTransform(), -2000, 0.3F).From(true).SetEase(Ease::OutBack));
    show.Pause();
    EXPECT_FLOAT_EQ(show.Duration(), 0.7F);
    // "From" parts show their start values as soon as they are made.
    EXPECT_EQ(backgroundGroup.Alpha(), 0);
    EXPECT_FLOAT_EQ(logo->GetTransform().LocalPosition().y, -1700);

    show.Play();
    RunMs(150);
    EXPECT_NEAR(backgroundGroup.Alpha(), 0.4F, 1e-3);
    // Its part starts at 0.4 s. Until then the object waits at its offset start, -600 - 2000 =
    // -2600.
    EXPECT_FLOAT_EQ(loading->GetTransform().LocalPosition().y, -2600);
    RunMs(350);
    EXPECT_FLOAT_EQ(backgroundGroup.Alpha(), 0.8F);
    EXPECT_GT(logo->GetTransform().LocalPosition().y, -1700);
    RunMs(200);
    EXPECT_FLOAT_EQ(logo->GetTransform().LocalPosition().y, 300);
    EXPECT_FLOAT_EQ(loading->GetTransform().LocalPosition().y, -600);
    EXPECT_FALSE(show.IsActive());
}

}  // namespace
}  // namespace Platform::Tween::Testing
