/*
 * Start launches a task that waits for the end of the frame and then calls Stretch, which does the
 * resizing in one step.
 */
#include "Quillmoor/UI/Common/SafeArea/StretchRectToNotch.h"

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Screen.h"

using Platform::Engine::Screen;
using Platform::Ui::RectTransform;

namespace {

Platform::Async::Task<> StretchAtEndOfFrame(StretchRectToNotch& stretch,
                                            Platform::Async::CancellationToken ct) {
    co_await Platform::Async::Yield(Platform::Async::FramePhase::EndOfFrame, ct);
    stretch.Stretch();
}

}  // namespace

void StretchRectToNotch::Start() {
    Platform::Async::Forget(StretchAtEndOfFrame(*this, GetCancellationTokenOnDestroy()));
}

// Builds on the current height, so each further call would add the margin again: a height of 100
// with a margin of 80 becomes 180, then 260.
void StretchRectToNotch::Stretch() {
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr || Edge == RectTransform::Edge::Left || Edge == RectTransform::Edge::Right) {
        return;
    }
    const Platform::Engine::Rect safeArea = Screen::SafeArea();
    const float margin = Edge == RectTransform::Edge::Bottom
                             ? safeArea.YMin()
                             : static_cast<float>(Screen::Height()) - safeArea.YMax();
    // The negative inset moves the outer edge past the parent's, and the added margin keeps the
    // original height inside it.
    rect->SetInsetAndSizeFromParentEdge(Edge, -margin, margin + rect->GetRect().height);
}
