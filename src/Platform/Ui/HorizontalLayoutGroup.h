#pragma once

#include "Platform/Ui/HorizontalOrVerticalLayoutGroup.h"

namespace Platform::Ui {

// Children side by side, left to right (or reversed).
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() = default;
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace Platform::Ui
