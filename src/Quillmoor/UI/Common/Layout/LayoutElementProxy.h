#pragma once

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/ILayoutElement.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {
class RectTransform;
}

namespace Tarnwick::Quillmoor::UI {

// A layout element that asks for whatever size Target asks for, so an element elsewhere in the tree can
// take part in this layout; it is laid out again whenever Target's children change.
class LayoutElementProxy : public Platform::Ui::UIBehaviour, public Platform::Ui::ILayoutElement {
public:
    LayoutElementProxy() = default;
    LayoutElementProxy(const LayoutElementProxy& other)
        : UIBehaviour(other),
          ILayoutElement(other),
          Target(other.Target),
          layoutPriority_(other.layoutPriority_) {}

    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> Target;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    [[nodiscard]] float MinWidth() const override;
    [[nodiscard]] float PreferredWidth() const override;
    [[nodiscard]] float FlexibleWidth() const override;
    [[nodiscard]] float MinHeight() const override;
    [[nodiscard]] float PreferredHeight() const override;
    [[nodiscard]] float FlexibleHeight() const override;
    [[nodiscard]] int LayoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int priority) { layoutPriority_ = priority; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] ILayoutElement* TargetElement() const;
    void SetDirty();

    int layoutPriority_ = 1;
    Platform::Engine::RuntimeOnly<Platform::Subscription> childrenChanged_;
};

}  // namespace Tarnwick::Quillmoor::UI
