#pragma once

#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Ui/DrivenRectTransformTracker.h"

namespace Platform::Ui {
class RectTransform;
}

namespace Tarnwick::Quillmoor::UI {

// A swell running along a row of elements: the element at NormalizedValue along the row is shown at
// MaxScaleFactor, and the scale eases down to MinScaleFactor over EnergyWaveScaleEffectRange elements on
// either side.
class TransformScalingWave : public Platform::Engine::Component {
public:
    float NormalizedValue = 0;
    float MinScaleFactor = 0.8F;
    float MaxScaleFactor = 1;
    float EnergyWaveScaleEffectRange = 2;
    Platform::Tween::Ease Easing = Platform::Tween::Ease::Linear;
    bool Inverse = false;
    std::vector<Platform::Engine::ObjectRef<Platform::Ui::RectTransform>> Transforms;

    void SetNormalizedValue(float value);

    [[nodiscard]] const Platform::Ui::DrivenRectTransformTracker& Tracker() const { return *tracker; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateScales();

    Platform::Engine::RuntimeOnly<Platform::Ui::DrivenRectTransformTracker> tracker;
};

}  // namespace Tarnwick::Quillmoor::UI
