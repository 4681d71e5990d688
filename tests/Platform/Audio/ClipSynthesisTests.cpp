/*
 * Renders short tone descriptions to sample data and checks the numbers, then resamples a
 * hand-made ramp. Clips are built from ToneSegment values, passed through ClipSynthesis::Validate
 * or Render, and read back through Data(). Sample rates are kept low so that an index converts to
 * a time by simple arithmetic. Nothing here opens an audio device.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/ClipResampler.h"
#include "Platform/Audio/ClipSynthesis.h"

namespace {

using namespace Platform::Audio;

ToneSegment Tone(Waveform waveform, float frequency, float duration) {
    ToneSegment tone;
    tone.waveform = waveform;
    tone.frequency = frequency;
    tone.duration = duration;
    tone.attack = 0;
    tone.decay = 0;
    tone.volume = 0.5F;
    return tone;
}

// Largest distance from zero, whatever the sign; an empty vector gives 0.
float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

TEST(ClipSynthesisTest, EachFaultOfADescriptionIsNamed) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing. Each one
        // breaks a single field of an otherwise valid tone, so the reported fault can come from
        // that field alone.
        void (*spoil)(ToneSegment&);
        const char* fault;
    };
    const std::vector<Case> cases{
        {"zero duration", [](ToneSegment& t) { t.duration = 0; }, "duration"},
        {"no frequency", [](ToneSegment& t) { t.frequency = 0; }, "frequency"},
        {"ultrasound", [](ToneSegment& t) { t.frequency = 30000; }, "frequency"},
        {"not a number", [](ToneSegment& t) { t.slide = std::numeric_limits<float>::quiet_NaN(); }, "slide"},
        {"negative attack", [](ToneSegment& t) { t.attack = -1; }, "attack"},
        {"too loud", [](ToneSegment& t) { t.volume = 1.5F; }, "volume"},
        {"too long", [](ToneSegment& t) { t.duration = 121; }, "120 s"},
    };
    for (const auto& c : cases) {
        ToneSegment tone = Tone(Waveform::Sine, 440, 0.1F);
        c.spoil(tone);
        const ClipDescription description{{tone}};
        EXPECT_NE(ClipSynthesis::Validate(description).find(c.fault), std::string::npos) << c.what;
        // Render must refuse the same description that Validate complains about, by throwing
        // instead of returning a clip.
        EXPECT_THROW((void)ClipSynthesis::Render("Bad", description), std::invalid_argument) << c.what;
    }
    // A description without tones is a fault as well, though no particular wording is required.
    EXPECT_NE(ClipSynthesis::Validate({}), "");
}

TEST(ClipSynthesisTest, RestsAndNoiseNeedNoFrequency) {
    ToneSegment rest = Tone(Waveform::Sine, 0, 0.1F);
    rest.volume = 0;
    const ToneSegment noise = Tone(Waveform::Noise, 0, 0.1F);
    EXPECT_EQ(ClipSynthesis::Validate({{rest, noise}}), "");
}

TEST(ClipSynthesisTest, AMelodyLastsItsTonesAndKeepsEachTonesLevel) {
    const ClipDescription melody{{Tone(Waveform::Square, 440, 0.25F), Tone(Waveform::Triangle, 660, 0.5F)}};
    const auto clip = ClipSynthesis::Render("Tune", melody, 8000);
    EXPECT_EQ(clip->Name(), "Tune");
    EXPECT_EQ(clip->Frequency(), 8000);
    // 0.25 s + 0.5 s = 0.75 s, which at 8000 samples per second is 6000 samples. The square tone
    // fills the first 0.25 x 8000 = 2000 of them.
    EXPECT_EQ(clip->Samples(), 6000);
    EXPECT_FLOAT_EQ(clip->Length(), 0.75F);
    const std::vector<float> square(clip->Data().begin(), clip->Data().begin() + 2000);
    EXPECT_FLOAT_EQ(Peak(square), 0.5F);
    for (const float sample : square) {
        EXPECT_FLOAT_EQ(std::abs(sample), 0.5F);
    }
}

TEST(ClipSynthesisTest, TheEnvelopeRisesFromSilenceAndFallsBackToIt) {
    ToneSegment tone = Tone(Waveform::Square, 100, 1);
    tone.attack = 0.5F;
    tone.decay = 0.25F;
    tone.volume = 1;
    const auto clip = ClipSynthesis::Render("Swell", {{tone}}, 1000);
    const auto& data = clip->Data();
    // At 1000 samples per second the attack covers samples 0 to 500 and the decay 750 to 1000.
    // Sample 250 is halfway up (0.5), 600 is on the plateau (1), 875 is halfway down (0.5) and 999
    // is nearly silent. A square wave makes the absolute value equal to the envelope.
    EXPECT_NEAR(std::abs(data[0]), 0, 1e-6);
    EXPECT_NEAR(std::abs(data[250]), 0.5, 1e-3);
    EXPECT_NEAR(std::abs(data[600]), 1, 1e-6);
    EXPECT_NEAR(std::abs(data[875]), 0.5, 0.01);
    EXPECT_LT(std::abs(data[999]), 0.01);
}

TEST(ClipSynthesisTest, ASlideChangesThePitchOverTheTone) {
    // A rising sine crosses zero more often in its second half.
    ToneSegment tone = Tone(Waveform::Sine, 100, 1);
    // The pitch runs from 100 Hz to 500 Hz over the second, so it averages 200 Hz in the first
    // half and 400 Hz in the second.
    tone.slide = 400;
    const auto clip = ClipSynthesis::Render("Rise", {{tone}}, 8000);
    auto crossings = [&](int from, int to) {
        int count = 0;
        for (int i = from + 1; i < to; ++i) {
            count += (clip->Data()[i - 1] < 0) != (clip->Data()[i] < 0) ? 1 : 0;
        }
        return count;
    };
    // About 2 x 200 Hz x 0.5 s in the first half, 2 x 400 Hz x 0.5 s in the second.
    EXPECT_NEAR(crossings(0, 4000), 200, 6);
    EXPECT_NEAR(crossings(4000, 8000), 400, 6);
}

TEST(ClipSynthesisTest, NoiseIsTheSameOnEveryRun) {
    const ClipDescription noise{{Tone(Waveform::Noise, 0, 0.1F)}};
    // The clips differ in name alone, so equal data shows that the noise does not depend on the
    // name or on earlier renders.
    EXPECT_EQ(ClipSynthesis::Render("A", noise)->Data(), ClipSynthesis::Render("B", noise)->Data());
    EXPECT_GT(Peak(ClipSynthesis::Render("A", noise)->Data()), 0.3F);
}

TEST(ClipResamplerTest, PitchAndRateScaleTheLengthAndReadBetweenSamples) {
    // Each sample equals its own index, so an expected value is also the position it was read
    // from. The step is pitch x 100 / rate: pitch 2 steps by 2 and leaves 4 samples, rate 200
    // steps by 0.5 and gives 16. The final position, 7.5, has no right-hand neighbour, so the last
    // sample, 7, is held.
    const AudioClip ramp("Ramp", 100, {0, 1, 2, 3, 4, 5, 6, 7});
    struct Case {
        float pitch;
        int rate;
        std::vector<float> expected;
    };
    const std::vector<Case> cases{
        {1, 100, {0, 1, 2, 3, 4, 5, 6, 7}},
        {2, 100, {0, 2, 4, 6}},
        {1, 200, {0, 0.5F, 1, 1.5F, 2, 2.5F, 3, 3.5F, 4, 4.5F, 5, 5.5F, 6, 6.5F, 7, 7}},
        {0.5F, 100, {0, 0.5F, 1, 1.5F, 2, 2.5F, 3, 3.5F, 4, 4.5F, 5, 5.5F, 6, 6.5F, 7, 7}},
    };
    for (const auto& c : cases) {
        const auto output = ClipResampler::Resample(ramp, c.pitch, c.rate);
        // Stops here on a length mismatch, since the loop below indexes expected by the output's
        // size.
        ASSERT_EQ(output.size(), c.expected.size()) << "pitch " << c.pitch << " rate " << c.rate;
        for (std::size_t i = 0; i < output.size(); ++i) {
            EXPECT_FLOAT_EQ(output[i], c.expected[i]) << "sample " << i;
        }
    }
    EXPECT_THROW((void)ClipResampler::Resample(ramp, 0, 100), std::invalid_argument);
}

}  // namespace
