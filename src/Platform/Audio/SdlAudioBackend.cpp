/*
 * Plays voices on a fixed set of SDL_mixer channels. Start picks a free channel, obtains a 16-bit
 * copy of the clip resampled for the pitch and the device, plays it and records voice, group and
 * copy in the channel's slot. Stop, IsPlaying and SetGroupGain work from those slots. State caches
 * the copies and owns the device, which closes when State is destroyed.
 */
#include "Platform/Audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <list>
#include <utility>
#include <vector>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/ClipResampler.h"

namespace Platform::Audio {

namespace {

constexpr int kRequestedFrequency = 44100;
constexpr int kRequestedChannels = 2;
constexpr int kChunkSize = 1024;
// Pitches that differ less than this share one copy.
constexpr double kPitchSteps = 1e5;

// Set by Open and cleared by ~State. SDL_mixer's device is global to the process, so two live
// States would close it under each other.
bool& DeviceOpen() {
    static bool open = false;
    return open;
}

}  // namespace

// Create one only after Mix_OpenAudio has succeeded, since the destructor closes the device and
// the audio subsystem unconditionally.
struct SdlAudioBackend::State {
    struct Copy {
        uint64_t clipId = 0;
        int64_t pitchKey = 0;
        // The chunk points into this buffer without copying it, so the buffer must outlive the
        // chunk and not be resized once the chunk exists.
        std::vector<int16_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    struct Channel {
        VoiceId voice = 0;
        uint64_t groupId = 0;
        float volume = 1;
        // List nodes keep their address, so this holds until Evict frees the copy and resets the
        // slot.
        const Copy* copy = nullptr;
    };

    int frequency = 0;
    int speakers = 0;
    // Most recently used first.
    std::list<Copy> copies;
    std::array<Channel, Channels> channels{};

    ~State() {
        // Halting comes first so that the mixer no longer reads the buffers freed below.
        Mix_HaltChannel(-1);
        for (auto& copy : copies) {
            Mix_FreeChunk(copy.chunk);
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        DeviceOpen() = false;
    }

    // A slot keeps its voice id after the clip runs out, so the mixer must be asked too.
    [[nodiscard]] bool Busy(int index) const { return channels[index].voice != 0 && Mix_Playing(index) != 0; }

    [[nodiscard]] bool InUse(const Copy& copy) const {
        for (int i = 0; i < Channels; ++i) {
            if (channels[i].copy == &copy && Busy(i)) {
                return true;
            }
        }
        return false;
    }

    // Keeps the front copy, the one just made or used.
    void Evict() {
        // Goes from the least recently used end towards the front. Copies still sounding are
        // skipped, so the cache can stay above CachedCopies for a while. erase returns the element
        // after the removed one, from which the next step back continues.
        for (auto it = copies.end(); copies.size() > CachedCopies && std::prev(it) != copies.begin();) {
            --it;
            if (InUse(*it)) {
                continue;
            }
            for (auto& channel : channels) {
                // Ended voices can still point here; without the reset, a later copy at the same
                // address would seem to be theirs.
                if (channel.copy == &*it) {
                    channel = Channel{};
                }
            }
            Mix_FreeChunk(it->chunk);
            it = copies.erase(it);
        }
    }

    const Copy* CopyFor(const AudioClip& clip, float pitch) {
        // Pitches 1 and 1.000001 both give key 100000. Resampling below uses the pitch rebuilt
        // from the key, so a copy does not depend on which of them came first.
        const auto pitchKey = static_cast<int64_t>(std::llround(pitch * kPitchSteps));
        const auto found = std::find_if(copies.begin(), copies.end(), [&](const Copy& copy) {
            return copy.clipId == clip.Id() && copy.pitchKey == pitchKey;
        });
        if (found != copies.end()) {
            // splice relinks the node without moving the copy, so pointers held by channels stay
            // valid.
            copies.splice(copies.begin(), copies, found);
            return &copies.front();
        }
        const std::vector<float> mono =
            ClipResampler::Resample(clip, static_cast<float>(pitchKey / kPitchSteps), frequency);
        if (mono.empty()) {
            return nullptr;
        }
        Copy copy{clip.Id(), pitchKey, {}, nullptr};
        copy.pcm.reserve(mono.size() * static_cast<std::size_t>(speakers));
        for (const float sample : mono) {
            // Clamping before the conversion keeps loud samples within int16_t: 1.5 becomes 32767.
            const auto value = static_cast<int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767.0F));
            // Repeats the mono value once per speaker, which forms one interleaved frame.
            copy.pcm.insert(copy.pcm.end(), static_cast<std::size_t>(speakers), value);
        }
        copy.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(copy.pcm.data()),
                                       static_cast<Uint32>(copy.pcm.size() * sizeof(int16_t)));
        if (copy.chunk == nullptr) {
            return nullptr;
        }
        // Moving the vector hands over its heap buffer, so the chunk's pointer into it still
        // holds.
        copies.push_front(std::move(copy));
        const Copy* made = &copies.front();
        Evict();
        return made;
    }

