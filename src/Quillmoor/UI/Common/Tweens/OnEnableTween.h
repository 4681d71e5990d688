#pragma once

#include "Quillmoor/UI/Common/Tweens/OnDemandUITween.h"

namespace Tarnwick::Quillmoor::UI::UITween {

// Plays a fresh tween each time its object becomes active and forgets it.
class OnEnableTween : public OnDemandUITween {
protected:
    OnEnableTween() = default;
    OnEnableTween(const OnEnableTween&) = default;
    void OnEnable() override;
};

}  // namespace Tarnwick::Quillmoor::UI::UITween
