/*
 * Reads a clip description from a JSON text resource and returns it only if it is playable; both
 * failures are logged and give an empty optional.
 */
#include "Platform/Ui/VideoClip.h"

#include <nlohmann/json.hpp>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Resources.h"

namespace Platform::Ui {

std::optional<VideoClip> VideoClip::Load(std::string_view path) {
    const std::string name(path);
    const auto text = Engine::Resources::LoadText(name);
    if (!text) {
        Engine::Debug::LogError("Video clip '" + name + "' not found");
        return std::nullopt;
    }
    // With exceptions off, bad JSON gives a discarded value that is not an object, so the clip
    // keeps its zeros and fails the check at the end.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    VideoClip clip;
    // A missing or non-numeric key counts as 0, which that same check rejects.
    const auto number = [&](const char* key) {
        const auto it = json.find(key);
        return it != json.end() && it->is_number() ? it->get<double>() : 0.0;
    };
    if (json.is_object()) {
        clip.Width = static_cast<int>(number("Width"));
        clip.Height = static_cast<int>(number("Height"));
        clip.FramesPerSecond = number("FramesPerSecond");
        if (const auto frames = json.find("Frames"); frames != json.end() && frames->is_array()) {
            for (const auto& frame : *frames) {
                // Entries that are not strings are skipped, which shortens the clip.
                if (frame.is_string()) {
                    clip.Frames.push_back(frame.get<std::string>());
                }
            }
        }
    }
    if (clip.Width <= 0 || clip.Height <= 0 || clip.FramesPerSecond <= 0 || clip.Frames.empty()) {
        Engine::Debug::LogError(
            "Video clip '" + name +
            "' needs a positive Width, Height and FramesPerSecond and at least one frame");
        return std::nullopt;
    }
    return clip;
}

}  // namespace Platform::Ui
