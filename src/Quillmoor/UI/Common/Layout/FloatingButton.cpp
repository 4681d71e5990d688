#include "Quillmoor/UI/Common/Layout/FloatingButton.h"

#include <algorithm>
#include <cmath>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/PointerEventData.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/RectTransformUtility.h"

namespace Tarnwick::Engine::UIUtility {

using Platform::Ui::RectTransform;

namespace {

RectTransform* ParentRect(const RectTransform& rect) {
    auto* parent = rect.Parent();
    return parent != nullptr ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void FloatingButton::OnEnable() {
    ClampToParent();
    DockToEdge();
}

void FloatingButton::OnBeginDrag(Platform::Ui::PointerEventData& eventData) {
    eventData.eligibleForClick = false;
}

void FloatingButton::OnDrag(Platform::Ui::PointerEventData& eventData) {
    RectTransform* rect = GetRectTransform();
    Platform::Ui::Canvas* canvas = Platform::Ui::Canvas::Of(GetGameObject());
    if (rect == nullptr || canvas == nullptr) {
        return;
    }
    Platform::Ui::Canvas& root = canvas->RootCanvas();
    if (root.GetRenderMode() == Platform::Ui::RenderMode::WorldSpace) {
        TWDebug::LogError("World space is not implemented", this);
        return;
    }
    const Platform::Ui::Camera* camera =
        root.GetRenderMode() == Platform::Ui::RenderMode::ScreenSpaceCamera ? root.EventCamera() : nullptr;
    Platform::Engine::Vector3 world;
    if (Platform::Ui::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, eventData.position,
                                                                               camera, world)) {
        rect->SetPosition(world);
    }
    ClampToParent();
}

void FloatingButton::OnEndDrag(Platform::Ui::PointerEventData& /*eventData*/) {
    DockToEdge();
}

void FloatingButton::ClampToParent() {
    RectTransform* rect = GetRectTransform();
    RectTransform* parent = rect != nullptr ? ParentRect(*rect) : nullptr;
    if (parent == nullptr) {
        return;
    }
    const Platform::Engine::Rect own = rect->GetRect();
    const Platform::Engine::Rect bounds = parent->GetRect();
    const Platform::Engine::Vector3 position = rect->LocalPosition();
    const auto clamp = [](float value, float low, float high) {
        // A button larger than its parent keeps its low edge inside.
        return std::max(low, std::min(value, high));
    };
    rect->SetLocalPosition(Platform::Engine::Vector3(
        clamp(position.x, bounds.XMin() - own.XMin(), bounds.XMax() - own.XMax()),
        clamp(position.y, bounds.YMin() - own.YMin(), bounds.YMax() - own.YMax()), 0));
}

void FloatingButton::DockToEdge() {
    RectTransform* rect = GetRectTransform();
    RectTransform* parent = rect != nullptr ? ParentRect(*rect) : nullptr;
    if (parent == nullptr) {
        return;
    }
    const Platform::Engine::Rect own = rect->GetRect();
    const Platform::Engine::Rect bounds = parent->GetRect();
    const float x = rect->LocalPosition().x;
    const float toLeft = x + own.XMin() - bounds.XMin();
    const float toRight = bounds.XMax() - (x + own.XMax());
    const RectTransform::Edge edge =
        toRight >= std::abs(toLeft) ? RectTransform::Edge::Left : RectTransform::Edge::Right;
    rect->SetInsetAndSizeFromParentEdge(edge, 0, own.width);
}

}  // namespace Tarnwick::Engine::UIUtility
