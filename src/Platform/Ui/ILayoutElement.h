#pragma once

namespace Platform::Ui {

// Something that tells layout how big it wants to be. Negative values mean "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called children first, horizontal before vertical, so a parent can sum its children.
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    [[nodiscard]] virtual float MinWidth() const = 0;
    [[nodiscard]] virtual float PreferredWidth() const = 0;
    [[nodiscard]] virtual float FlexibleWidth() const = 0;
    [[nodiscard]] virtual float MinHeight() const = 0;
    [[nodiscard]] virtual float PreferredHeight() const = 0;
    [[nodiscard]] virtual float FlexibleHeight() const = 0;
    // Among several elements on one object the highest priority wins.
    [[nodiscard]] virtual int LayoutPriority() const = 0;
};

// Something that sets rectangles: its own (a self-controller) or its children's (a group). Called parents
// first, horizontal before vertical.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Places its children.
class ILayoutGroup : public ILayoutController {};

// Sizes its own rectangle; runs before the groups on the same object.
class ILayoutSelfController : public ILayoutController {};

// Asks the parent's layout group to leave this object out.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    [[nodiscard]] virtual bool IgnoreLayout() const = 0;
};

}  // namespace Platform::Ui
