/*
 * Turns the text of a clip file into rendered clips and collects the faults it finds as text.
 * Parse checks the document and the sample rate, then lets Describe build each entry's tone
 * segments through ReadTone, has ClipSynthesis validate them and renders the result. In the
 * helpers an empty string means success, and a clip is rendered only when both checks return one.
 */
#include "Quillmoor/Audio/AudioClipCatalog.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/ClipSynthesis.h"

namespace Tarnwick::Quillmoor::Audio {

namespace {

using Json = nlohmann::json;
using Platform::Audio::ToneSegment;
using Platform::Audio::Waveform;

constexpr int kLowestRate = 8000;
constexpr int kHighestRate = 48000;

std::optional<Waveform> WaveformNamed(const std::string& name) {
    if (name == "sine") {
        return Waveform::Sine;
    }
    if (name == "square") {
        return Waveform::Square;
    }
    if (name == "triangle") {
        return Waveform::Triangle;
    }
    if (name == "noise") {
        return Waveform::Noise;
    }
    return std::nullopt;
}

// Overrides `tone` with the fields `entry` gives; an error text when one has the wrong kind.
std::string ReadTone(const Json& entry, ToneSegment& tone) {
    if (!entry.is_object()) {
        return "a tone must be an object";
    }
    if (const auto found = entry.find("waveform"); found != entry.end()) {
        // A value that isn't a string and an unknown name both end as nullopt, so they share one
        // error text.
        const auto waveform = found->is_string() ? WaveformNamed(found->get<std::string>()) : std::nullopt;
        if (!waveform) {
            return "the waveform must be sine, square, triangle or noise";
        }
        tone.waveform = *waveform;
    }
    const std::pair<const char*, float*> numbers[] = {
        {"frequency", &tone.frequency}, {"slide", &tone.slide}, {"duration", &tone.duration},
        {"attack", &tone.attack},       {"decay", &tone.decay}, {"volume", &tone.volume},
    };
    for (const auto& [key, field] : numbers) {
        if (const auto found = entry.find(key); found != entry.end()) {
            // Whole numbers pass too: is_number accepts integers and floats, and get<float>
            // converts either.
            if (!found->is_number()) {
                return std::string("\"") + key + "\" must be a number";
            }
            *field = found->get<float>();
        }
    }
    return {};
}

// Adds one segment per note, or a single one when the entry has no "notes". On a fault the
// segments added so far stay in the description, so the caller must drop it.
std::string Describe(const Json& entry, Platform::Audio::ClipDescription& description) {
    ToneSegment base;
    if (auto fault = ReadTone(entry, base); !fault.empty()) {
        return fault;
    }
    const auto notes = entry.find("notes");
    if (notes == entry.end()) {
        description.segments.push_back(base);
        return {};
    }
    if (!notes->is_array()) {
        return "\"notes\" must be a list";
    }
    // An empty list adds no segment and is no fault here; the verdict is left to
    // ClipSynthesis::Validate.
    for (const auto& note : *notes) {
        // Starts from the clip's fields, not from the note before. With a clip duration of 0.15
        // and the notes {"frequency": 440, "duration": 0.3} and {"frequency": 660}, the second
        // lasts 0.15, not 0.3.
        ToneSegment tone = base;
        if (auto fault = ReadTone(note, tone); !fault.empty()) {
            return fault;
        }
        description.segments.push_back(tone);
    }
    return {};
}

}  // namespace

AudioClipCatalog::Loaded AudioClipCatalog::Parse(std::string_view json) {
    Loaded loaded;
    // With exceptions turned off, malformed text gives a discarded value, which the check below
    // reports as an error.
    const Json document = Json::parse(json, nullptr, false);
    const auto clips = document.is_object() ? document.find("clips") : document.end();
    if (document.is_discarded() || !document.is_object() || clips == document.end() || !clips->is_object()) {
        loaded.errors.emplace_back("the clip file is not an object with \"clips\"");
        return loaded;
    }
    int rate = Platform::Audio::ClipSynthesis::DefaultSampleRate;
    if (const auto found = document.find("sampleRate"); found != document.end()) {
        // The kind is tested first because get<int> throws on a value such as a string. A rate out
        // of range, say 96000, adds an error, but the clips still load at the default rate.
        if (!found->is_number_integer() || found->get<int>() < kLowestRate ||
            found->get<int>() > kHighestRate) {
            loaded.errors.emplace_back("\"sampleRate\" must be a whole number of 8000-48000; 22050 is used");
        } else {
            rate = found->get<int>();
        }
    }
    for (const auto& [name, entry] : clips->items()) {
        Platform::Audio::ClipDescription description;
        std::string fault = Describe(entry, description);
        if (fault.empty()) {
            fault = Platform::Audio::ClipSynthesis::Validate(description);
        }
        if (!fault.empty()) {
            loaded.errors.push_back("clip \"" + name + "\": " + fault);
            continue;
        }
        loaded.clips.emplace(name, Platform::Audio::ClipSynthesis::Render(name, description, rate));
    }
    return loaded;
}

}  // namespace Tarnwick::Quillmoor::Audio
