#pragma once

#include <memory>
#include <string>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"

namespace Tarnwick::Quillmoor::Audio {

class AudioController;

// The automation command "dump-audio [FILE]": the mixer's "MusicVolume", "SFXVolume" and "Pitch", whether
// the music plays, and the cues started on a silent backend in order (name, group, pitch to 5 decimals,
// the group's volume).
class AudioDumpCommand final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<AudioController>;

    static constexpr const char* CommandName = "dump-audio";

    explicit AudioDumpCommand(std::shared_ptr<AudioController> audioController);
    ~AudioDumpCommand() override;
    AudioDumpCommand(const AudioDumpCommand&) = delete;
    AudioDumpCommand& operator=(const AudioDumpCommand&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] std::string ToJson() const;

private:
    std::shared_ptr<AudioController> audioController_;
    Platform::Subscription registration_;
};

}  // namespace Tarnwick::Quillmoor::Audio
