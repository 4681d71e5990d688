#pragma once

#include <vector>

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/EventHandlers.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96F, 0.96F, 0.96F, 1.0F};
    Color pressedColor{0.78F, 0.78F, 0.78F, 1.0F};
    Color selectedColor{0.96F, 0.96F, 0.96F, 1.0F};
    Color disabledColor{0.78F, 0.78F, 0.78F, 0.5F};
    float colorMultiplier = 1.0F;
    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

// Base of the controls: interactability (its own flag and every enclosing canvas group's), pointer states
// and the tint of its target graphic by state.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None = 0, ColorTint = 1 };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Selectable() = default;
    Selectable(const Selectable& other);
    ~Selectable() override;

    [[nodiscard]] bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Its own flag and the interactability of every canvas group above it.
    [[nodiscard]] bool IsInteractable() const;

    [[nodiscard]] Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    [[nodiscard]] Transition GetTransition() const { return transition_; }
    void SetTransition(Transition transition);
    [[nodiscard]] const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    [[nodiscard]] SelectionState CurrentSelectionState() const;
    [[nodiscard]] bool IsPressed() const { return pressed_ && IsInteractable(); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnCanvasGroupChanged() override { UpdateVisualState(); }

    // Enabled selectables, in the order they were enabled.
    [[nodiscard]] static const std::vector<Selectable*>& AllSelectables();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override { UpdateVisualState(); }
    // Applies the tint for the current state; controls may extend it.
    virtual void UpdateVisualState();

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    Engine::ObjectRef<Graphic> targetGraphic_;
    bool pressed_ = false;
    bool hovered_ = false;
    bool selected_ = false;
};

}  // namespace Platform::Ui
