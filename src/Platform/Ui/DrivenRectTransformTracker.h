#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Platform/Engine/ObjectRef.h"

namespace Platform::Ui {

class RectTransform;

enum class DrivenTransformProperties : uint32_t {
    None = 0,
    AnchoredPositionX = 1U << 1U,
    AnchoredPositionY = 1U << 2U,
    AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
    Rotation = 1U << 4U,
    ScaleX = 1U << 7U,
    ScaleY = 1U << 8U,
    Scale = ScaleX | ScaleY,
    AnchorMinX = 1U << 10U,
    AnchorMinY = 1U << 11U,
    AnchorMaxX = 1U << 12U,
    AnchorMaxY = 1U << 13U,
    Anchors = AnchorMinX | AnchorMinY | AnchorMaxX | AnchorMaxY,
    SizeDeltaX = 1U << 14U,
    SizeDeltaY = 1U << 15U,
    SizeDelta = SizeDeltaX | SizeDeltaY,
    PivotX = 1U << 16U,
    PivotY = 1U << 17U,
    Pivot = PivotX | PivotY,
    All = 0xFFFFFFFFU,
};

constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr DrivenTransformProperties operator&(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}

// The rectangle properties a component has claimed as driven by it. Claims are bookkeeping here (nothing
// is edited by hand at run time), kept so a component can tell what it drives and release it.
class DrivenRectTransformTracker {
public:
    void Add(const Engine::Object* driver, RectTransform* rect, DrivenTransformProperties properties);
    void Clear();
    [[nodiscard]] DrivenTransformProperties PropertiesOf(const RectTransform* rect) const;
    [[nodiscard]] bool Empty() const { return claims_.empty(); }

private:
    struct Claim {
        Engine::ObjectRef<RectTransform> rect;
        DrivenTransformProperties properties;
    };
    std::vector<Claim> claims_;
};

}  // namespace Platform::Ui
