/*
 * Turns a block state into two switches: the object's activity decides whether touches are caught,
 * and the group's alpha whether anything is seen. A blocking state other than Overlay therefore
 * stays active at alpha 0.
 */
#include "Quillmoor/UIBlock/UI/UIBlockOverlay.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/CanvasGroup.h"

namespace Tarnwick::Quillmoor::UIBlock::UI {

void UIBlockOverlay::Awake() {
    GetGameObject().SetActive(false);
}

void UIBlockOverlay::DontDestroyOnLoad() {
    Platform::Engine::Object::DontDestroyOnLoad(&GetGameObject());
}

void UIBlockOverlay::SetState(UIBlockState state) {
    GetGameObject().SetActive(state != UIBlockState::Unblocked);
    if (Platform::Ui::CanvasGroup* group = overlayCanvasGroup_.Get()) {
        group->SetAlpha(state == UIBlockState::Overlay ? 1.0F : 0.0F);
    }
}

void UIBlockOverlay::Destroy() {
    Platform::Engine::Object::Destroy(&GetGameObject());
}

}  // namespace Tarnwick::Quillmoor::UIBlock::UI
