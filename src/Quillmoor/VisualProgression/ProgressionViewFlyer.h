#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Tween/AnimationCurve.h"

namespace Platform::Engine {
class Transform;
}
namespace Platform::Ui {
class CanvasGroup;
}
namespace Tarnwick::Quillmoor::VisualEffects {
class IEffectSpawner;
}

namespace Tarnwick::Quillmoor::VisualProgression {

// One delivered item of the renovation reveal: it pulses while the player is asked to tap, drops onto its
// piece of the picture and puffs away there; the last one lights the piece up.
class ProgressionViewFlyer : public Platform::Engine::Component {
public:
    // How far above its piece a flyer starts and below itself it drops, in canvas units.
    static constexpr float DropHeight = 280.0F;

    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> canvasGroup;
    // The piece it lands on; its image is faded in by the last flyer.
    Platform::Engine::ObjectRef<Platform::Engine::Transform> targetTransform;
    Platform::Tween::AnimationCurve positionCurve = Platform::Tween::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The smoke where it lands and the last one's shine; none without.
    std::shared_ptr<VisualEffects::IEffectSpawner> effects;

    // Swings the scale between 0.89 and 1.11 until `ct` is cancelled; the scale then stays.
    [[nodiscard]] Platform::Async::Task<> PrePulseWhile(Platform::Async::CancellationToken ct);
    // The whole landing; `isLast` lets the piece fade in with a shine afterwards.
    [[nodiscard]] Platform::Async::Task<> Animate(bool isLast);
    [[nodiscard]] Platform::Async::Task<> FadeIn();
    [[nodiscard]] Platform::Async::Task<> MoveToTarget();
    // Drops and vanishes.
    [[nodiscard]] Platform::Async::Task<> FadeOut();
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
