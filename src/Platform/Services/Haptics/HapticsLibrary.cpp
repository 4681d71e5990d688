#include "Platform/Services/Haptics/HapticsLibrary.h"

#include <string>

#include "Platform/Engine/Files.h"
#include "Platform/Json/JsonValue.h"

namespace Platform::Services::Haptics {

const std::shared_ptr<HapticsLibrary>& HapticsLibrary::Shared() {
    static const std::shared_ptr<HapticsLibrary> library = std::make_shared<HapticsLibrary>();
    return library;
}

void HapticsLibrary::Initialize() {
    initialized_ = true;
}

void HapticsLibrary::SetHapticsEnabled(bool enabled) {
    enabled_ = enabled;
    Save();
}

void HapticsLibrary::SetFallbackPreset(HapticPreset preset) {
    fallback_ = preset;
    Save();
}

void HapticsLibrary::OnApplicationFocus(bool hasFocus) {
    // A vibration must not run on while the game is in the background.
    if (!hasFocus) {
        Stop();
    }
}

void HapticsLibrary::PlayPreset(HapticPreset preset) {
    if (!enabled_ || preset == HapticPreset::None) {
        return;
    }
    played_.push_back(preset);
    while (played_.size() > MaxPlayed) {
        played_.pop_front();
    }
    Save();
}

void HapticsLibrary::Stop() {
    // Presets are over the moment they are recorded; there is nothing to cut short.
}

std::string HapticsLibrary::DumpJson() const {
    Json::JsonValue played = Json::JsonValue::array();
    for (const HapticPreset preset : played_) {
        played.push_back(std::string(HapticPresetName(preset)));
    }
    const Json::JsonValue root = {{"supported", IsVersionSupported()},
                                  {"enabled", enabled_},
                                  {"fallback", std::string(HapticPresetName(fallback_))},
                                  {"played", std::move(played)}};
    return Json::Dump(root, Json::Formatting::Indented);
}

void HapticsLibrary::Save() const {
    // A record for whoever inspects the run; a failed write changes nothing for the game.
    (void)Engine::Files::WritePersistent(RecordFile, DumpJson());
}

void HapticsLibrary::Reset() {
    initialized_ = false;
    enabled_ = false;
    fallback_ = HapticPreset::None;
    played_.clear();
}

}  // namespace Platform::Services::Haptics
