#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"

namespace Tarnwick::Quillmoor::UI::UITween {

// Pops its active children in one after another each time it appears: after DelayInSeconds the first
// grows from StartScaleFactor to TargetScaleFactor, each next one Interval later.
class ScaleChildrenInTween : public Platform::Engine::Component {
public:
    float DelayInSeconds = 0;
    float Interval = 0;
    float StartScaleFactor = 0;
    float TargetScaleFactor = 1;
    float DurationInSeconds = 0.3F;
    Platform::Tween::Ease Ease = Platform::Tween::Ease::OutBack;

    [[nodiscard]] const Platform::Tween::Sequence& GetTween() const { return *tween; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Engine::RuntimeOnly<Platform::Tween::Sequence> tween;
};

}  // namespace Tarnwick::Quillmoor::UI::UITween
