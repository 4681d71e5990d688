/*
 * Drives a skeletal UI animation player and its followers through wake, play, end, reset and
 * deactivation, and checks what they show and announce. The fixture builds the character on an
 * inactive stage; a test adds followers and action sets, calls Wake, starts playback from inside a
 * frame and then advances time frame by frame. The player's clip announcements go to the listeners
 * added in Wake, while followers react by switching objects or fading graphics. Clip timing
 * follows game time, but the followers' waits and fades follow real time, so several tests change
 * the global time scale to tell the two apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/Forget.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/AnimationState.h"
#include "Platform/Ui/BoneFollowerGraphic.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/SkeletonData.h"
#include "Platform/Ui/SkeletonGraphic.h"
#include "Platform/Ui/TrackEntry.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/UI/Common/SkeletalAnimation/SkeletalUiAnimationFollower.h"
#include "Quillmoor/UI/Common/SkeletalAnimation/SkeletalUiAnimationPlayer.h"
#include "Support/UiFixture.h"

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Engine::Vector2;
using Platform::Ui::UiFactory;
using Objects = std::vector<ObjectRef<GameObject>>;

// Runs a callback once from its Update, inside a frame the way a button's click would.
class InFrame final : public Platform::Engine::Component {
public:
    std::function<void()> once;

protected:
    void Update() override {
        // The callback is taken out and the member cleared before the call, so it runs once and
        // may itself store a new callback for a later frame. The explicit null is needed because a
        // moved-from std::function has no guaranteed state.
        if (once) {
            auto call = std::move(once);
            once = nullptr;
            call();
        }
    }
};

// A character with "idle" 1 s, "wave" 1.5 s, "jump" 1 s, "bow" 0.8 s and the bones "head" and "hand",
// and its followers; the stage wakes once the test has placed everything.
class SkeletalUiAnimationTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        stage_ = &UiFactory::CreateRect(Root(), "Stage", Vector2(800, 800)).GetGameObject();
        // Switched off before any component is added. On an active object the player would wake as
        // soon as it was added, before its clips and poses below are filled in.
        stage_->SetActive(false);
        auto* character = GameObject::Create("Skeleton", &stage_->GetTransform());
        character->AddComponent<Platform::Ui::RectTransform>().SetSizeDelta(Vector2(400, 400));
        skeleton_ = &character->AddComponent<Platform::Ui::SkeletonGraphic>();
        auto data = std::make_shared<Platform::Ui::SkeletonData>();
        data->AddAnimation("idle", 1.0F)
            .AddAnimation("wave", 1.5F)
            .AddAnimation("jump", 1.0F)
            .AddAnimation("bow", 0.8F)
            .AddBone("head", Vector2(0, 180))
            .AddBone("hand", Vector2(-180, 0));
        skeleton_->SetSkeletonData(data);
        player_ = &character->AddComponent<SkeletalUiAnimationPlayer>();
        // The number in an entry is its delay on the track in seconds. The still pose, the two
        // clips and the end animation use different names, so Track0 tells which of them is
        // playing.
        player_->FreezePose = {"idle", 0, true};
        player_->Animations = {{"wave", 0, false}, {"jump", 0, false}};
        player_->EndAnimation = {"bow", 0, false};
        // The driver hangs under the root, not the stage, so its Update runs whether or not the
        // stage is active.
        inFrame_ = &GameObject::Create("Driver", &Root())->AddComponent<InFrame>();
    }
    void TearDown() override {
        // The time scale is global, and some tests leave it at 0 or 2; without this the next test
        // would start paused or at double speed.
        Platform::Engine::Time::SetTimeScale(1);
        UiFixture::TearDown();
    }

    // Call before Wake: the bone follower must know its skeleton and bone by the time the stage
    // becomes active. The image supplies the graphic whose alpha the fade tests read.
    SkeletalUiAnimationFollower& Follower(const std::string& name, const std::string& bone = "head") {
        auto& image = UiFactory::CreateImage(stage_->GetTransform(), name, Vector2(100, 100));
        auto& follow = image.GetGameObject().AddComponent<Platform::Ui::BoneFollowerGraphic>();
        follow.SetSkeletonGraphic(skeleton_);
        follow.SetBoneName(bone);
        return image.GetGameObject().AddComponent<SkeletalUiAnimationFollower>();
    }
    // Placed under the root, so deactivating the stage or a follower does not touch it. A change
    // of its active flag comes from an action set.
    GameObject& Target(const std::string& name, bool active) {
        auto& object = UiFactory::CreateRect(Root(), name).GetGameObject();
        object.SetActive(active);
        return object;
    }

    // Wakes the stage and records every announcement with its frame and game time.
    void Wake() {
        // The stage goes active first because the player creates its events on waking. A request
        // made earlier would stay pending, as one of the tests below shows.
        stage_->SetActive(true);
        Platform::Async::Forget(player_->AddListenerTo(SkeletalPlayerEventTypes::ClipChange, [this] {
            clips_.push_back({player_->currentAnimationIndex(), Platform::Engine::Time::FrameCount(),
                              Platform::Engine::Time::GetTime()});
        }));
        Platform::Async::Forget(
            player_->AddListenerTo(SkeletalPlayerEventTypes::Reset, [this] { ++resets_; }));
        // Drops whatever reset was heard during waking, so tests count from zero.
        resets_ = 0;
    }
    // Plays from inside a frame; returns that frame's number and game time.
    std::pair<int64_t, double> PlayInFrame() {
        // Captured by reference, which is sound because RunFrame runs the callback before this
        // function returns; the callback must not be left for a later frame.
        std::pair<int64_t, double> at;
        inFrame_->once = [this, &at] {
            at = {Platform::Engine::Time::FrameCount(), Platform::Engine::Time::GetTime()};
            player_->TestPlay();
        };
        RunFrame();
        return at;
    }
    // Seconds here are real time, turned into the nearest whole number of frames; cutting off
    // instead could lose a frame when the product lands just below a whole number. At time scale
    // 2, 0.7 s advances game time by 1.4 s.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * 1000 / kFrameMs))); }
    // Names the animation now on track 0, or gives an empty string when the track has no entry.
    [[nodiscard]] std::string Track0() const {
        const Platform::Ui::TrackEntry* entry = skeleton_->GetAnimationState().GetCurrent(0);
        return entry != nullptr ? entry->Animation() : "";
    }
    // Rest means all four together: no current clip (index -1), not playing, the still pose on the
    // track, and the character fully transparent. Checking the track alone would miss a character
    // left visible.
    void ExpectAtRest() const {
        EXPECT_EQ(player_->currentAnimationIndex(), -1);
        EXPECT_FALSE(player_->playing());
        EXPECT_EQ(Track0(), "idle");
        EXPECT_FLOAT_EQ(skeleton_->Alpha(), 0);
    }

    // One announcement: the player's clip index as read inside the listener, with the frame and
    // game time at that moment.
    struct Clip {
        int index;
        int64_t frame;
        double time;
    };
    GameObject* stage_ = nullptr;
    Platform::Ui::SkeletonGraphic* skeleton_ = nullptr;
    SkeletalUiAnimationPlayer* player_ = nullptr;
    InFrame* inFrame_ = nullptr;
    std::vector<Clip> clips_;
    int resets_ = 0;
};

TEST_F(SkeletalUiAnimationTest, WakingRestsTheCharacterTransparentInItsStillPose) {
    Wake();
    ExpectAtRest();
    EXPECT_TRUE(player_->eventsCreated());
}

TEST_F(SkeletalUiAnimationTest, PlayQueuesTheClipsOnceAndTheyTakeOverFromTheStillPoseAtOnce) {
    Wake();
    RunFrame();
    PlayInFrame();
    // A second play while the first is running must be ignored. The first leaves "wave" current
    // and "jump" queued; had the second been accepted, the queue count below would be more than 1.
    player_->TestPlay();
    EXPECT_TRUE(player_->playing());
    EXPECT_FLOAT_EQ(skeleton_->Alpha(), 1);
    EXPECT_EQ(Track0(), "wave");
    EXPECT_EQ(skeleton_->GetAnimationState().QueuedCount(0), 1U) << "jump, once";
    // Just past the 1.5 s of "wave".
    RunSeconds(1.6);
    EXPECT_EQ(Track0(), "jump") << "the second clip plays as it is announced";
}

TEST_F(SkeletalUiAnimationTest,
       TheFirstClipIsAnnouncedAtTheEndOfThePlaysFrameTheNextAfterTheFirstClipsLength) {
    // The entries' delays hold the clips back on the track but not the announcements; game time counts.
    player_->Animations = {{"wave", 0.25F, false}, {"jump", 0.25F, false}};
    Platform::Engine::Time::SetTimeScale(2);
    Wake();
    RunFrame();
    // Frame and time are taken right before the play call, so they serve as the zero point for
    // both announcements.
    const auto [frame, time] = PlayInFrame();
    ASSERT_EQ(clips_.size(), 1U);
    EXPECT_EQ(clips_[0].index, 0);
    EXPECT_EQ(clips_[0].frame, frame);

    // 0.7 s at scale 2 is 1.4 s, short of the 1.5 s of "wave"; another 0.1 s brings it to 1.6 s,
    // past it. On real time the second clip would still be far off.
    RunSeconds(0.7);
    EXPECT_EQ(clips_.size(), 1U) << "1.4 s of game time";
    RunSeconds(0.1);
    ASSERT_EQ(clips_.size(), 2U);
    EXPECT_EQ(clips_[1].index, 1);
    // The slack is two frames, doubled for the time scale and converted from milliseconds to
    // seconds, since an announcement can only land on a frame.
    EXPECT_NEAR(clips_[1].time - time, 1.5, 2 * 2 * kFrameMs / 1000);
    // Another 4 s of game time: the list has two clips and no third announcement follows.
    RunSeconds(2);
    EXPECT_EQ(clips_.size(), 2U);
}

TEST_F(SkeletalUiAnimationTest, AResetDropsTheAnnouncementsStillToComeAndHidesTheFollowers) {
    auto& hat = Follower("Hat");
    hat.activateOnStart = true;
    Wake();
    PlayInFrame();
    // One third into "wave": the first clip has shown the hat and the second announcement is still
    // due.
    RunSeconds(0.5);
    EXPECT_TRUE(hat.GetGameObject().ActiveSelf());

    player_->TestReset();
    ExpectAtRest();
    EXPECT_FALSE(hat.GetGameObject().ActiveSelf());
    // Runs well past 1.5 s, when the second clip would have been announced, so a wait that
    // survived the reset would show up here.
    RunSeconds(2);
    ASSERT_EQ(clips_.size(), 1U) << "the second clip is never announced";
    ExpectAtRest();
}

TEST_F(SkeletalUiAnimationTest, TheEndAnimationPlaysAtOnceAndTheCharacterRestsAfterItsLength) {
    auto& hat = Follower("Hat");
    hat.activateOnStart = true;
    Wake();
    PlayInFrame();
    // Stops in the middle of "wave", so finding "bow" on the track one frame later proves that it
    // cut in rather than queued behind the clips.
    RunSeconds(0.5);
    inFrame_->once = [this] { player_->TestEndAnimation(); };
    RunFrame();
    EXPECT_EQ(Track0(), "bow");
    EXPECT_TRUE(player_->playing());
    // "bow" lasts 0.8 s: at about 0.7 s it still plays and the hat stays shown, and the further
    // 0.15 s takes it past the end, where the player resets itself.
    RunSeconds(0.7);
    EXPECT_EQ(Track0(), "bow");
    EXPECT_TRUE(hat.GetGameObject().ActiveSelf());
    RunSeconds(0.15);
    ExpectAtRest();
    EXPECT_FALSE(hat.GetGameObject().ActiveSelf());
}

TEST_F(SkeletalUiAnimationTest, AnEndAnimationBeforeAnyPlayLeavesTheNextPlaysCountAlone) {
    Wake();
    // Nothing has been played, so this must not shift the clip index. After the 0.8 s of "bow"
    // have passed, the next play has to announce 0 and then 1.
    player_->TestEndAnimation();
    RunSeconds(1);
    ExpectAtRest();
    PlayInFrame();
    RunSeconds(1.6);
    ASSERT_EQ(clips_.size(), 2U);
    EXPECT_EQ(clips_[0].index, 0);
    EXPECT_EQ(clips_[1].index, 1);
}

TEST_F(SkeletalUiAnimationTest, DeactivationResets) {
    auto& hat = Follower("Hat");
    hat.activateOnStart = true;
    Wake();
    PlayInFrame();
    RunSeconds(0.2);
    // Compared with the count just before, so the check is for exactly one reset caused by the
    // deactivation.
    const int resetsBefore = resets_;
    stage_->SetActive(false);
    EXPECT_EQ(resets_, resetsBefore + 1);
    ExpectAtRest();
    EXPECT_FALSE(hat.GetGameObject().ActiveSelf());
    // Waking again must not resume the old playback. After 2 s, the single announcement from
    // before the deactivation is still the only one.
    stage_->SetActive(true);
    RunSeconds(2);
    EXPECT_EQ(clips_.size(), 1U);
}

TEST_F(SkeletalUiAnimationTest, AListenerAskedForBeforeTheEventsExistIsAddedOnceTheyDo) {
    int heard = 0;
    // The stage is still inactive, so the player has no events yet and the request has to wait; a
    // frame passing does not change that.
    Platform::Async::Forget(player_->AddListenerTo(SkeletalPlayerEventTypes::Reset, [&heard] { ++heard; }));
    RunFrame();
    EXPECT_FALSE(player_->eventsCreated());
    stage_->SetActive(true);
    RunFrame();
    // Clears calls made while waking. The single call that follows then shows that the waiting
    // listener was added, and added once.
    heard = 0;
    player_->TestReset();
    EXPECT_EQ(heard, 1);
}

TEST_F(SkeletalUiAnimationTest, AnAnimationTheSkeletonLacksPlaysForNoTimeWithTheRuntimesError) {
    // An unknown animation has length 0, so the wait before the next announcement is 0 as well and
    // "jump" follows within the frame of the play.
    player_->Animations = {{"ghost", 0, false}, {"jump", 0, false}};
    Wake();
    PlayInFrame();
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Error, "ghost"), 1);
    ASSERT_EQ(clips_.size(), 2U) << "both announced at once";
    EXPECT_EQ(clips_[1].index, 1);
}

TEST_F(SkeletalUiAnimationTest, FollowersStayHiddenUntilAClipSwitchesThemOn) {
    auto& hat = Follower("Hat");
    hat.activateOnStart = true;
    auto& spark = Follower("Spark", "hand");
    // The set is tied to clip index 1 with no delay. The first object list is switched on and the
    // second switched off, so this follower shows itself when "jump" is announced.
    spark.actionSets.emplace_back("spark", 1, 0.0F, Objects{&spark.GetGameObject()}, Objects{}, false, false,
                                  0.0F);
    Wake();
    EXPECT_FALSE(hat.GetGameObject().ActiveSelf());
    EXPECT_FALSE(spark.GetGameObject().ActiveSelf());
    // activateOnStart works by adding a set of its own on waking, placed after those already in
    // the list.
    EXPECT_EQ(hat.actionSets.back().name, "activator");

    PlayInFrame();
    RunFrame();
    EXPECT_TRUE(hat.GetGameObject().ActiveSelf());
    EXPECT_FALSE(spark.GetGameObject().ActiveSelf());
    RunSeconds(1.6);
    EXPECT_TRUE(spark.GetGameObject().ActiveSelf());
}

TEST_F(SkeletalUiAnimationTest, ATransparentStartMakesTheGraphicsShownWithTheFollowerTransparentAtOnce) {
    auto& hat = Follower("Hat");
    hat.transparentOnStart = true;
    hat.activateOnStart = true;
    auto& brim = UiFactory::CreateImage(hat.GetGameObject().GetTransform(), "Brim", Vector2(50, 20));
    auto& glow = UiFactory::CreateImage(hat.GetGameObject().GetTransform(), "Glow", Vector2(50, 20));
    // Hidden before the stage wakes and still hidden when the play starts, so it stays out of the
    // graphics that are made transparent.
    glow.GetGameObject().SetActive(false);
    Wake();
    ASSERT_EQ(hat.actionSets.size(), 2U);
    // The order of the two generated sets is part of the check: the transparent one stands ahead
    // of the one that activates.
    EXPECT_EQ(hat.actionSets[0].name, "transparentor");
    EXPECT_EQ(hat.actionSets[1].name, "activator");

    // Checked right after the play's own frame with no further frame run, so a fade spread over
    // time would fail here.
    PlayInFrame();
    auto* image = hat.GetGameObject().GetComponent<Platform::Ui::Image>();
    EXPECT_FLOAT_EQ(image->Alpha(), 0);
    EXPECT_FLOAT_EQ(brim.Alpha(), 0);
    EXPECT_FLOAT_EQ(glow.Alpha(), 1) << "not shown at that moment, not collected";
}

TEST_F(SkeletalUiAnimationTest, AFadeIgnoresTheTimeScale) {
    auto& hat = Follower("Hat");
    // Waits 0.2 s after clip 0, then fades over 0.2 s. No set here shows the hat, so both steps
    // have to work while the hat itself is hidden.
    hat.actionSets.emplace_back("fade", 0, 0.2F, Objects{}, Objects{}, false, true, 0.2F);
    Wake();
    PlayInFrame();
    // Set after the play's frame, in which the first clip was announced. From here game time
    // stands still, and progress can come from real time alone.
    Platform::Engine::Time::SetTimeScale(0);
    auto* image = hat.GetGameObject().GetComponent<Platform::Ui::Image>();
    // 0.15 s is inside the wait, so the alpha is untouched; 0.45 s in total is past the 0.2 + 0.2
    // s of wait and fade.
    RunSeconds(0.15);
    EXPECT_FLOAT_EQ(image->Alpha(), 1);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(image->Alpha(), 0);
}

TEST_F(SkeletalUiAnimationTest, ADelayedSetSwitchesItsObjectsAfterRealTimeWhilePausedAndPastAReset) {
    auto& hat = Follower("Hat");
    GameObject& flag = Target("Flag", false);
    GameObject& curtain = Target("Curtain", true);
    hat.actionSets.emplace_back("late", 0, 1.0F, Objects{&flag}, Objects{&curtain}, false, false, 0.0F);
    Wake();
    PlayInFrame();
    Platform::Engine::Time::SetTimeScale(0);
    // A reset drops clip announcements still to come, but a set whose clip was already announced
    // keeps its wait. At 0.9 s of the 1.0 s nothing has switched; at 1.05 s both objects have.
    player_->TestReset();
    RunSeconds(0.9);
    EXPECT_FALSE(flag.ActiveSelf());
    EXPECT_TRUE(curtain.ActiveSelf());
    RunSeconds(0.15);
    EXPECT_TRUE(flag.ActiveSelf());
    EXPECT_FALSE(curtain.ActiveSelf());
}

TEST_F(SkeletalUiAnimationTest, AWaitOrFadeWhoseFollowerOrTargetIsGoneChangesNothing) {
    auto& hat = Follower("Hat");
    auto& crown = Follower("Crown");
    GameObject& flag = Target("Flag", false);
    GameObject& banner = Target("Banner", false);
    hat.actionSets.emplace_back("late", 0, 0.5F, Objects{&flag}, Objects{}, false, true, 0.5F);
    crown.actionSets.emplace_back("late", 0, 0.5F, Objects{&banner}, Objects{}, false, false, 0.0F);
    Wake();
    PlayInFrame();
    // Two opposite losses during the 0.5 s wait: the hat goes while its target lives on, and the
    // crown stays while its target goes. The run of 1.5 s outlasts wait and fade together.
    Platform::Engine::Object::Destroy(&hat.GetGameObject());
    Platform::Engine::Object::Destroy(&banner);
    RunSeconds(1.5);
    EXPECT_FALSE(flag.ActiveSelf()) << "its follower went first";
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception), 0);
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Error), 0);
}

// One setup the follower cannot work with. The skeleton flag is looked at only when boneFollower
// is set, so the cases go one step further each time.
struct Unplayable {
    const char* name;
    bool boneFollower;
    bool skeleton;
    bool player;
};

class SkeletalUiAnimationFollowerSetupTest : public SkeletalUiAnimationTest,
                                             public ::testing::WithParamInterface<Unplayable> {};

TEST_P(SkeletalUiAnimationFollowerSetupTest, AFollowerItCannotPlayForWarnsOnceAndStaysHidden) {
    const Unplayable& c = GetParam();
    auto& image = UiFactory::CreateImage(stage_->GetTransform(), "Loose", Vector2(100, 100));
    if (c.boneFollower) {
        auto& follow = image.GetGameObject().AddComponent<Platform::Ui::BoneFollowerGraphic>();
        follow.SetBoneName("head");
        if (c.skeleton) {
            auto& other = UiFactory::CreateRect(Root(), "Prop").GetGameObject();
            // This skeleton sits on an object of its own with no player next to it, unlike the
            // fixture's character, which carries both.
            follow.SetSkeletonGraphic(&other.AddComponent<Platform::Ui::SkeletonGraphic>());
        }
    }
    auto& follower = image.GetGameObject().AddComponent<SkeletalUiAnimationFollower>();
    // Asks to be shown with the first clip, so staying hidden below results from the failed setup
    // and not from a lack of action sets.
    follower.activateOnStart = true;
    Wake();
    PlayInFrame();
    RunSeconds(0.5);
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "SkeletalUiAnimationFollower"), 1);
    EXPECT_FALSE(image.GetGameObject().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Cases, SkeletalUiAnimationFollowerSetupTest,
                         ::testing::Values(Unplayable{"NoBoneFollower", false, false, false},
                                           Unplayable{"NoSkeleton", true, false, false},
                                           Unplayable{"NoPlayer", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
