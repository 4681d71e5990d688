#include "Quillmoor/Items/SelectorPresenter.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"

namespace Tarnwick::Quillmoor::Items {

void SelectorPresenter::SetTarget(const Platform::Engine::Transform& target, bool show) {
    target_ = &target;
    SetActive(show);
    GetTransform().SetPosition(target.Position());
}

void SelectorPresenter::BuildFrame(float size) {
    using Platform::Ui::RectTransform;
    constexpr float kEdge = 6.0F;
    auto& rect = GetGameObject().GetOrAddComponent<RectTransform>();
    rect.SetSizeDelta({size, size});
    const struct {
        const char* name;
        RectTransform::Edge edge;
        RectTransform::Axis along;
    } edges[] = {{"Top", RectTransform::Edge::Top, RectTransform::Axis::Horizontal},
                 {"Bottom", RectTransform::Edge::Bottom, RectTransform::Axis::Horizontal},
                 {"Left", RectTransform::Edge::Left, RectTransform::Axis::Vertical},
                 {"Right", RectTransform::Edge::Right, RectTransform::Axis::Vertical}};
    for (const auto& e : edges) {
        auto* child = Platform::Engine::GameObject::Create(e.name, &GetTransform());
        auto& edgeRect = child->AddComponent<RectTransform>();
        edgeRect.SetInsetAndSizeFromParentEdge(e.edge, 0, kEdge);
        edgeRect.SetSizeWithCurrentAnchors(e.along, size);
        child->AddComponent<Platform::Ui::Image>().SetColor(Platform::Ui::Color(1.0F, 0.85F, 0.1F));
    }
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
