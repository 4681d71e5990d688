/*
 * Tints a control's target graphic by its current state and keeps the shared list of enabled
 * controls. Pointer, selection and property calls store a flag or setting and then run
 * UpdateVisualState, which asks CurrentSelectionState for the one state that wins and sends that
 * state's colour to the graphic. OnEnable puts the control into the list; OnDisable and the
 * destructor take it out.
 */
#include "Platform/Ui/Selectable.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/PointerEventData.h"

namespace Platform::Ui {
namespace {

// The list is a function-local static, so it is built on first use and does not depend on
// initialisation order between translation units.
std::vector<Selectable*>& Registered() {
    static std::vector<Selectable*> selectables;
    return selectables;
}

}  // namespace

// The pressed, hovered and selected flags are not copied, so a copy starts with all three false.
// It is not registered either until its own OnEnable runs. IEventSystemHandler is a virtual base,
// which is why it is initialised here directly.
Selectable::Selectable(const Selectable& other)
    : IEventSystemHandler(other),
      UIBehaviour(other),
      IPointerDownHandler(other),
      IPointerUpHandler(other),
      IPointerEnterHandler(other),
      IPointerExitHandler(other),
      ISelectHandler(other),
      IDeselectHandler(other),
      interactable_(other.interactable_),
      transition_(other.transition_),
      colors_(other.colors_),
      targetGraphic_(other.targetGraphic_) {}

Selectable::~Selectable() {
    // Does nothing if OnDisable already removed the entry; otherwise it keeps a dangling pointer
    // out of the list.
    std::erase(Registered(), this);
}

const std::vector<Selectable*>& Selectable::AllSelectables() {
    return Registered();
}

void Selectable::Awake() {
    // A graphic assigned beforehand wins; the object's own Graphic is only the fallback.
    if (targetGraphic_.Get() == nullptr) {
        targetGraphic_ = GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    // The search keeps a repeated enable from adding a second entry. A control that was disabled
    // and enabled again goes to the end of the list.
    if (std::find(Registered().begin(), Registered().end(), this) == Registered().end()) {
        Registered().push_back(this);
    }
    UpdateVisualState();
}

void Selectable::OnDisable() {
    std::erase(Registered(), this);
    // The pointer flags are dropped so that a press or hover from before does not show on the next
    // enable; selected_ is kept.
    pressed_ = false;
    hovered_ = false;
    // White is set directly because UpdateVisualState would apply a state colour instead.
    if (auto* graphic = targetGraphic_.Get(); graphic != nullptr && transition_ == Transition::ColorTint) {
        graphic->SetTint(Color::White());
    }
}

void Selectable::SetInteractable(bool value) {
    if (interactable_ != value) {
        interactable_ = value;
        if (!interactable_) {
            // Without this, a press begun before the control was switched off would show again
            // once it is switched back on.
            pressed_ = false;
        }
        UpdateVisualState();
    }
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::EffectiveInteractable(GetGameObject());
}

Graphic* Selectable::TargetGraphic() const {
    return targetGraphic_.Get();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    UpdateVisualState();
}

void Selectable::SetTransition(Transition transition) {
    transition_ = transition;
    UpdateVisualState();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    UpdateVisualState();
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    // The order of the tests is the priority: a control that is pressed, selected and hovered at
    // once reports Pressed, and a non-interactable one reports Disabled whatever its flags.
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (pressed_) {
        return SelectionState::Pressed;
    }
    if (selected_) {
        return SelectionState::Selected;
    }
    if (hovered_) {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

void Selectable::UpdateVisualState() {
    auto* graphic = targetGraphic_.Get();
    // With Transition::None the graphic keeps its last tint; nothing resets it here.
    if (graphic == nullptr || transition_ != Transition::ColorTint) {
        return;
    }
    Color tint = colors_.normalColor;
    switch (CurrentSelectionState()) {
        case SelectionState::Highlighted:
            tint = colors_.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = colors_.pressedColor;
            break;
        case SelectionState::Selected:
            tint = colors_.selectedColor;
            break;
        case SelectionState::Disabled:
            tint = colors_.disabledColor;
            break;
        case SelectionState::Normal:
            break;
    }
    const float k = colors_.colorMultiplier;
    // The multiplier scales alpha too, and nothing is clamped here: a multiplier of 2 turns the
    // default disabled alpha of 0.5 into 1.0 and its 0.78 channels into 1.56.
    graphic->SetTint(Color(tint.r * k, tint.g * k, tint.b * k, tint.a * k));
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) {
        return;
    }
    // Set even while the control is not interactable; CurrentSelectionState and IsPressed test
    // interactability themselves.
    pressed_ = true;
    UpdateVisualState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) {
        return;
    }
    pressed_ = false;
    UpdateVisualState();
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
    hovered_ = true;
    UpdateVisualState();
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
    hovered_ = false;
    UpdateVisualState();
}

void Selectable::OnSelect() {
    selected_ = true;
    UpdateVisualState();
}

void Selectable::OnDeselect() {
    selected_ = false;
    UpdateVisualState();
}

}  // namespace Platform::Ui
