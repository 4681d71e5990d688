/*
 * Drives the time-based UI components (skeleton animation, bone follower, timeline director and
 * video player) and checks when their state changes and their events fire. The AnimationState
 * tests pass seconds straight to Update. The StandInTest ones run 16 ms engine frames, with frame
 * counts chosen to land on a known side of a boundary.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/AnimationState.h"
#include "Platform/Ui/BoneFollowerGraphic.h"
#include "Platform/Ui/PlayableDirector.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/SkeletonData.h"
#include "Platform/Ui/SkeletonGraphic.h"
#include "Platform/Ui/TrackEntry.h"
#include "Platform/Ui/VideoPlayer.h"
#include "Support/EngineFixture.h"

namespace Platform::Ui {
namespace {

// Durations are in seconds. The times and positions expected in the tests below follow from these
// lengths and from the bone's offset.
std::shared_ptr<SkeletonData> Character() {
    auto data = std::make_shared<SkeletonData>();
    data->AddAnimation("idle", 1.0F)
        .AddAnimation("wave", 0.5F)
        .AddAnimation("bow", 2.0F)
        .AddBone("hand", {30, 40});
    return data;
}

// Writes start, complete and end events to one log, so their relative order can be compared. The
// callbacks capture this, so a Recorder must not be copied or moved once built. Its users declare
// the state first, which means the recorder is destroyed before it.
struct Recorder {
    std::vector<std::string> log;
    std::vector<Subscription> subscriptions;
    explicit Recorder(AnimationState& state) {
        subscriptions.push_back(
            state.Start().Subscribe([this](TrackEntry& e) { log.push_back("start " + e.Animation()); }));
        subscriptions.push_back(state.Complete().Subscribe(
            [this](TrackEntry& e) { log.push_back("complete " + e.Animation()); }));
        subscriptions.push_back(
            state.End().Subscribe([this](TrackEntry& e) { log.push_back("end " + e.Animation()); }));
    }
};

TEST(AnimationStateTest, QueuedEntriesStartWhenThePreviousPassEnds) {
    AnimationState state(Character());
    Recorder recorder(state);
    state.SetAnimation(0, "wave", false);
    state.AddAnimation(0, "bow", false, 0.25F);
    state.Update(0.4F);
    EXPECT_EQ(state.GetCurrent(0)->Animation(), "wave");
    state.Update(0.2F);  // wave ends at 0.5; bow waits 0.25 after that
    ASSERT_EQ(state.GetCurrent(0)->Animation(), "bow");
    // At 0.6 s the bow is already the current entry, but 0.15 s of its delay is left: being
    // current and having started are separate states.
    EXPECT_FALSE(state.GetCurrent(0)->Started());
    // Now at 0.8 s, past the bow's start at 0.75.
    state.Update(0.2F);
    EXPECT_TRUE(state.GetCurrent(0)->Started());
    state.Update(2.0F);
    EXPECT_TRUE(state.GetCurrent(0)->IsComplete());
    // There is no "end bow": a finished entry stays current until another replaces it, and nothing
    // is queued after it.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"start wave", "complete wave", "end wave", "start bow",
                                                      "complete bow"}));
}

TEST(AnimationStateTest, LoopsRepeatUntilSomethingIsQueued) {
    AnimationState state(Character());
    Recorder recorder(state);
    state.SetAnimation(0, "idle", true);
    // Two full one-second passes, then halfway through the third.
    state.Update(2.5F);
    EXPECT_EQ(state.GetCurrent(0)->Completions(), 2);
    state.AddAnimation(0, "wave", false, 0);
    // A queued entry waits for the running pass, not for the next update. This step reaches 2.9
    // and the next 3.1, either side of the switch.
    state.Update(0.4F);  // idle's third pass ends at 3.0
    EXPECT_EQ(state.GetCurrent(0)->Animation(), "idle");
    state.Update(0.2F);
    EXPECT_EQ(state.GetCurrent(0)->Animation(), "wave");
    // Setting replaces at once and drops the queue.
    state.AddAnimation(0, "bow", false, 0);
    state.SetAnimation(0, "idle", true);
    EXPECT_EQ(state.QueuedCount(0), 0U);
    EXPECT_EQ(state.GetCurrent(0)->Animation(), "idle");
}

TEST(AnimationStateTest, UnknownAnimationsPlayAsZeroLength) {
    AnimationState state(Character());
    // A name missing from the data still yields a usable entry, which completes on the next
    // update. It plays on track 1, so track 0 stays null.
    auto& entry = state.SetAnimation(1, "dance", false);
    EXPECT_FLOAT_EQ(entry.AnimationEnd(), 0.0F);
    state.Update(0.01F);
    EXPECT_TRUE(entry.IsComplete());
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

using StandInTest = Testing::EngineFixture;

TEST_F(StandInTest, SkeletonGraphicAdvancesOnFramesAndFollowersSitOnBones) {
    auto* object = Engine::GameObject::Create("Hero");
    auto& rect = object->AddComponent<RectTransform>();
    rect.SetPosition(Engine::Vector3(100, 200, 0));
    auto& skeleton = object->AddComponent<SkeletonGraphic>();
    skeleton.SetSkeletonData(Character());
    skeleton.GetAnimationState().SetAnimation(0, "wave", false);
    auto* ring = Engine::GameObject::Create("Ring");
    ring->AddComponent<RectTransform>();
    auto& follower = ring->AddComponent<BoneFollowerGraphic>();
    follower.SetSkeletonGraphic(&skeleton);
    follower.SetBoneName("hand");
    ASSERT_TRUE(follower.Initialize());
    RunFrames(40);  // 640 ms
    EXPECT_TRUE(skeleton.GetAnimationState().GetCurrent(0)->IsComplete());
    // The skeleton's position plus the bone's offset: 100 + 30 and 200 + 40.
    EXPECT_EQ(ring->GetTransform().Position(), Engine::Vector3(130, 240, 0));
    // The data has no such bone, so initializing again reports failure.
    follower.SetBoneName("foot");
    EXPECT_FALSE(follower.Initialize());
}

TEST_F(StandInTest, DirectorStopsAtTheEndOfItsTimeline) {
    auto& director = Engine::GameObject::Create("Popup")->AddComponent<PlayableDirector>();
    // The director stops once more when the scene is torn down, after this test's locals are gone.
    auto stopped = std::make_shared<int>(0);
    // The pointer is captured by value, so the counter lives as long as the listener does.
    director.Stopped().AddListener([stopped](PlayableDirector&) { ++*stopped; });
    director.Play(TimelineAsset::Create("Open", 0.1));
    EXPECT_TRUE(director.IsPlaying());
    RunFrames(6);  // 96 ms
    EXPECT_TRUE(director.IsPlaying());
    // The seventh frame brings the time to 112 ms, past the 100 ms timeline.
    RunFrame();
    EXPECT_FALSE(director.IsPlaying());
    EXPECT_EQ(*stopped, 1);
    // With Hold, reaching the end neither stops playback nor lets time run on: after 320 ms it
    // still reads 0.1.
    director.SetExtrapolationMode(PlayableDirector::WrapMode::Hold);
    director.Play();
    RunFrames(20);
    EXPECT_TRUE(director.IsPlaying());
    EXPECT_DOUBLE_EQ(director.Time(), 0.1);
}

TEST_F(StandInTest, VideoIsPreparedAfterAShortLoadThenPlays) {
    auto& video = Engine::GameObject::Create("Intro")->AddComponent<VideoPlayer>();
    video.SetLength(0.5);
    int prepared = 0;
    int ended = 0;
    video.PrepareCompleted().AddListener([&](VideoPlayer&) { ++prepared; });
    video.LoopPointReached().AddListener([&](VideoPlayer&) { ++ended; });
    video.Play();
    // Play before loading is done is remembered, not refused: playback begins by itself once the
    // video is prepared.
    EXPECT_FALSE(video.IsPlaying());
    RunFrames(13);  // 208 ms of the 200 ms load
    EXPECT_EQ(prepared, 1);
    EXPECT_TRUE(video.IsPlaying());
    // 45 frames make 720 ms, beyond the 200 ms load plus 500 ms of video.
    RunFrames(32);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(video.IsPlaying());
}

}  // namespace
}  // namespace Platform::Ui
