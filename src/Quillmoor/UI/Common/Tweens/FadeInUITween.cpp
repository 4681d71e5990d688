#include "Quillmoor/UI/Common/Tweens/FadeInUITween.h"

#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/CanvasGroup.h"

namespace Tarnwick::Quillmoor::UI::UITween {

Platform::Tween::Tween FadeInUITween::CreateTween() {
    auto* group = GetComponent<Platform::Ui::CanvasGroup>();
    if (group == nullptr) {
        return {};
    }
    return Platform::Tween::Fade(*group, StartAlpha, DurationInSeconds).From().SetEase(Ease);
}

}  // namespace Tarnwick::Quillmoor::UI::UITween
