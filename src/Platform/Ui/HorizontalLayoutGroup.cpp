/*
 * Lays out a row by passing isVertical as false to the shared base routines, which makes axis 0
 * the stacking axis and axis 1 the cross axis.
 */
#include "Platform/Ui/HorizontalLayoutGroup.h"

namespace Platform::Ui {

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, false);
}
void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, false);
}
void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, false);
}

}  // namespace Platform::Ui
