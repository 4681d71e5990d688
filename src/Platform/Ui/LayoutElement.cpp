/*
 * Turns a change to a layout element into a rebuild mark on its rectangle.
 */
#include "Platform/Ui/LayoutElement.h"

#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {

void LayoutElement::SetDirty() {
    // Checks the object rather than this component, so disabling just the component still marks.
    if (auto* rect = GetRectTransform(); rect != nullptr && GetGameObject().ActiveInHierarchy()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

}  // namespace Platform::Ui
