#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform::Audio {

class AudioClip;

enum class Waveform { Sine, Square, Triangle, Noise };

// One tone of a synthesised clip. Frequencies in Hz, times in seconds, volume a factor of full scale.
struct ToneSegment {
    Waveform waveform = Waveform::Sine;
    float frequency = 440;
    // Hz added per second while the tone sounds (negative falls).
    float slide = 0;
    float duration = 0.1F;
    // Linear fade-in from the start and fade-out to the end; both are shortened in proportion when
    // together longer than the tone.
    float attack = 0.005F;
    float decay = 0.02F;
    float volume = 0.5F;
};

// A clip as a sequence of tones played one after the other (a single tone for most cues, a melody for
// music); a tone of volume 0 is a rest.
struct ClipDescription {
    std::vector<ToneSegment> segments;
};

class ClipSynthesis {
public:
    ClipSynthesis() = delete;

    static constexpr int DefaultSampleRate = 22050;
    static constexpr float MaximumDuration = 120;

    // Empty when the description can be rendered, else why not (no tones, a duration outside (0, 120] s in
    // all, a frequency outside (0, 20000] Hz, a negative time, a volume outside [0, 1]).
    [[nodiscard]] static std::string Validate(const ClipDescription& description);
    // Renders the tones to samples; the phase runs on across tones so a melody does not click. Noise is
    // the same on every run. Throws std::invalid_argument when Validate reports a fault.
    [[nodiscard]] static std::shared_ptr<const AudioClip> Render(std::string name,
                                                                 const ClipDescription& description,
                                                                 int sampleRate = DefaultSampleRate);
};

}  // namespace Platform::Audio
