/*
 * Resolves one size of a rectangle by scanning the components on its game object. The size getters
 * pick a property by axis, 0 for width and anything else for height, and hand it to
 * GetLayoutProperty, which weighs the active layout elements by priority and value. IsIgnored
 * scans the same components for a different question, which LayoutGroup asks when it gathers its
 * children.
 */
#include "Platform/Ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/ILayoutElement.h"

namespace Platform::Ui {
namespace {

bool ComponentActive(const Engine::Component& component) {
    return component.IsActiveAndEnabled();
}

}  // namespace

float LayoutUtility::GetLayoutProperty(const RectTransform& rect, Property property, float defaultValue,
                                       const ILayoutElement** source) {
    if (source != nullptr) {
        *source = nullptr;
    }
    float value = defaultValue;
    // Starts at the lowest int so that an element of any higher priority replaces the default,
    // even with a value smaller than the default.
    int bestPriority = std::numeric_limits<int>::min();
    const auto& gameObject = rect.GetGameObject();
    for (int i = 0; i < gameObject.ComponentCount(); ++i) {
        const auto& component = gameObject.GetComponentAt(i);
        const auto* element = dynamic_cast<const ILayoutElement*>(&component);
        if (element == nullptr || !ComponentActive(component)) {
            continue;
        }
        const int priority = element->LayoutPriority();
        if (priority < bestPriority) {
            continue;
        }
        const float candidate = property(*element);
        // Skipped before bestPriority is touched, so an element without an opinion does not block
        // lower priorities. With -1 at priority 1 and 120 at priority 0, the result is 120 in
        // either component order.
        if (candidate < 0.0F) {
            continue;
        }
        // A higher priority wins even with a smaller value: 50 at priority 1 replaces 120 at
        // priority 0. At equal priority the larger stays, so 80 and 120 give 120, and on a tie the
        // source remains the earlier element.
        if (priority > bestPriority) {
            value = candidate;
            bestPriority = priority;
            if (source != nullptr) {
                *source = element;
            }
        } else if (candidate > value) {
            value = candidate;
            if (source != nullptr) {
                *source = element;
            }
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.0F)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.0F);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred =
        axis == 0 ? GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.0F)
                  : GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.0F);
    // The two sizes are resolved separately and may come from different elements, so the preferred
    // one can be below the minimum: minimum 100 and preferred 60 give 100.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.0F)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.0F);
}

bool LayoutUtility::IsIgnored(const RectTransform& rect) {
    const auto& gameObject = rect.GetGameObject();
    // An inactive child takes up no space, whatever its components say.
    if (!gameObject.ActiveInHierarchy()) {
        return true;
    }
    for (int i = 0; i < gameObject.ComponentCount(); ++i) {
        const auto& component = gameObject.GetComponentAt(i);
        const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(&component);
        // One active ignorer is enough; priorities play no part here.
        if (ignorer != nullptr && component.IsActiveAndEnabled() && ignorer->IgnoreLayout()) {
            return true;
        }
    }
    return false;
}

}  // namespace Platform::Ui
