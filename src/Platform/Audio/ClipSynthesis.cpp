/*
 * Checks a sequence of tones and renders it into one mono clip. Render calls Validate first and
 * throws with its text, then builds each sample as volume times envelope times Wave. The phase
 * counts fractions of a cycle in [0, 1); it and the noise state live outside the tone loop, so
 * both carry over from one tone to the next.
 */
#include "Platform/Audio/ClipSynthesis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "Platform/Audio/AudioClip.h"

namespace Platform::Audio {

namespace {

constexpr float kMaximumFrequency = 20000;
// Slides never take a tone below this, so a long fall ends on a low hum rather than going backwards.
constexpr double kLowestSlidFrequency = 20;

// Returns the first fault found, or an empty string. Finiteness is tested beside the ranges
// because comparisons with NaN are false and would let it pass.
std::string SegmentFault(const ToneSegment& tone) {
    if (!std::isfinite(tone.duration) || tone.duration <= 0) {
        return "a tone's duration must be above 0 s";
    }
    // Noise is not shaped by the frequency and a rest is not heard, so a frequency of 0 is
    // accepted for both.
    if (tone.waveform != Waveform::Noise && tone.volume > 0 &&
        (!std::isfinite(tone.frequency) || tone.frequency <= 0 || tone.frequency > kMaximumFrequency)) {
        return "a tone's frequency must be in (0, 20000] Hz";
    }
    if (!std::isfinite(tone.slide)) {
        return "a tone's slide must be a number";
    }
    if (!std::isfinite(tone.attack) || !std::isfinite(tone.decay) || tone.attack < 0 || tone.decay < 0) {
        return "attack and decay must not be negative";
    }
    if (!std::isfinite(tone.volume) || tone.volume < 0 || tone.volume > 1) {
        return "a tone's volume must be in [0, 1]";
    }
    return {};
}

double Wave(Waveform waveform, double phase, uint32_t& noise) {
    switch (waveform) {
        case Waveform::Sine:
            return std::sin(2 * std::numbers::pi * phase);
        case Waveform::Square:
            return phase < 0.5 ? 1.0 : -1.0;
        case Waveform::Triangle:
            // Phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1, then the wave climbs back.
            return 4 * std::abs(phase - 0.5) - 1;
        case Waveform::Noise:
            noise = noise * 1664525U + 1013904223U;
            // Unsigned arithmetic wraps the state modulo 2^32; its upper 24 bits, 0 to 2^24 - 1,
            // then map to [-1, 1).
            return static_cast<double>(noise >> 8) / static_cast<double>(1U << 23) - 1;
    }
    return 0;
}

}  // namespace

std::string ClipSynthesis::Validate(const ClipDescription& description) {
    if (description.segments.empty()) {
        return "a clip needs at least one tone";
    }
    double total = 0;
    for (const auto& tone : description.segments) {
        if (auto fault = SegmentFault(tone); !fault.empty()) {
            return fault;
        }
        total += tone.duration;
    }
    if (total > MaximumDuration) {
        return "a clip may last at most 120 s";
    }
    return {};
}

std::shared_ptr<const AudioClip> ClipSynthesis::Render(std::string name, const ClipDescription& description,
                                                       int sampleRate) {
    if (const auto fault = Validate(description); !fault.empty()) {
        throw std::invalid_argument("Clip \"" + name + "\": " + fault);
    }
    if (sampleRate <= 0) {
        throw std::invalid_argument("Clip \"" + name + "\": the sample rate must be positive");
    }
    std::vector<float> samples;
    double phase = 0;
    // Seeded afresh in each call, so a clip's noise does not depend on what was rendered before
    // it.
    uint32_t noise = 0x5EED;
    for (const auto& tone : description.segments) {
        // 0.1 s at 22050 Hz makes 2205 samples; a tone shorter than half a sample adds none.
        const auto count = static_cast<int64_t>(std::llround(tone.duration * sampleRate));
        double attack = tone.attack;
        double decay = tone.decay;
        if (attack + decay > tone.duration) {
            // Attack 0.3 and decay 0.1 in a 0.2 s tone give a scale of 0.5, so they become 0.15
            // and 0.05 and just fill the tone.
            const double scale = tone.duration / (attack + decay);
            attack *= scale;
            decay *= scale;
        }
        for (int64_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            double envelope = 1;
            if (attack > 0 && t < attack) {
                envelope = t / attack;
            }
            if (const double left = tone.duration - t; decay > 0 && left < decay) {
                envelope = std::min(envelope, left / decay);
            }
            const double frequency = std::max(kLowestSlidFrequency, tone.frequency + tone.slide * t);
            samples.push_back(static_cast<float>(tone.volume * envelope * Wave(tone.waveform, phase, noise)));
            // Adding up small steps, rather than computing the phase from t, keeps the wave
            // continuous while the frequency slides.
            phase += frequency / sampleRate;
            // Square and Triangle rely on a phase in [0, 1).
            phase -= std::floor(phase);
        }
    }
    return std::make_shared<const AudioClip>(std::move(name), sampleRate, std::move(samples));
}

}  // namespace Platform::Audio
