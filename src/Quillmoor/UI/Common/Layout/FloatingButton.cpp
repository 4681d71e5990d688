/*
 * Moves a button with the pointer, keeps it within its parent's rectangle and docks it to a side.
 * Each drag step turns the screen position into a world position, moves the button there and then
 * clamps it; the end of the drag docks it. Clamping and docking both start from PlacementOf and do
 * nothing when it finds no parent rectangle.
 */
#include "Quillmoor/UI/Common/Layout/FloatingButton.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

// The button's rectangle and its parent's, both in the parent's space less the button's position.
struct Placement {
    RectTransform& rect;
    Platform::Engine::Rect own;
    Platform::Engine::Rect bounds;
};

// None for a null rect, for no parent and for a parent without a RectTransform, so callers need a
// single check.
std::optional<Placement> PlacementOf(RectTransform* rect) {
    auto* parentTransform = rect != nullptr ? rect->Parent() : nullptr;
    auto* parent =
        parentTransform != nullptr ? parentTransform->GetGameObject().GetComponent<RectTransform>() : nullptr;
    if (parent == nullptr) {
        return std::nullopt;
    }
    return Placement{*rect, rect->GetRect(), parent->GetRect()};
}

}  // namespace

void FloatingButton::OnEnable() {
    // Docking sets only the horizontal placement, so the clamp is what brings the height back into
    // range.
    ClampToParent();
    DockToEdge();
}

void FloatingButton::OnBeginDrag(Platform::Ui::PointerEventData& eventData) {
    // The event system sends a click on release only while this flag is set.
    eventData.eligibleForClick = false;
}

void FloatingButton::OnDrag(Platform::Ui::PointerEventData& eventData) {
    RectTransform* rect = GetRectTransform();
    Platform::Ui::Canvas* canvas = Platform::Ui::Canvas::Of(GetGameObject());
    if (rect == nullptr || canvas == nullptr) {
        return;
    }
    // The render mode is read from the root canvas, as the nearest canvas may be a nested one.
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
        // If the conversion fails, the button stays where it is and is still clamped.
        rect->SetPosition(world);
    }
    ClampToParent();
}

void FloatingButton::OnEndDrag(Platform::Ui::PointerEventData& /*eventData*/) {
    DockToEdge();
}

void FloatingButton::ClampToParent() {
    const auto placement = PlacementOf(GetRectTransform());
    if (!placement) {
        return;
    }
    // The placement is const, but its rect member is a reference, so the button can still be moved
    // through it.
    const auto& [rect, own, bounds] = *placement;
    const Platform::Engine::Vector3 position = rect.LocalPosition();
    // std::clamp would be undefined when low exceeds high. For a parent from -200 to 200 and a
    // button from -250 to 250, low is 50 and high is -50; max comes last and gives 50, which puts
    // the left edge at -200.
    const auto clamp = [](float value, float low, float high) {
        // A button larger than its parent keeps its low edge inside.
        return std::max(low, std::min(value, high));
    };
    // The own rectangle is relative to the button's position, hence the subtraction. In the same
    // parent, a button from -30 to 30 may have x from -170 to 170. Setting z to 0 drops any depth
    // picked up from the world position.
    rect.SetLocalPosition(Platform::Engine::Vector3(
        clamp(position.x, bounds.XMin() - own.XMin(), bounds.XMax() - own.XMax()),
        clamp(position.y, bounds.YMin() - own.YMin(), bounds.YMax() - own.YMax()), 0));
}

void FloatingButton::DockToEdge() {
    const auto placement = PlacementOf(GetRectTransform());
    if (!placement) {
        return;
    }
    const auto& [rect, own, bounds] = *placement;
    const float x = rect.LocalPosition().x;
    // These are the gaps at either side. With a parent from -200 to 200 and a button from -30 to
    // 30 at x = 50, the left gap is 220 and the right gap 120, so it docks right.
    const float toLeft = x + own.XMin() - bounds.XMin();
    const float toRight = bounds.XMax() - (x + own.XMax());
    const RectTransform::Edge edge =
        toRight >= std::abs(toLeft) ? RectTransform::Edge::Left : RectTransform::Edge::Right;
    // The call sets inset and size together, so the present width is passed back to keep it
    // unchanged.
    rect.SetInsetAndSizeFromParentEdge(edge, 0, own.width);
}

}  // namespace Tarnwick::Engine::UIUtility
