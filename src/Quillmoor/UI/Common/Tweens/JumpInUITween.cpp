#include "Quillmoor/UI/Common/Tweens/JumpInUITween.h"

#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/RectTransform.h"

namespace Tarnwick::Quillmoor::UI::UITween {

Platform::Tween::Tween JumpInUITween::CreateTween() {
    auto* rect = GetComponent<Platform::Ui::RectTransform>();
    if (rect == nullptr) {
        return {};
    }
    return Platform::Tween::JumpAnchorPos(*rect, Platform::Engine::Vector2(0, 0), JumpPower, JumpCount,
                                          DurationInSeconds)
        .SetEase(Ease);
}

}  // namespace Tarnwick::Quillmoor::UI::UITween
