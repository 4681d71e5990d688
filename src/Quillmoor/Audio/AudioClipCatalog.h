#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Audio {
class AudioClip;
}

namespace Tarnwick::Quillmoor::Audio {

// The game's sounds, described in content/Resources/Audio/clips.json and synthesised at load:
//   {"sampleRate": 22050, "clips": {"Merge": {"waveform": "triangle", "frequency": 523.25, "slide": 300,
//    "duration": 0.15, "attack": 0.004, "decay": 0.1, "volume": 0.5}, "Tune": {..., "notes": [{...}]}}}
// waveform is sine, square, triangle or noise; a clip with "notes" plays them in order, each note taking
// the clip's fields where it gives none. A faulty clip is left out with its reason; the others load.
class AudioClipCatalog {
public:
    struct Loaded {
        std::map<std::string, std::shared_ptr<const Platform::Audio::AudioClip>, std::less<>> clips;
        std::vector<std::string> errors;
    };

    [[nodiscard]] static Loaded Parse(std::string_view json);
};

}  // namespace Tarnwick::Quillmoor::Audio
