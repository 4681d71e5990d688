#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Platform::Ui {
class PlayableDirector;
struct TimelineAsset;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Utilities {

class CutscenePlaybackExtensions {
public:
    CutscenePlaybackExtensions() = delete;

    // Plays the timeline and completes in the update phase of the first frame the director is not
    // playing (or is gone). Cancelling pauses the director and fails the task with the cancellation.
    [[nodiscard]] static Platform::Async::Task<> PlayAsync(
        Platform::Ui::PlayableDirector& director, std::shared_ptr<const Platform::Ui::TimelineAsset> timeline,
        Platform::Async::CancellationToken ct);
};

}  // namespace Tarnwick::Quillmoor::Utilities
