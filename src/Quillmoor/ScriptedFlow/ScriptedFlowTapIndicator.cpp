/*
 * Builds the hand's endless tapping gesture once, in Awake, as a tween sequence around the local
 * origin. Without an image nothing is animated.
 */
#include "Quillmoor/ScriptedFlow/ScriptedFlowTapIndicator.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Image.h"

namespace Tarnwick::Quillmoor::ScriptedFlow {

namespace {

using Platform::Engine::Vector3;
using Platform::Tween::Ease;

// Offsets from the tapped point, with x to the right and y upwards: away is 100 right and 100
// below.
constexpr Vector3 kAway(100, -100, 0);
constexpr Vector3 kNear(20, -20, 0);
constexpr Vector3 kPressed(0, 0, 0);

}  // namespace

void ScriptedFlowTapIndicator::Awake() {
    auto* image = HandImage.Get();
    if (image == nullptr) {
        return;
    }
    auto& hand = image->GetTransform();
    hand.SetLocalPosition(kAway);
    hand.SetLocalScale(Vector3(1, 1, 1));
    using Platform::Tween::MoveLocal;
    using Platform::Tween::Scale;
    // Linked to the hand: destroying it stops the loop.
    auto sequence = Platform::Tween::Tweens::CreateSequence();
    // Join runs beside the move before it and adds no time, so one round lasts 1.0 + 0.3 + 0.3 +
    // 0.2 + 0.2 + 0.3 = 2.3 seconds. It ends where it began, at kAway and scale 1, so the loop
    // restarts without a jump.
    sequence.AppendInterval(1.0F)
        .Append(MoveLocal(hand, kNear, 0.3F).SetEase(Ease::InOutQuad))
        .AppendInterval(0.3F)
        .Append(MoveLocal(hand, kPressed, 0.2F).SetEase(Ease::InQuad))
        .Join(Scale(hand, 0.9F, 0.2F).SetEase(Ease::InQuad))
        .Append(MoveLocal(hand, kNear, 0.2F).SetEase(Ease::OutQuad))
        .Join(Scale(hand, 1.0F, 0.2F).SetEase(Ease::OutQuad))
        .Append(MoveLocal(hand, kAway, 0.3F).SetEase(Ease::InOutQuad))
        .SetLoops(-1)
        .SetLink(GetGameObject());
    *animation_ = sequence;
}

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
