#include "Quillmoor/UI/Common/Tweens/DelayedUITween.h"

namespace Tarnwick::Quillmoor::UI::UITween {

void DelayedUITween::Awake() {
    *tween = CreateTween();
    tween->SetDelay(DelayInSeconds).SetAutoKill(false);
    tween->Pause();
}

void DelayedUITween::OnEnable() {
    tween->Play();
}

void DelayedUITween::OnDisable() {
    tween->Rewind(true);
}

void DelayedUITween::OnDestroy() {
    tween->Kill(false);
}

}  // namespace Tarnwick::Quillmoor::UI::UITween
