/*
 * Advances a clock by 2 units per unscaled second and sets the shine's offset to its negative.
 */
#include "Quillmoor/UI/Common/Tweens/ShineAnimator.h"

#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Mask.h"
#include "Platform/Ui/ShineGraphic.h"

void ShineAnimator::Awake() {
    if (auto* parent = GetTransform().Parent(); parent != nullptr) {
        parent->GetGameObject().GetOrAddComponent<Platform::Ui::Mask>();
    }
    animTime = -0.6F;
}

void ShineAnimator::Update() {
    animTime += 2 * Platform::Engine::Time::UnscaledDeltaTime();
    // The first run, from -0.6 to 4, takes 2.3 seconds; later ones, from -4, take 4.
    if (animTime > 4) {
        animTime = -4;
    }
    if (auto* shine = shineEffect.Get(); shine != nullptr) {
        shine->SetOffset(-animTime);
    }
}
