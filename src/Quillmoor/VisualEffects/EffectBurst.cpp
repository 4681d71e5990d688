/*
 * Starts the whole burst at once: each child gets a move, a scale and, if it has a Graphic, a
 * fade, and a delayed call of the same length then destroys the object.
 */
#include "Quillmoor/VisualEffects/EffectBurst.h"

#include <cmath>
#include <numbers>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/Graphic.h"

namespace Tarnwick::Quillmoor::VisualEffects {

void EffectBurst::Start() {
    Platform::Engine::Transform& own = GetTransform();
    const int count = own.ChildCount();
    for (int i = 0; i < count; ++i) {
        Platform::Engine::Transform& child = *own.GetChild(i);
        // Four children get 0, 90, 180 and 270 degrees. The division is reached only with at least
        // one child.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        // The target is a local position on the circle around this object, not an offset from
        // where the child stands.
        Platform::Tween::MoveLocal(
            child, Platform::Engine::Vector3(std::cos(angle), std::sin(angle), 0) * radius, duration)
            .SetEase(Platform::Tween::Ease::OutQuad)
            .SetUnscaledTime();
        // Only x is read, so children should be scaled uniformly: 1.5 ends at 0.6 with the default
        // endScale.
        Platform::Tween::Scale(child, child.LocalScale().x * endScale, duration).SetUnscaledTime();
        if (auto* graphic = child.GetGameObject().GetComponent<Platform::Ui::Graphic>(); graphic != nullptr) {
            Platform::Tween::Fade(*graphic, 0, duration)
                .SetEase(Platform::Tween::Ease::InQuad)
                .SetUnscaledTime();
        }
    }
    // The object may be gone before the delay ends; the reference then gives null and the call
    // does nothing.
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> self(&GetGameObject());
    Platform::Tween::Tweens::DelayedCall(duration, [self] {
        if (auto* object = self.Get(); object != nullptr) {
            Platform::Engine::Object::Destroy(object);
        }
    });
}

}  // namespace Tarnwick::Quillmoor::VisualEffects
