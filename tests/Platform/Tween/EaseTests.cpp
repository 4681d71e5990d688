/*
 * Checks the easing functions and the keyframe curve against values that can be worked out by
 * hand. Ease tests pass an elapsed time and a duration and expect progress from 0 to 1, with
 * overshoot allowed in between for some eases. Curve tests build keys from time, value, incoming
 * slope and outgoing slope, then sample between and beyond them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Platform/Tween/AnimationCurve.h"
#include "Platform/Tween/Ease.h"

namespace Platform::Tween {
namespace {

// Unset is left out, as it stands for the default and has its own test. A new ease must be added
// here to be covered by the endpoint and name tests.
constexpr Ease kAllEases[] = {
    Ease::Linear,       Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart,   Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOneForAnyDuration) {
    for (const Ease ease : kAllEases) {
        for (const float duration : {1.0F, 0.3F, 2.5F}) {
            EXPECT_NEAR(EaseEvaluate(ease, 0, duration), 0, 1e-3) << EaseName(ease) << " " << duration;
            EXPECT_NEAR(EaseEvaluate(ease, duration, duration), 1, 1e-3) << EaseName(ease) << " " << duration;
        }
    }
}

// InOutElastic is not in this list, so its middle value is not checked here.
TEST(EaseTest, SymmetricInOutEasesPassTheMiddleAtHalfTime) {
    for (const Ease ease :
         {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
          Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutBounce}) {
        EXPECT_NEAR(EaseEvaluate(ease, 0.5F, 1), 0.5F, 1e-4) << EaseName(ease);
    }
}

// The values follow from the formulas at t = 0.5: InQuad is 0.5 squared, 0.25, and OutQuad mirrors
// it as 1 - 0.25 = 0.75. InExpo is 2 to the power 10 * (0.5 - 1), or 2^-5 = 0.03125, and OutSine
// is the sine of 45 degrees.
TEST(EaseTest, KnownValuesAtHalfTime) {
    struct Case {
        Ease ease;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5F},         {Ease::InQuad, 0.25F},       {Ease::OutQuad, 0.75F},
        {Ease::InCubic, 0.125F},      {Ease::OutCubic, 0.875F},    {Ease::InQuart, 0.0625F},
        {Ease::InQuint, 0.03125F},    {Ease::OutSine, 0.7071068F}, {Ease::InExpo, 0.03125F},
        {Ease::OutBounce, 0.765625F},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(EaseEvaluate(c.ease, 0.5F, 1), c.expected, 1e-5) << EaseName(c.ease);
    }
}

TEST(EaseTest, UnsetEvaluatesAsTheOutQuadDefault) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
    for (const float t : {0.1F, 0.5F, 0.9F}) {
        EXPECT_FLOAT_EQ(EaseEvaluate(Ease::Unset, t, 1), EaseEvaluate(Ease::OutQuad, t, 1));
    }
}

TEST(EaseTest, OutBackOvershootsPastOneThenSettles) {
    float highest = 0;
    for (int i = 0; i <= 100; ++i) {
        // Keeps the peak over 101 samples, because the overshoot lies between the ends and the
        // last sample is back at 1.
        highest = std::max(highest, EaseEvaluate(Ease::OutBack, i / 100.0F, 1));
    }
    EXPECT_GT(highest, 1.05F);
    EXPECT_FLOAT_EQ(EaseEvaluate(Ease::OutBack, 1, 1), 1);
    // A smaller overshoot overshoots less; none gives no overshoot at all.
    EXPECT_LT(EaseEvaluate(Ease::OutBack, 0.6F, 1, 0.5F), EaseEvaluate(Ease::OutBack, 0.6F, 1));
    EXPECT_LE(EaseEvaluate(Ease::OutBack, 0.9F, 1, 0), 1.0F);
}

TEST(EaseTest, InBackDipsBelowZeroFirst) {
    EXPECT_LT(EaseEvaluate(Ease::InBack, 0.2F, 1), 0);
}

// A zero period used as a divisor would give infinity or NaN, so the evaluation has to replace it
// before dividing.
TEST(EaseTest, ElasticWithZeroAmplitudeAndPeriodStaysFinite) {
    for (const Ease ease : {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic}) {
        for (int i = 0; i <= 20; ++i) {
            EXPECT_TRUE(std::isfinite(EaseEvaluate(ease, i / 20.0F, 1, 0, 0))) << EaseName(ease);
        }
    }
}

// Zero elapsed over zero duration has no quotient, so the answer is fixed as the finished value,
// even at time 0.
TEST(EaseTest, NonPositiveDurationGivesTheEnd) {
    EXPECT_EQ(EaseEvaluate(Ease::InQuad, 0, 0), 1);
    EXPECT_EQ(EaseEvaluate(Ease::Linear, 0.5F, -1), 1);
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreRefused) {
    for (const Ease ease : kAllEases) {
        EXPECT_EQ(ParseEase(EaseName(ease)), ease);
    }
    EXPECT_EQ(ParseEase("OutBack"), Ease::OutBack);
    EXPECT_FALSE(ParseEase("outback").has_value());
    EXPECT_FALSE(ParseEase("").has_value());
}

TEST(AnimationCurveTest, LinearCurveInterpolatesAndHoldsItsEnds) {
    // Runs from value 0 at time 0 to value 10 at time 2, a slope of 5, so time 0.5 gives 2.5.
    // Times outside the keys give the nearest end value.
    const AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 10);
    EXPECT_NEAR(curve.Evaluate(1), 5, 1e-5);
    EXPECT_NEAR(curve.Evaluate(0.5F), 2.5F, 1e-5);
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(3), 10);
}

TEST(AnimationCurveTest, EaseInOutIsFlatAtBothEnds) {
    const AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(curve.Evaluate(0.5F), 0.5F, 1e-5);
    // With zero slope at both ends the curve is 3t^2 - 2t^3, which gives 0.00725 at t = 0.05. That
    // is under the limit of 0.01, while a straight line would give 0.05.
    EXPECT_LT(curve.Evaluate(0.05F), 0.05F * 0.2F);
    EXPECT_GT(curve.Evaluate(0.95F), 1 - 0.05F * 0.2F);
}

TEST(AnimationCurveTest, TangentsShapeTheSegment) {
    // Leaving 0 with slope 4 and arriving at 1 with slope 0 overshoots 1 before the end.
    const AnimationCurve curve{Keyframe(0, 0, 0, 4), Keyframe(1, 1, 0, 0)};
    // At t = 0.7 the starting slope adds 4 * 0.063 = 0.252 and the end value adds 0.784, together
    // about 1.036.
    EXPECT_GT(curve.Evaluate(0.7F), 1.0F);
    EXPECT_EQ(curve.Evaluate(1), 1);
}

// An infinite slope turns the segment into a step: 2 holds up to but not including time 1, where
// the next key's 5 takes over.
TEST(AnimationCurveTest, InfiniteTangentHoldsTheValueUntilTheNextKey) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve curve{Keyframe(0, 2, 0, inf), Keyframe(1, 5, inf, 0)};
    EXPECT_EQ(curve.Evaluate(0.99F), 2);
    EXPECT_EQ(curve.Evaluate(1), 5);
}

TEST(AnimationCurveTest, KeysStayInTimeOrderAndEqualTimesReplace) {
    AnimationCurve curve;
    // A curve without keys evaluates to 0.
    EXPECT_EQ(curve.Evaluate(0.5F), 0);
    curve.AddKey(1, 10);
    curve.AddKey(0, 0);
    // AddKey returns the index where the key landed. Time 0.5 falls between 0 and 1 at index 1,
    // and the second key at that time overwrites the first, so the length stays at 3.
    EXPECT_EQ(curve.AddKey(0.5F, 3), 1);
    EXPECT_EQ(curve.AddKey(0.5F, 4), 1);
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_EQ(curve.Keys()[1].value, 4);
    EXPECT_EQ(curve.Evaluate(0.5F), 4);
    curve.RemoveKey(1);
    EXPECT_EQ(curve.Length(), 2);
    EXPECT_THROW(curve.RemoveKey(5), std::out_of_range);
}

TEST(AnimationCurveTest, UnsortedKeysGivenAtConstructionAreSorted) {
    const AnimationCurve curve{Keyframe(1, 1), Keyframe(0, 0)};
    EXPECT_EQ(curve.Keys().front().time, 0);
    // Halfway between the keys, equal slopes at both ends cancel out, so 0.5 is expected whatever
    // slope the two-argument keys start with.
    EXPECT_NEAR(curve.Evaluate(0.5F), 0.5F, 1e-5);
}

}  // namespace
}  // namespace Platform::Tween
