#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Ui {
class AspectRatioFitter;
class RawImage;
class VideoPlayer;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::ScriptedFlow {

// A video on a UI picture that covers its area (cropped where it overflows): prepared and stopped on its
// first frame, then played on to its end.
class CanvasVideo : public Platform::Engine::Component {
public:
    // Set in the scene.
    Platform::Engine::ObjectRef<Platform::Ui::RawImage> Image;
    Platform::Engine::ObjectRef<Platform::Ui::VideoPlayer> VideoPlayer;
    Platform::Engine::ObjectRef<Platform::Ui::AspectRatioFitter> AspectRatioFitter;

    [[nodiscard]] bool IsPrepared() const;
    // Prepares the clip, shows its first frame and pauses there; ends cancelled with `ct`.
    [[nodiscard]] Platform::Async::Task<> Initialize(Platform::Async::CancellationToken ct);
    // Plays on from where it stands; completes at the clip's end.
    [[nodiscard]] Platform::Async::Task<> Play();
};

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
