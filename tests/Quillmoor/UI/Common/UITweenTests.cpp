/*
 * Drives the UI tween components on live objects, frame by frame, and reads back alpha, position,
 * rotation, scale or material. The tween tests build an inactive object, add the component, set
 * its fields and only then activate it, because the component takes its settings up on activation.
 * The jump is the exception in that it also waits for Play. Simulated frames stand in for time, so
 * the checks sit between the moments at which something changes. The two material tests work on
 * active images and need a frame before the updater acts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Tween/AnimationCurve.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Material.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/UI/Common/Tweens/Bump.h"
#include "Quillmoor/UI/Common/Tweens/FadeInUITween.h"
#include "Quillmoor/UI/Common/Tweens/JumpOnDemandUITween.h"
#include "Quillmoor/UI/Common/Tweens/MaterialAlphaUpdater.h"
#include "Quillmoor/UI/Common/Tweens/MoveEndlessUITween.h"
#include "Quillmoor/UI/Common/Tweens/RotateEndlessUITween.h"
#include "Quillmoor/UI/Common/Tweens/ScaleChildrenInTween.h"
#include "Quillmoor/UI/Common/Tweens/TransformScalingWave.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::UI::UITween {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Engine::Vector3;
using Platform::Ui::CanvasGroup;
using Platform::Ui::RectTransform;

// RunSeconds rounds to whole frames, so the time that passes differs a little from the time asked
// for. With 16 ms frames, 0.25 s is 15.6 frames and runs as 16, which is 256 ms, while 0.1 s runs
// as 6, which is 96 ms. Keep a checkpoint at least one frame away from the moment it tests.
class UITweenTest : public Platform::Testing::UiFixture {
protected:
    // An object that wakes only when the test says so, so template fields can be set first.
    GameObject& Sleeping(const char* name, Platform::Engine::Transform* parent = nullptr) {
        // With no parent given, the object goes under the fixture's root.
        auto* object = GameObject::Create(name, parent != nullptr ? parent : &Root());
        object->AddComponent<RectTransform>();
        object->SetActive(false);
        return *object;
    }
    // Runs frames for about `seconds` of frame time.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * 1000 / kFrameMs))); }
};

TEST_F(UITweenTest, ADelayedFadeSnapsBackWhenHiddenAndReplaysFromItsDelayWhenShownAgain) {
    GameObject& panel = Sleeping("Panel");
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& fade = panel.AddComponent<FadeInUITween>();
    fade.DelayInSeconds = 0.2F;
    fade.StartAlpha = 0;
    panel.SetActive(true);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);

    // 6 frames, 96 ms, lie inside the 200 ms delay. 16 more bring the clock to 352 ms, about 150
    // ms into the fade, where alpha must be strictly between its ends. The bounds are wide so that
    // they don't depend on the exact ease.
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(group.Alpha(), 0) << "still waiting out the delay";
    RunSeconds(0.25);
    EXPECT_GT(group.Alpha(), 0.2F);
    EXPECT_LT(group.Alpha(), 0.9F);

    // Alpha must be back at StartAlpha with no frame in between, or the next showing would begin
    // with the half-faded value.
    panel.SetActive(false);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);

    // 9 frames, 144 ms, fall inside a full second delay; a delay carried over from the first
    // showing would be over by now. 31 more frames reach 640 ms, which covers delay and fade
    // together.
    panel.SetActive(true);
    RunSeconds(0.15);
    EXPECT_FLOAT_EQ(group.Alpha(), 0) << "the delay runs again";
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_TRUE(fade.GetTween().IsActive()) << "kept for the next showing";
}

TEST_F(UITweenTest, AnEndlessTweenStartsSkipFirstSecondsIn) {
    GameObject& arrow = Sleeping("Arrow");
    auto& move = arrow.AddComponent<MoveEndlessUITween>();
    move.Offset = {100, 0};
    move.Ease = Platform::Tween::Ease::Linear;
    move.SkipFirstSeconds = 0.15F;
    arrow.SetActive(true);
    // The skip applies on activation, before a frame has run. The way out to 100 takes 0.3 s, so
    // starting 0.15 s in with a linear ease gives 50.
    EXPECT_NEAR(arrow.GetTransform().LocalPosition().x, 50, 0.01);

    // Yoyo: out to 100, then back.
    RunSeconds(0.3);
    // 19 frames add 304 ms to the skipped 150. Of those 454 ms, 300 lead out to 100 and 154 back,
    // to about 49. Stopping at the end would leave 100, and moving on outward about 151.
    EXPECT_LT(arrow.GetTransform().LocalPosition().x, 70);
}

TEST_F(UITweenTest, AnEndlessRotationTurnsOnPastAFullCircle) {
    GameObject& wheel = Sleeping("Wheel");
    wheel.GetTransform().SetLocalRotationZ(200);
    auto& rotate = wheel.AddComponent<RotateEndlessUITween>();
    rotate.Ease = Platform::Tween::Ease::Linear;
    rotate.LoopType = Platform::Tween::LoopType::Incremental;
    // A full turn takes 0.3 s, so 0.225 s adds 270 degrees to the starting 200.
    rotate.SkipFirstSeconds = 0.225F;
    wheel.SetActive(true);
    // Three quarters of a turn on from 200: 470, not a short way back to 110 through 200.
    EXPECT_NEAR(std::fmod(wheel.GetTransform().LocalRotationZ(), 360.0F), 110, 0.5);
    // The modulo check would also pass at a plain 110, so this one proves that the angle was
    // carried past 360.
    EXPECT_GT(wheel.GetTransform().LocalRotationZ(), 360);
}

TEST_F(UITweenTest, AScalingWaveSwellsTheElementUnderItAndFallsOffOverTwoElements) {
    GameObject& row = Sleeping("Row");
    auto& wave = row.AddComponent<TransformScalingWave>();
    for (int i = 0; i < 5; ++i) {
        wave.Transforms.emplace_back(
            &Platform::Ui::UiFactory::CreateRect(row.GetTransform(), "Cell", {50, 50}));
    }
    row.SetActive(true);
    // Over five elements, 0.5 puts the crest on index 2. The scale loses 0.1 per element from
    // there: 1.0, then 0.9, then 0.8 two places away.
    wave.SetNormalizedValue(0.5F);
    const std::vector<float> expected{0.8F, 0.9F, 1.0F, 0.9F, 0.8F};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(wave.Transforms[i]->LocalScale().x, expected[i], 1e-5) << "element " << i;
        // Each scaled element must also be claimed in the wave's tracker as a driven transform.
        EXPECT_NE(wave.Tracker().PropertiesOf(wave.Transforms[i].Get()),
                  Platform::Ui::DrivenTransformProperties::None);
    }
    row.SetActive(false);
    EXPECT_TRUE(wave.Tracker().Empty()) << "claims end with the component's activity";
}

TEST_F(UITweenTest, AJumpPlayedForHalfItsDurationRunsAtDoubleSpeed) {
    GameObject& token = Sleeping("Token");
    auto& jump = token.AddComponent<JumpOnDemandUITween>();
    token.SetActive(true);
    auto& rect = *token.GetComponent<RectTransform>();
    const float startY = rect.AnchoredPosition().y;
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, startY) << "waits to be played";

    // The argument is the wanted duration in seconds. The jump's own length is 1 s, so 1 / 0.5
    // gives the time scale of 2 checked at the end.
    jump.Play(0.5F);
    float highest = startY;
    for (int frame = 0; frame < 25; ++frame) {  // 0.4 s
        RunFrame();
        // Height is sampled once per frame, so the true top can fall between two samples. That is
        // why the peak is compared with a tolerance of 1.
        highest = std::max(highest, rect.AnchoredPosition().y);
    }
    EXPECT_GT(rect.AnchoredPosition().y, startY) << "still in the air";
    EXPECT_NEAR(highest, startY + jump.JumpHeight, 1.0);
    // 9 more frames make 544 ms, past the landing at 500 ms but far short of the 1 s that a jump
    // at normal speed would need.
    RunSeconds(0.15);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, startY) << "landed after half a second, not a whole one";
    jump.GetTween().MatchSome([](const Platform::Tween::Tween& tween) {
        EXPECT_FALSE(tween.IsPlaying());
        EXPECT_TRUE(tween.IsActive()) << "kept for the next play";
        EXPECT_FLOAT_EQ(tween.TimeScale(), 2);
    });
}

TEST_F(UITweenTest, ChildrenScaleInOneAfterAnotherSkippingHiddenOnes) {
    GameObject& list = Sleeping("List");
    std::vector<RectTransform*> children;
    for (const char* name : {"A", "Hidden", "B", "C"}) {
        children.push_back(&Platform::Ui::UiFactory::CreateRect(list.GetTransform(), name, {50, 50}));
    }
    // The hidden child sits second on purpose. If it took a turn, B would start at 0.5 s instead
    // of 0.3 s and C at 0.7 s instead of 0.5 s, and the later checks would fail.
    children[1]->GetGameObject().SetActive(false);
    auto& scaleIn = list.AddComponent<ScaleChildrenInTween>();
    scaleIn.DelayInSeconds = 0.1F;
    scaleIn.Interval = 0.2F;
    scaleIn.DurationInSeconds = 0.05F;
    scaleIn.Ease = Platform::Tween::Ease::Linear;
    list.SetActive(true);
    const auto scales = [&] {
        std::vector<float> result;
        for (auto* child : children) {
            result.push_back(child->LocalScale().x);
        }
        return result;
    };
    // Activation sets the visible children to 0 before the delay begins, and leaves the hidden one
    // at 1.
    EXPECT_EQ(scales(), (std::vector<float>{0, 1, 0, 0}));
    // Each wait runs 13 frames, 208 ms, so the checks fall at 208, 416 and 624 ms. Interval counts
    // from start to start: A grows from 100 to 150 ms, B from 300 to 350 and C from 500 to 550. No
    // check lands while a child is growing, which is what allows exact comparison.
    RunSeconds(0.2);
    EXPECT_EQ(scales(), (std::vector<float>{1, 1, 0, 0}));
    RunSeconds(0.2);
    EXPECT_EQ(scales(), (std::vector<float>{1, 1, 1, 0}));
    RunSeconds(0.2);
    EXPECT_EQ(scales(), (std::vector<float>{1, 1, 1, 1}));
}

TEST_F(UITweenTest, ABumpEndsByRemovingItselfOrItsObjectUnlessItRepeats) {
    // Without repeat, destroy chooses whether the whole object or just the Bump goes at the end.
    // Repeat overrides destroy, as the last case shows.
    struct Case {
        bool destroy;
        bool repeat;
        bool objectStays;
        bool bumpStays;
    };
    for (const Case& c :
         {Case{true, false, false, false}, Case{false, false, true, false}, Case{true, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "destroy " << c.destroy << ", repeat " << c.repeat);
        GameObject& badge = Sleeping("Badge");
        auto& bump = badge.AddComponent<Bump>();
        bump.bumpCurve = Platform::Tween::AnimationCurve::Linear(0, 0, 1, 1);
        bump.speed = 2;
        bump.strength = 0.5F;
        bump.destroy = c.destroy;
        bump.repeat = c.repeat;
        badge.SetActive(true);
        // Object and component may be gone by the end of the round, so the checks go through
        // ObjectRef, whose Get gives null once its target is destroyed.
        ObjectRef<GameObject> object(&badge);
        ObjectRef<Bump> component(&bump);
        // At speed 2 the curve lasts 0.5 s. 16 frames, 256 ms, reach 0.512 on it, and with
        // strength 0.5 the scale is 1.256. The tolerance of 0.03 is a little less than two frames
        // of growth.
        RunSeconds(0.25);
        ASSERT_NE(component.Get(), nullptr);
        EXPECT_NEAR(badge.GetTransform().LocalScale().x, 1.25, 0.03) << "half way up the curve";
        // 25 more frames reach 656 ms, well past the end of the curve.
        RunSeconds(0.4);
        EXPECT_EQ(object.Get() != nullptr, c.objectStays);
        EXPECT_EQ(component.Get() != nullptr, c.bumpStays);
        // An object that outlives its case is removed here, so that the next round starts without
        // an old badge.
        if (object.Get() != nullptr) {
            Platform::Engine::Object::DestroyImmediate(object.Get());
        }
    }
}

TEST_F(UITweenTest, AFadingMaterialIsCopiedOnceAndFollowsTheGroupAlpha) {
    auto& panel = Platform::Ui::UiFactory::CreateRect(Root(), "Panel", {400, 400});
    auto& group = panel.GetGameObject().AddComponent<CanvasGroup>();
    auto& image = Platform::Ui::UiFactory::CreateImage(panel, "Glow", {100, 100});
    const auto shared = std::make_shared<Platform::Ui::Material>("Glow");
    image.SetMaterial(shared);
    auto& updater = image.GetGameObject().AddComponent<MaterialAlphaUpdater>();

    std::set<const Platform::Ui::Material*> seen;
    for (int i = 1; i <= 100; ++i) {
        group.SetAlpha(static_cast<float>(i) / 100.0F);
        RunFrame();
        // Collecting the material's address after each frame makes a new copy per alpha step show
        // up as a further entry.
        seen.insert(image.GetMaterial().get());
    }
    EXPECT_EQ(seen.size(), 1U) << "one private copy for the whole fade";
    EXPECT_NE(image.GetMaterial(), shared);
    EXPECT_FLOAT_EQ(image.GetMaterial()->GetFloat(MaterialAlphaUpdater::AlphaFieldName), 1.0F);
    EXPECT_FALSE(shared->HasFloat(MaterialAlphaUpdater::AlphaFieldName))
        << "the shared material is untouched";

    // Only the updater is destroyed. The image lives on, so it must get the shared material back.
    Platform::Engine::Object::DestroyImmediate(&updater);
    RunFrame();
    EXPECT_EQ(image.GetMaterial(), shared) << "the copy goes with the updater";
}

TEST_F(UITweenTest, AMaterialAlphaUpdaterWithoutAGroupAboveItFailsEachFrameAndChangesNothing) {
    auto& image = Platform::Ui::UiFactory::CreateImage(Root(), "Glow", {100, 100});
    image.GetGameObject().AddComponent<MaterialAlphaUpdater>();
    // Two frames give two exceptions, so the search for a group is tried again in each frame.
    RunFrames(2);
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception, "Could not find parent canvas group!"), 2);
    EXPECT_EQ(image.GetMaterial(), nullptr);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UI::UITween
