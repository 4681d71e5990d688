#include "Quillmoor/UI/Common/Tweens/FadeInOnEnableUITween.h"

#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/CanvasGroup.h"

namespace Tarnwick::Quillmoor::UI::UITween {

void FadeInOnEnableUITween::Awake() {
    if (canvasGroup.Get() == nullptr) {
        canvasGroup = GetComponent<Platform::Ui::CanvasGroup>();
    }
}

Platform::Tween::Tween FadeInOnEnableUITween::CreateTween() {
    auto* group = canvasGroup.Get();
    if (group == nullptr) {
        return {};
    }
    return Platform::Tween::Fade(*group, StartAlpha, DurationInSeconds).From().SetEase(Ease);
}

}  // namespace Tarnwick::Quillmoor::UI::UITween
