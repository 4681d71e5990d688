/*
 * Works out where a vertical scroll view must stand to show a given child, and tweens it there.
 * ScrollToChildTransform gathers the child's offset within the layout group, has
 * CalculateNormalizedVerticalPosition turn it into a fraction of the scroll range, and clamps the
 * result before scrolling.
 */
#include "Quillmoor/UI/Common/Layout/ScrollViewExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/Engine/Rect.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/VerticalLayoutGroup.h"

namespace Tarnwick::Quillmoor::UI::Extensions {

namespace {

const Platform::Ui::RectTransform* ViewportOf(const Platform::Ui::ScrollRect& scrollView) {
    if (const auto* viewport = scrollView.Viewport(); viewport != nullptr) {
        return viewport;
    }
    // Without a viewport of its own, the scroll view's own rectangle is the visible area.
    return scrollView.GetRectTransform();
}

}  // namespace

float ScrollViewExtensions::VerticalScrollRange(const Platform::Ui::ScrollRect& scrollView) {
    const auto* content = scrollView.Content();
    const auto* viewport = ViewportOf(scrollView);
    if (content == nullptr || viewport == nullptr) {
        return 0;
    }
    return content->GetRect().height - viewport->GetRect().height;
}

float ScrollViewExtensions::CalculateNormalizedVerticalPosition(const Platform::Ui::ScrollRect& scrollView,
                                                                const Platform::Ui::RectTransform& child,
                                                                float targetOffset, float padding) {
    const float range = VerticalScrollRange(scrollView);
    // Guards the division below; written as a negation so that a NaN range is caught too.
    if (!(range > 0)) {
        return scrollView.VerticalNormalizedPosition();
    }
    const Platform::Engine::Rect r = child.GetRect();
    // The child's top edge is r.y + r.height above its own origin. With a range of 400, a top edge
    // at -100 gives (-100 + 400) / 400 = 0.75, and one at 0 gives 1.
    return (child.LocalPosition().y + targetOffset + r.y + r.height + padding + range) / range;
}

Platform::Async::Task<> ScrollViewExtensions::ScrollToChildTransform(
    Platform::Ui::ScrollRect& scrollView, Platform::Ui::RectTransform& child,
    Platform::Ui::VerticalLayoutGroup& layoutGroup, float targetOffset,
    Platform::Async::CancellationToken ct) {
    if (!(VerticalScrollRange(scrollView) > 0)) {
        co_return;
    }
    float offset = targetOffset;
    const Platform::Engine::Transform* groupTransform = &layoutGroup.GetTransform();
    // The child's position is relative to its parent, so containers between it and the group add
    // theirs: a child at -30 in a container at -200 counts as -230. The group's own position is
    // left out.
    for (const auto* above = child.Parent(); above != nullptr && above != groupTransform;
         above = above->Parent()) {
        offset += above->LocalPosition().y;
    }
    // Children near the end can ask for more than the range: a top edge at -500 with a range of
    // 400 gives -0.25, which becomes 0, the bottom.
    const float end = std::clamp(
        CalculateNormalizedVerticalPosition(scrollView, child, offset, layoutGroup.Spacing()), 0.0F, 1.0F);
    // No nonzero difference is below the smallest positive float, so only an exact match skips the
    // tween.
    if (std::abs(end - scrollView.VerticalNormalizedPosition()) < std::numeric_limits<float>::denorm_min()) {
        co_return;
    }
    co_await Platform::Tween::ToTask(Platform::Tween::ScrollVerticalNormalizedPos(scrollView, end, 0.5F), ct);
}

}  // namespace Tarnwick::Quillmoor::UI::Extensions
