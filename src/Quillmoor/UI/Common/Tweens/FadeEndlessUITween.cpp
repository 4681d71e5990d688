#include "Quillmoor/UI/Common/Tweens/FadeEndlessUITween.h"

#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/CanvasGroup.h"

namespace Tarnwick::Quillmoor::UI::UITween {

Platform::Tween::Tween FadeEndlessUITween::CreateTween() {
    auto* group = GetComponent<Platform::Ui::CanvasGroup>();
    if (group == nullptr) {
        return {};
    }
    group->SetAlpha(StartAlpha);
    return Platform::Tween::Fade(*group, EndAlpha, DurationInSeconds).SetEase(Ease);
}

}  // namespace Tarnwick::Quillmoor::UI::UITween
