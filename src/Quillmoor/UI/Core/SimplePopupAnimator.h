#pragma once

#include <memory>

#include "Platform/Async/Task.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/PlayableDirector.h"
#include "Platform/Ui/TimelineAsset.h"

namespace Tarnwick::Quillmoor::UI {

// Plays a popup's opening or closing timeline on the director of its own object.
class SimplePopupAnimator : public Platform::Engine::Component {
public:
    std::shared_ptr<const Platform::Ui::TimelineAsset> OpenTimeline;
    std::shared_ptr<const Platform::Ui::TimelineAsset> CloseTimeline;

    // Ends when the director stops playing; no director or no timeline is a failure for the caller.
    [[nodiscard]] Platform::Async::Task<> Animate(bool open);

private:
    Platform::Engine::RuntimeOnly<Platform::Engine::ObjectRef<Platform::Ui::PlayableDirector>> director_;
};

}  // namespace Tarnwick::Quillmoor::UI
