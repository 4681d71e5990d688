/*
 * Flips a two-state control on a left click or submit and keeps its graphic, group and listeners
 * in step. Both inputs go through InternalToggle to Set, which may refuse the change; otherwise it
 * stores the state, has the group turn the others off, updates the graphic and raises the event
 * last.
 */
#include "Platform/Ui/Toggle.h"

#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/PointerEventData.h"
#include "Platform/Ui/ToggleGroup.h"

namespace Platform::Ui {

// The event is left out, so the copy does not take over the source's listeners. The group is
// copied as a reference only; the copy registers with it in OnEnable or SetGroup.
Toggle::Toggle(const Toggle& other)
    : IEventSystemHandler(other),
      Selectable(other),
      IPointerClickHandler(other),
      ISubmitHandler(other),
      isOn_(other.isOn_),
      graphic_(other.graphic_),
      group_(other.group_) {}

Toggle::~Toggle() {
    // The group holds raw pointers, so an entry left behind would dangle.
    if (auto* group = group_.Get()) {
        group->UnregisterToggle(*this);
    }
}

Graphic* Toggle::GetGraphic() const {
    return graphic_.Get();
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    UpdateGraphic();
}

ToggleGroup* Toggle::Group() const {
    return group_.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (auto* old = group_.Get()) {
        old->UnregisterToggle(*this);
    }
    group_ = group;
    if (group != nullptr && IsActive()) {
        group->RegisterToggle(*this);
        // A toggle that joins while on wins: whichever was on before is turned off, with its
        // event.
        if (isOn_) {
            group->NotifyToggleOn(*this);
        }
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (auto* group = group_.Get()) {
        group->RegisterToggle(*this);
        if (isOn_) {
            group->NotifyToggleOn(*this);
        }
    }
    UpdateGraphic();
}

void Toggle::OnDisable() {
    if (auto* group = group_.Get()) {
        group->UnregisterToggle(*this);
    }
    Selectable::OnDisable();
}

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) {
        return;
    }
    auto* group = group_.Get();
    // The last toggle on in a group that may not be empty stays on.
    if (!value && group != nullptr && IsActive() && !group->AllowSwitchOff() &&
        group->ActiveToggles().size() <= 1 && notify) {
        // Reached only when notifying, so SetIsOnWithoutNotify(false) can still turn off the last
        // one.
        return;
    }
    // Stored before anyone is told, so listeners read the new state and setting the same value
    // again returns early.
    isOn_ = value;
    if (isOn_ && group != nullptr && IsActive()) {
        group->NotifyToggleOn(*this, notify);
    }
    UpdateGraphic();
    if (notify) {
        onValueChanged_.Invoke(isOn_);
    }
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) {
        return;
    }
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) {
        InternalToggle();
    }
}

void Toggle::UpdateGraphic() {
    if (auto* graphic = graphic_.Get()) {
        graphic->SetEnabled(isOn_);
    }
}

}  // namespace Platform::Ui
