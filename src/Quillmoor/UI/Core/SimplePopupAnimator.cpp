/*
 * Picks a popup's opening or closing timeline and returns the task of playing it; a missing part
 * comes back as a failed task, not a throw.
 */
#include "Quillmoor/UI/Core/SimplePopupAnimator.h"

#include <stdexcept>

#include "Quillmoor/Utilities/CutscenePlaybackExtensions.h"

namespace Tarnwick::Quillmoor::UI {

Platform::Async::Task<> SimplePopupAnimator::Animate(bool open) {
    // An empty lookup result is not final: the next call tries again.
    if (!*director_) {
        *director_ = GetComponent<Platform::Ui::PlayableDirector>();
    }
    const auto& timeline = open ? OpenTimeline : CloseTimeline;
    if (!*director_ || !timeline) {
        return Platform::Async::Task<>::FromException(std::make_exception_ptr(
            std::logic_error("The popup animator needs a director and both timelines")));
    }
    return Utilities::CutscenePlaybackExtensions::PlayAsync(**director_, timeline, {});
}

}  // namespace Tarnwick::Quillmoor::UI