    [[nodiscard]] int ChannelOf(VoiceId voice) const {
        for (int i = 0; i < Channels; ++i) {
            // 0 marks an empty slot and must not match one.
            if (voice != 0 && channels[i].voice == voice) {
                return i;
            }
        }
        return -1;
    }

    static int MixVolume(float factor) {
        // A factor of 0.5 gives 64 of 128. A boosted group can lift a quiet source, but not past
        // full volume.
        return static_cast<int>(std::lround(std::clamp(factor, 0.0F, 1.0F) * MIX_MAX_VOLUME));
    }
};

std::shared_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    if (DeviceOpen()) {
        error = "an audio device is open already";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kRequestedFrequency, AUDIO_S16SYS, kRequestedChannels, kChunkSize) != 0) {
        error = Mix_GetError();
        // No State exists yet to do this.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    DeviceOpen() = true;
    auto state = std::make_unique<State>();
    Uint16 format = 0;
    // The device may differ from the request, so the rate and speaker count are read back;
    // resampling and frame layout follow them.
    if (Mix_QuerySpec(&state->frequency, &format, &state->speakers) == 0 || format != AUDIO_S16SYS ||
        state->frequency <= 0 || state->speakers <= 0) {
        error = "the device took an unexpected sample format";
        return nullptr;  // the state closes the device again
    }
    Mix_AllocateChannels(Channels);
    return std::shared_ptr<SdlAudioBackend>(new SdlAudioBackend(std::move(state)));
}

SdlAudioBackend::SdlAudioBackend(std::unique_ptr<State> state) : state_(std::move(state)) {}

SdlAudioBackend::~SdlAudioBackend() = default;

VoiceId SdlAudioBackend::Start(const VoiceStart& voice) {
    if (!voice.clip || !(voice.pitch > 0)) {
        return 0;
    }
    int free = -1;
    for (int i = 0; i < Channels && free < 0; ++i) {
        if (!state_->Busy(i)) {
            free = i;
        }
    }
    if (free < 0) {
        return 0;  // every channel is sounding; a cue more or less is not worth cutting one off
    }
    // Fetched only once a channel is free, so a refused start costs no resampling.
    const State::Copy* copy = state_->CopyFor(*voice.clip, voice.pitch);
    if (copy == nullptr) {
        return 0;
    }
    // Set before playing, or the voice would begin at the level left by the channel's previous
    // one.
    Mix_Volume(free, State::MixVolume(voice.volume * voice.groupGain));
    if (Mix_PlayChannel(free, copy->chunk, voice.loop ? -1 : 0) < 0) {
        return 0;
    }
    const VoiceId id = NextVoiceId();
    state_->channels[free] = State::Channel{id, voice.groupId, voice.volume, copy};
    return id;
}

void SdlAudioBackend::Stop(VoiceId voice) {
    if (const int channel = state_->ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        // Clearing the id is enough to free the slot: Busy turns false, and the copy may be
        // evicted.
        state_->channels[channel].voice = 0;
    }
}

bool SdlAudioBackend::IsPlaying(VoiceId voice) const {
    const int channel = state_->ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioBackend::SetGroupGain(uint64_t groupId, float gain) {
    for (int i = 0; i < Channels; ++i) {
        const State::Channel& channel = state_->channels[i];
        if (channel.voice != 0 && channel.groupId == groupId) {
            // A channel has one level for both factors, so the source's own volume is multiplied
            // in again.
            Mix_Volume(i, State::MixVolume(channel.volume * gain));
        }
    }
}

int SdlAudioBackend::DeviceFrequency() const {
    return state_->frequency;
}

int SdlAudioBackend::DeviceChannels() const {
    return state_->speakers;
}

std::size_t SdlAudioBackend::CachedCopyCount() const {
    return state_->copies.size();
}

}  // namespace Platform::Audio
