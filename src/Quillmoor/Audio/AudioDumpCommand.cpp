/*
 * Offers the state of the audio service as JSON through an automation command. Initialize
 * registers a callback to ToJson, which reads the controller's mixer, its music state and the
 * current backend afresh at each call. Dispose withdraws the callback.
 */
#include "Quillmoor/Audio/AudioDumpCommand.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/IAudioBackend.h"
#include "Platform/Audio/NullAudioBackend.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Quillmoor/Audio/AudioController.h"

namespace Tarnwick::Quillmoor::Audio {

namespace {

// Widening a float shows its rounding error: 0.1f becomes about 0.10000000149. Times 1e5 and
// rounded that is 10000, and divided again it is 0.1, which prints short.
double FiveDecimals(float value) {
    return std::round(static_cast<double>(value) * 1e5) / 1e5;
}

}  // namespace

AudioDumpCommand::AudioDumpCommand(std::shared_ptr<AudioController> audioController)
    : audioController_(std::move(audioController)) {}

AudioDumpCommand::~AudioDumpCommand() {
    // The registered callback holds a raw this, so it must be gone before the object is, even if
    // nobody called Dispose.
    Dispose();
}

void AudioDumpCommand::Initialize() {
    registration_ = Platform::Automation::CommandRegistry::Global().RegisterDump(CommandName,
                                                                                 [this] { return ToJson(); });
}

void AudioDumpCommand::Dispose() {
    registration_.Dispose();
}

std::string AudioDumpCommand::ToJson() const {
    nlohmann::ordered_json dump;
    const auto& mixer = audioController_->audioMixer;
    for (const char* name : {AudioController::MusicVolumeName, AudioController::SFXVolumeName, "Pitch"}) {
        float value = 0;
        // null marks a value that could not be read, for want of a mixer or of the parameter, so
        // it can't be mistaken for a real 0.
        dump[name] = mixer && mixer->GetFloat(name, value) ? nlohmann::ordered_json(FiveDecimals(value))
                                                           : nlohmann::ordered_json(nullptr);
    }
    dump["musicPlaying"] = audioController_->IsBackgroundMusicPlaying();
    const auto backend = Platform::Audio::AudioSystem::Backend();
    dump["backend"] = backend->Kind();
    auto starts = nlohmann::ordered_json::array();
    // The starts are read from the null backend alone; with another one the list stays empty, but
    // the key is still written.
    if (const auto* recorder = dynamic_cast<const Platform::Audio::NullAudioBackend*>(backend.get())) {
        for (const auto& start : recorder->Starts()) {
            starts.push_back({{"cue", start.name},
                              {"group", start.group},
                              {"pitch", FiveDecimals(start.pitch)},
                              {"groupVolume", FiveDecimals(start.groupVolumeDb)}});
        }
    }
    dump["starts"] = std::move(starts);
    return dump.dump(2);
}

}  // namespace Tarnwick::Quillmoor::Audio
