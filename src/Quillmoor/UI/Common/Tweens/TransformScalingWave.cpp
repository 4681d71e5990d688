/*
 * Turns one value into a scale for every element in the row, on enable and on each
 * SetNormalizedValue. Each scaled element is registered with the tracker as driven, and disabling
 * clears the tracker.
 */
#include "Quillmoor/UI/Common/Tweens/TransformScalingWave.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/RectTransform.h"

namespace Tarnwick::Quillmoor::UI {

void TransformScalingWave::SetNormalizedValue(float value) {
    NormalizedValue = value;
    UpdateScales();
}

void TransformScalingWave::OnEnable() {
    UpdateScales();
}

void TransformScalingWave::OnDisable() {
    tracker->Clear();
}

void TransformScalingWave::UpdateScales() {
    const auto count = static_cast<int>(Transforms.size());
    if (count == 0) {
        return;
    }
    // Maps 0..1 onto indices 0..count - 1, so 0.5 among five elements gives 2.
    const float wave = NormalizedValue * static_cast<float>(count - 1);
    for (int i = 0; i < count; ++i) {
        Platform::Ui::RectTransform* rect = Transforms[static_cast<std::size_t>(i)].Get();
        if (rect == nullptr) {
            continue;
        }
        // Distance from the crest, capped at 1. With the defaults and the crest at 2, element 1
        // gets t 0.5 and scale 0.9.
        const float t =
            std::clamp(std::abs(wave - static_cast<float>(i)) / EnergyWaveScaleEffectRange, 0.0F, 1.0F);
        const float e = Platform::Tween::EaseEvaluate(Easing, Inverse ? t : 1 - t, 1, 0, 0);
        rect->SetLocalScale(Platform::Engine::Vector3::One() *
                            (MinScaleFactor + (MaxScaleFactor - MinScaleFactor) * e));
        tracker->Add(this, rect, Platform::Ui::DrivenTransformProperties::Scale);
    }
}

}  // namespace Tarnwick::Quillmoor::UI
