#pragma once

#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/LayoutGroup.h"

namespace Platform::Ui {

// Children left to right, wrapping into a new row when the next one would not fit the width. Rows are
// aligned by the child alignment; the group's preferred height follows from its current width.
class FlowLayoutGroup : public LayoutGroup {
public:
    // Horizontal fills each row before the next; Vertical keeps the same rows and fills them column by
    // column (meant for children of one size: four of them in two rows read top to bottom, then across).
    enum class Axis { Horizontal, Vertical };

    FlowLayoutGroup() = default;
    FlowLayoutGroup(const FlowLayoutGroup&) = default;

    // x between neighbours in a row, y between rows.
    [[nodiscard]] Engine::Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Engine::Vector2 spacing) { SetProperty(spacing_, spacing); }
    // When set, children get their preferred sizes; otherwise their own sizes are kept.
    [[nodiscard]] bool ChildControlSize() const { return childControlSize_; }
    void SetChildControlSize(bool value) { SetProperty(childControlSize_, value); }
    [[nodiscard]] Axis StartAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) { SetProperty(startAxis_, axis); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    [[nodiscard]] Engine::Vector2 ChildSize(const RectTransform& child) const;
    // Lays the rows out for `width`; with `place` the children are moved, otherwise only measured.
    float Flow(float width, bool place);

    Engine::Vector2 spacing_;
    bool childControlSize_ = false;
    Axis startAxis_ = Axis::Horizontal;
};

}  // namespace Platform::Ui
