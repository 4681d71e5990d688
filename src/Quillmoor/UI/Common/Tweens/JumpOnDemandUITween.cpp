#include "Quillmoor/UI/Common/Tweens/JumpOnDemandUITween.h"

#include "Platform/Engine/Vector3.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/RectTransform.h"

namespace Tarnwick::Quillmoor::UI::UITween {

void JumpOnDemandUITween::Awake() {
    if (rectTransform.Get() == nullptr) {
        rectTransform = GetComponent<Platform::Ui::RectTransform>();
    }
    Platform::Tween::Tween built = CreateTween();
    if (!built.IsValid()) {
        return;
    }
    built.SetAutoKill(false).SetLink(GetGameObject());
    built.Pause();
    *tween = built;
}

Platform::Tween::Tween JumpOnDemandUITween::CreateTween() {
    auto* rect = rectTransform.Get();
    if (rect == nullptr) {
        return {};
    }
    Platform::Tween::Sequence sequence = Platform::Tween::Tweens::CreateSequence();
    sequence.Join(
        Platform::Tween::JumpAnchorPos(*rect, Platform::Engine::Vector2(0, 0), JumpHeight, 1, Duration)
            .SetRelative());
    sequence.Join(Platform::Tween::PunchScale(
        *rect, Platform::Engine::Vector3(JumpPunchScale.x, JumpPunchScale.y, 0), Duration, 0, 0));
    return sequence;
}

void JumpOnDemandUITween::Play(float duration) {
    tween->MatchSome([this, duration](Platform::Tween::Tween running) {
        if (duration <= 0) {
            running.Complete();
            return;
        }
        running.SetTimeScale(Duration / duration);
        running.Restart(true);
    });
}

}  // namespace Tarnwick::Quillmoor::UI::UITween
