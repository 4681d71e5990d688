#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Platform::Ui {
class RectTransform;
class ScrollRect;
class VerticalLayoutGroup;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::UI::Extensions {

class ScrollViewExtensions {
public:
    ScrollViewExtensions() = delete;

    // Scrolls `scrollView` over half a second so that `child` (somewhere under the content's
    // `layoutGroup`) has its top edge `targetOffset` plus the group's spacing below the viewport's top.
    // Completes at once when the view is there already or has nothing to scroll; cancelling `ct` stops
    // the scroll where it is.
    [[nodiscard]] static Platform::Async::Task<> ScrollToChildTransform(
        Platform::Ui::ScrollRect& scrollView, Platform::Ui::RectTransform& child,
        Platform::Ui::VerticalLayoutGroup& layoutGroup, float targetOffset,
        Platform::Async::CancellationToken ct);

    // The vertical position (1 at the top) that shows `child`'s top edge plus `padding` at the top of the
    // viewport; not clamped. With content no taller than the viewport there is nothing to scroll and the
    // current position is returned.
    [[nodiscard]] static float CalculateNormalizedVerticalPosition(const Platform::Ui::ScrollRect& scrollView,
                                                                   const Platform::Ui::RectTransform& child,
                                                                   float targetOffset, float padding);

    // Content height less viewport height: how far the view can scroll.
    [[nodiscard]] static float VerticalScrollRange(const Platform::Ui::ScrollRect& scrollView);
};

}  // namespace Tarnwick::Quillmoor::UI::Extensions
