#include "Quillmoor/Items/SelectorPresenter.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

namespace Tarnwick::Quillmoor::Items {

void SelectorPresenter::SetTarget(const Platform::Engine::Transform& target, bool show) {
    target_ = &target;
    SetActive(show);
    GetTransform().SetPosition(target.Position());
}

void SelectorPresenter::SetActive(bool active) {
    shown_ = active;
    GetGameObject().SetActive(active);
}

void SelectorPresenter::LateUpdate() {
    // The frame follows its cell while the boards scroll.
    if (target_ != nullptr && shown_) {
        GetTransform().SetPosition(target_->Position());
    }
}

}  // namespace Tarnwick::Quillmoor::Items
