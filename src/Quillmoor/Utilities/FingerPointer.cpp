/*
 * Advances a clock every frame and derives the pointer's scale, position and alpha from it. At the
 * default spawnTime of 1 the pointer grows until 1, travels until 3.5 and fades until 4.5, after
 * which the clock restarts. A clicker leaves Update after its pulse and uses none of these phases.
 */
#include "Quillmoor/Utilities/FingerPointer.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/SpriteRenderer.h"

namespace Tarnwick::Quillmoor::Utilities {

using Platform::Engine::Vector3;

void FingerPointer::Start() {
    const Vector3 scale = GetTransform().LocalScale();
    // Every later scale is a multiple of defScale, so a zero here would keep the pointer
    // invisible.
    defScale = scale == Vector3(0, 0, 0) ? Vector3(1, 1, 1) : scale;
}

void FingerPointer::SetAlpha(float alpha) {
    if (auto* graphic = GetGameObject().GetComponentInChildren<Platform::Ui::Graphic>(true)) {
        graphic->SetAlpha(alpha);
    } else if (auto* sprite = GetGameObject().GetComponentInChildren<Platform::Ui::SpriteRenderer>(true)) {
        auto color = sprite->GetColor();
        color.a = alpha;
        sprite->SetColor(color);
    }
}

void FingerPointer::Update() {
    auto& transform = GetTransform();
    animTime += Platform::Engine::Time::UnscaledDeltaTime() * speed;
    const float grow = spawnTime;
    const float end = grow + TravelTime;

    if (clicker) {
        // The sine is mapped to 0..1, so the scale swings between 1.0 and 1.15 times the full
        // size.
        transform.SetLocalScale(defScale * (1.0F + 0.15F * (std::sin(animTime) + 1.0F) / 2.0F));
        return;
    }
    if (animTime < grow) {
        transform.SetLocalScale(defScale * std::clamp(animTime / grow, 0.0F, 1.0F));
    }
    if (animTime > end) {
        SetAlpha(std::clamp(1.0F - (animTime - end) / grow, 0.0F, 1.0F));
        if (animTime - end > grow) {
            animTime = 0.0F;
            // Zero scale hides the jump back to the start while alpha returns to 1.
            transform.SetLocalScale(Vector3(0, 0, 0));
            transform.SetPosition(startPoint);
            SetAlpha(1.0F);
        }
    }
    if (animTime > grow && animTime < end) {
        // Growth ends on a frame boundary; the travel shows the pointer at its full size.
        transform.SetLocalScale(defScale);
        // Over the travel the sine's argument runs from -1.5 to 1.0, so the factor goes from about
        // 0.001 to 0.92.
        const float factor = (std::sin(animTime - grow - 1.5F) + 1.0F) / 2.0F;
        transform.SetPosition(startPoint + (endPoint - startPoint) * factor);
    }
}

}  // namespace Tarnwick::Quillmoor::Utilities
