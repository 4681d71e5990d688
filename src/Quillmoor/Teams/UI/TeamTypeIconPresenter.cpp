/*
 * Sets the icon's uniform scale, at once or by a tween. Both paths first kill the tweens on the
 * transform, so that an earlier animation cannot go on writing over the new scale.
 */
#include "Quillmoor/Teams/UI/TeamTypeIconPresenter.h"

#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tweens.h"

namespace Tarnwick::Quillmoor::Teams {

void TeamTypeIconPresenter::Initialize(bool active) {
    Platform::Tween::Tweens::Kill(&GetTransform());
    const float scale = GetScale(active);
    GetTransform().SetLocalScale(Platform::Engine::Vector3(scale, scale, scale));
}

void TeamTypeIconPresenter::SetActive(bool active) {
    Platform::Tween::Tweens::Kill(&GetTransform());
    // Starts from the opposite state, wherever an interrupted tween had got to: with the defaults,
    // activating runs from 0.9 to 1 over 0.2.
    const float from = GetScale(!active);
    GetTransform().SetLocalScale(Platform::Engine::Vector3(from, from, from));
    (void)Platform::Tween::Scale(GetTransform(), GetScale(active), AnimationTime);
}

}  // namespace Tarnwick::Quillmoor::Teams
