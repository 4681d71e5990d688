/*
 * Enabling shrinks the active children at once and queues one callback per child on a sequence,
 * which starts that child's own growth tween. Disabling kills the sequence, so children whose turn
 * has not come are not started.
 */
#include "Quillmoor/UI/Common/Tweens/ScaleChildrenInTween.h"

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tweens.h"

namespace Tarnwick::Quillmoor::UI::UITween {

void ScaleChildrenInTween::OnEnable() {
    Platform::Tween::Sequence sequence = Platform::Tween::Tweens::CreateSequence();
    sequence.SetLink(GetGameObject());
    sequence.AppendInterval(DelayInSeconds);
    Platform::Engine::Transform& own = GetTransform();
    int started = 0;
    for (int i = 0; i < own.ChildCount(); ++i) {
        Platform::Engine::Transform* child = own.GetChild(i);
        if (child == nullptr || !child->GetGameObject().ActiveSelf()) {
            continue;
        }
        child->SetLocalScale(Platform::Engine::Vector3::One() * StartScaleFactor);
        // Counts started children, not indices, so inactive ones leave no gap. With a delay of 0.5
        // and an Interval of 0.1, three children start at 0.5, 0.6 and 0.7 seconds.
        if (started++ > 0) {
            sequence.AppendInterval(Interval);
        }
        // The child's own tween outlives the sequence: a child already growing finishes.
        Platform::Engine::ObjectRef<Platform::Engine::Transform> target(child);
        // Holds a reference, not the raw pointer, since the child may be gone by its turn.
        sequence.AppendCallback([this, target] {
            if (auto* scaled = target.Get(); scaled != nullptr) {
                Platform::Tween::Scale(*scaled, TargetScaleFactor, DurationInSeconds).SetEase(Ease);
            }
        });
    }
    *tween = sequence;
}

void ScaleChildrenInTween::OnDisable() {
    tween->Kill(false);
}

}  // namespace Tarnwick::Quillmoor::UI::UITween
