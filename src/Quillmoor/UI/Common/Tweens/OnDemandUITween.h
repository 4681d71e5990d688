#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Tween/Tween.h"

namespace Tarnwick::Quillmoor::UI::UITween {

// A UI motion built on request; subclasses say what it moves and how.
class OnDemandUITween : public Platform::Engine::Component {
public:
    [[nodiscard]] virtual Platform::Tween::Tween CreateTween() = 0;

protected:
    OnDemandUITween() = default;
    OnDemandUITween(const OnDemandUITween&) = default;
};

}  // namespace Tarnwick::Quillmoor::UI::UITween
