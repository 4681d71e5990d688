#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Ui {
class Image;
}

namespace Tarnwick::Quillmoor::VisualProgression {

// The full-screen white image the renovation reveal fades the screen to and back from around its change of
// scene. The scene's one fader is `instance`; it hides itself when it awakes.
class TransitionFader : public Platform::Engine::Component {
public:
    static TransitionFader* instance;

    Platform::Engine::ObjectRef<Platform::Ui::Image> image;
    // Fade progress per second of unscaled time; zero or less fades in one step.
    float speed = 2;
    // Seconds of game time the covered screen is held after a fade-in.
    float wait = 0.2F;
    // Progress of the running fade, 0 to 1.
    float animTime = 0;

    // To white (`fadeIn`) or back to clear; a fade-out leaves the fader inactive.
    [[nodiscard]] Platform::Async::Task<> Fade(bool fadeIn);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
