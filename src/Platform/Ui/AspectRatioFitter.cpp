/*
 * Sizes a rectangle to a width-to-height ratio whenever the component is enabled, its settings
 * change, its parent changes or its dimensions change. These paths all end in UpdateRect, which
 * marks the driven properties in the tracker and then sets the rectangle.
 */
#include "Platform/Ui/AspectRatioFitter.h"

#include <algorithm>

#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {

using Engine::Vector2;

// The tracker and the updating_ flag are left out, so a copy begins with no driven properties of
// its own.
AspectRatioFitter::AspectRatioFitter(const AspectRatioFitter& other)
    : UIBehaviour(other),
      ILayoutSelfController(other),
      aspectMode_(other.aspectMode_),
      aspectRatio_(other.aspectRatio_) {}

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
    if (aspectMode_ != mode) {
        aspectMode_ = mode;
        UpdateRect();
    }
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    // The lower bound also keeps UpdateRect from dividing by zero.
    ratio = std::max(ratio, 0.001F);
    if (aspectRatio_ != ratio) {
        aspectRatio_ = ratio;
        UpdateRect();
    }
}

void AspectRatioFitter::UpdateRect() {
    auto* rect = GetRectTransform();
    if (rect == nullptr || !IsActive() || updating_) {
        return;
    }
    // Setting the rectangle notifies this component again; one pass is enough.
    updating_ = true;
    tracker_.Clear();
    switch (aspectMode_) {
        case AspectMode::None:
            break;
        case AspectMode::HeightControlsWidth:
            tracker_.Add(this, rect, DrivenTransformProperties::SizeDeltaX);
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                            rect->GetRect().height * aspectRatio_);
            break;
        case AspectMode::WidthControlsHeight:
            tracker_.Add(this, rect, DrivenTransformProperties::SizeDeltaY);
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                            rect->GetRect().width / aspectRatio_);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            tracker_.Add(this, rect,
                         DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                             DrivenTransformProperties::SizeDelta);
            const Vector2 parent = rect->ParentRect().Size();
            // Starts from the parent's full width and switches to its full height if that suits
            // the mode. In a 200 x 100 parent, ratio 1 gives 200 x 200, which is too tall:
            // FitInParent takes 100 x 100, EnvelopeParent keeps 200 x 200.
            Vector2 size(parent.x, parent.x / aspectRatio_);
            const bool tooTall = size.y > parent.y;
            if (tooTall == (aspectMode_ == AspectMode::FitInParent)) {
                size = Vector2(parent.y * aspectRatio_, parent.y);
            }
            // The anchors span the parent, so the size is passed as a difference from it: 100 x
            // 100 becomes (-100, 0).
            rect->Set(Vector2(0, 0), Vector2(1, 1), rect->Pivot(), Vector2(0, 0), size - parent);
            break;
        }
    }
    updating_ = false;
}

}  // namespace Platform::Ui
