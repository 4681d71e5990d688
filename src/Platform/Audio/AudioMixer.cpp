/*
 * Keeps the groups in a vector searched by name, and a map from exposed parameter names to either
 * a group or, with a null group, the mixer's pitch. SetFloat clamps a value and stores it in the
 * map entry; a volume then goes on to the group and, as a linear gain, to the current backend.
 * Sources read the pitch when they start, so a new pitch does not reach voices already playing.
 */
#include "Platform/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "Platform/Audio/AudioMixerGroup.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/IAudioBackend.h"

namespace Platform::Audio {

namespace {
constexpr float kLoudestDb = 20;
constexpr float kLowestPitch = 0.01F;
constexpr float kHighestPitch = 10;
}  // namespace

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name, const std::vector<std::string>& groupNames) {
    auto mixer = std::make_shared<AudioMixer>(std::move(name));
    for (const auto& groupName : groupNames) {
        if (mixer->FindGroup(groupName)) {
            throw std::invalid_argument("AudioMixer: group \"" + groupName + "\" twice");
        }
        // The group gets the mixer as a weak_ptr, so the two do not keep each other alive.
        mixer->groups_.push_back(std::make_shared<AudioMixerGroup>(groupName, mixer));
    }
    return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    const auto found = std::find_if(groups_.begin(), groups_.end(),
                                    [name](const auto& group) { return group->Name() == name; });
    return found == groups_.end() ? nullptr : *found;
}

void AudioMixer::Expose(std::string parameter, Parameter entry) {
    if (parameters_.contains(parameter)) {
        throw std::invalid_argument("AudioMixer: parameter \"" + parameter + "\" exposed twice");
    }
    parameters_.emplace(std::move(parameter), std::move(entry));
}

void AudioMixer::ExposeVolume(std::string parameter, std::string_view groupName) {
    auto group = FindGroup(groupName);
    if (!group) {
        throw std::invalid_argument("AudioMixer: no group \"" + std::string(groupName) + "\"");
    }
    // The entry starts at the group's present level, so GetFloat is right before the first
    // SetFloat.
    const float level = group->VolumeDb();
    Expose(std::move(parameter), Parameter{std::move(group), level});
}

void AudioMixer::ExposePitch(std::string parameter) {
    if (!pitchParameter_.empty()) {
        throw std::invalid_argument("AudioMixer: a second pitch parameter \"" + parameter + "\"");
    }
    Expose(parameter, Parameter{nullptr, 1});
    // Stored only once Expose has succeeded: a name already taken throws and leaves the mixer
    // without a pitch parameter.
    pitchParameter_ = std::move(parameter);
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    const auto found = parameters_.find(name);
    if (found == parameters_.end() || !std::isfinite(value)) {
        return false;
    }
    Parameter& parameter = found->second;
    if (!parameter.group) {
        parameter.value = std::clamp(value, kLowestPitch, kHighestPitch);
        return true;
    }
    parameter.value = std::clamp(value, SilentDb, kLoudestDb);
    // The level must change before Gain is read, as the backend receives the factor computed from
    // it.
    parameter.group->SetVolumeDb(parameter.value);
    AudioSystem::Backend()->SetGroupGain(parameter.group->Id(), parameter.group->Gain());
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const auto found = parameters_.find(name);
    if (found == parameters_.end()) {
        return false;
    }
    value = found->second.value;
    return true;
}

float AudioMixer::Pitch() const {
    float pitch = 1;
    return pitchParameter_.empty() || !GetFloat(pitchParameter_, pitch) ? 1.0F : pitch;
}

float AudioMixer::DbToGain(float volumeDb) {
    // -20 dB gives 0.1. At -80 dB the formula would still give 0.0001, so silence is cut to
    // exactly 0.
    return volumeDb <= SilentDb ? 0.0F : std::pow(10.0F, volumeDb / 20.0F);
}

}  // namespace Platform::Audio
