/*
 * Declares the group that stacks children vertically, overriding the four layout steps of its
 * base: input calculation and placement, each once per axis.
 */
#pragma once

#include "Platform/Ui/HorizontalOrVerticalLayoutGroup.h"

namespace Platform::Ui {

// Children stacked top to bottom (or reversed).
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() = default;
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace Platform::Ui
