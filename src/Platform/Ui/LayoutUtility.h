#pragma once

#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {

class ILayoutElement;

// Reads the resolved layout sizes of a rectangle from the layout elements on its game object: the
// highest priority wins, the largest value among equals, negative values are ignored.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }

    using Property = float (*)(const ILayoutElement&);
    // The winning value of `property`, or `defaultValue` when no element has an opinion; `source` gets the
    // element it came from.
    static float GetLayoutProperty(const RectTransform& rect, Property property, float defaultValue,
                                   const ILayoutElement** source = nullptr);
    // Whether the object is left out of its parent's layout (inactive, or an active ignorer says so).
    static bool IsIgnored(const RectTransform& rect);
};

}  // namespace Platform::Ui
