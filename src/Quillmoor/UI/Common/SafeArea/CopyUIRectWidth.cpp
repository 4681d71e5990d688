/*
 * Remembers its own rectangle in Awake, then each Update compares its width with Source's and
 * resizes when they differ.
 */
#include "Quillmoor/UI/Common/SafeArea/CopyUIRectWidth.h"

#include <cmath>
#include <limits>

#include "Common/Logging/TWDebug.h"
#include "Platform/Ui/RectTransform.h"

void CopyUIRectWidth::Awake() {
    *target = GetRectTransform();
}

void CopyUIRectWidth::Update() {
    const Platform::Ui::RectTransform* source = Source.Get();
    if (source == nullptr) {
        Tarnwick::TWDebug::LogError("Source is null - disabling component", this);
        SetEnabled(false);
        return;
    }
    Platform::Ui::RectTransform* own = target->Get();
    if (own == nullptr) {
        return;
    }
    const float width = source->GetRect().width;
    // Skips the resize when the widths already match; the threshold is the smallest positive
    // float, so 100 against 100.5 passes it.
    if (std::abs(width - own->GetRect().width) > std::numeric_limits<float>::denorm_min()) {
        own->SetSizeWithCurrentAnchors(Platform::Ui::RectTransform::Axis::Horizontal, width);
    }
}
