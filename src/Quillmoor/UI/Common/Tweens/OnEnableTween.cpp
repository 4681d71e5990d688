/*
 * Enabling calls the subclass's CreateTween and drops the returned handle.
 */
#include "Quillmoor/UI/Common/Tweens/OnEnableTween.h"

namespace Tarnwick::Quillmoor::UI::UITween {

void OnEnableTween::OnEnable() {
    static_cast<void>(CreateTween());
}

}  // namespace Tarnwick::Quillmoor::UI::UITween
