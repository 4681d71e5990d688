/*
 * Stores a bus's level in decibels and converts it to a factor on each read; ids count up from 1,
 * which leaves 0 for sources without a group.
 */
#include "Platform/Audio/AudioMixerGroup.h"

#include <atomic>
#include <utility>

#include "Platform/Audio/AudioMixer.h"

namespace Platform::Audio {

namespace {
std::atomic<uint64_t> nextGroupId{1};
}

AudioMixerGroup::AudioMixerGroup(std::string name, std::weak_ptr<AudioMixer> mixer)
    : name_(std::move(name)), mixer_(std::move(mixer)), id_(nextGroupId++) {}

float AudioMixerGroup::Gain() const {
    return AudioMixer::DbToGain(volumeDb_);
}

void AudioMixerGroup::SetVolumeDb(float volumeDb) {
    volumeDb_ = volumeDb;
}

}  // namespace Platform::Audio
