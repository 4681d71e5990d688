/*
 * Draws a selection frame and keeps it over a target cell. BuildFrame creates the edges, SetTarget
 * remembers the cell and places the frame, and LateUpdate repeats the placing so that size and
 * position follow the cell.
 */
#include "Quillmoor/Items/SelectorPresenter.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"

namespace Tarnwick::Quillmoor::Items {

Platform::Ui::RectTransform* SelectorPresenter::UIRect() {
    // Looked up once and then kept. While no rectangle is found the pointer stays null, and the
    // next call searches again.
    if (rect_ == nullptr) {
        rect_ = GetComponent<Platform::Ui::RectTransform>();
    }
    return rect_;
}

void SelectorPresenter::SetTarget(const Platform::Engine::Transform& target, bool active) {
    target_ = &target;
    // Placed before it is shown, so the frame does not appear at its former cell.
    Place(target);
    SetActive(active);
}

void SelectorPresenter::Place(const Platform::Engine::Transform& target) {
    auto* frame = UIRect();
    if (frame != nullptr) {
        if (const auto* targetRect = target.GetGameObject().GetComponent<Platform::Ui::RectTransform>()) {
            const auto size = targetRect->GetRect();
            // With the default offset of 10 by 10, a cell of 100 by 80 gives a frame of 110 by 90.
            // If either rectangle is missing, the size stays and only the position changes.
            frame->SetSizeDelta({size.width + SizeOffset.x, size.height + SizeOffset.y});
        }
    }
    // The offset as a direction of the frame's space: scaled and turned with it, not moved.
    auto& own = GetTransform();
    // Subtracting the transformed origin cancels the frame's own position. Unrotated and at scale
    // 2, an offset of (0, -4, 0) becomes (0, -8, 0).
    const auto offset = own.TransformPoint(PositionOffset) - own.TransformPoint(Platform::Engine::Vector3());
    own.SetPosition(target.Position() + offset);
}

void SelectorPresenter::BuildFrame(float size) {
    using Platform::Ui::RectTransform;
    constexpr float kEdge = 6.0F;
    auto& rect = GetGameObject().GetOrAddComponent<RectTransform>();
    rect.SetSizeDelta({size, size});
    rect_ = &rect;
    const struct {
        const char* name;
        Platform::Engine::Vector2 min, max;
    } edges[] = {{"Top", {0, 1}, {1, 1}},
                 {"Bottom", {0, 0}, {1, 0}},
                 {"Left", {0, 0}, {0, 1}},
                 {"Right", {1, 0}, {1, 1}}};
    for (const auto& e : edges) {
        auto* child = Platform::Engine::GameObject::Create(e.name, &GetTransform());
        auto& edgeRect = child->AddComponent<RectTransform>();
        // Along the frame's whole side, kEdge thick inside it.
        edgeRect.SetAnchors(e.min, e.max);
        // On the axis where both anchors agree, the pivot sits on that side. For Top that gives
        // (0.5, 1), so its height of 6 reaches down into the frame.
        edgeRect.SetPivot({e.min.x == e.max.x ? e.min.x : 0.5F, e.min.y == e.max.y ? e.min.y : 0.5F});
        edgeRect.SetAnchoredPosition({0, 0});
        edgeRect.SetSizeDelta({e.min.x == e.max.x ? kEdge : 0, e.min.y == e.max.y ? kEdge : 0});
        auto& image = child->AddComponent<Platform::Ui::Image>();
        image.SetColor(Platform::Ui::Color(1.0F, 0.85F, 0.1F));
        // Keeps the edges from catching pointer input meant for what lies beneath.
        image.SetRaycastTarget(false);
    }
}

void SelectorPresenter::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

void SelectorPresenter::LateUpdate() {
    // The frame sits above both boards, not in one: it keeps to its cell while they scroll.
    if (target_ != nullptr) {
        Place(*target_);
    }
}

}  // namespace Tarnwick::Quillmoor::Items
