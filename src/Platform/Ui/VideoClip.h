#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {

// A short video as a row of still pictures: `Frames` are sprite keys shown one after another at
// `FramesPerSecond`. Read from a resource such as "Video/Intro" (content/Resources/Video/Intro.json):
// {"Width", "Height", "FramesPerSecond", "Frames"}.
struct VideoClip {
    int Width = 0;
    int Height = 0;
    double FramesPerSecond = 0;
    std::vector<std::string> Frames;

    [[nodiscard]] double Length() const {
        return FramesPerSecond > 0 ? static_cast<double>(Frames.size()) / FramesPerSecond : 0.0;
    }

    // Nothing, with an error in the log, when there is no such resource or it is not a clip with at least
    // one frame, a positive size and a positive rate.
    [[nodiscard]] static std::optional<VideoClip> Load(std::string_view path);
};

}  // namespace Platform::Ui
