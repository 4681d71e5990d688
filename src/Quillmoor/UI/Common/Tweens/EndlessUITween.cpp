#include "Quillmoor/UI/Common/Tweens/EndlessUITween.h"

namespace Tarnwick::Quillmoor::UI::UITween {

void EndlessUITween::Awake() {
    Platform::Tween::Tween tween = CreateTween();
    tween.SetLoops(-1, LoopType);
    tween.Goto(SkipFirstSeconds, true);
}

}  // namespace Tarnwick::Quillmoor::UI::UITween
