#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Ui/DrivenRectTransformTracker.h"
#include "Platform/Ui/RectTransform.h"

namespace Tarnwick::UI::Common {

// Slides Content out of its Viewport towards Edge: at offset 0 the content fills the viewport, at 1 it
// has moved one whole viewport out. The move grows with the square of the offset, so a tween of the
// offset starts gently.
class ContentOffsetView : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> Viewport;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> Content;
    Platform::Ui::RectTransform::Edge Edge = Platform::Ui::RectTransform::Edge::Bottom;
    float NormalizedOffset = 0;

    void SetNormalizedOffset(float offset);
    // A tween of NormalizedOffset to `endValue`; the caller plays, awaits or kills it.
    [[nodiscard]] Platform::Tween::Tween TweenNormalizedOffset(float endValue, float duration);

    [[nodiscard]] const Platform::Ui::DrivenRectTransformTracker& Tracker() const { return *tracker; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Engine::RuntimeOnly<Platform::Ui::DrivenRectTransformTracker> tracker;
};

}  // namespace Tarnwick::UI::Common
