/*
 * Keeps the list of registered toggles and turns the others off when one goes on. It writes their
 * state directly as a friend of Toggle, and updates state and graphic before raising each event.
 */
#include "Platform/Ui/ToggleGroup.h"

#include <algorithm>

#include "Platform/Ui/Toggle.h"

namespace Platform::Ui {

ToggleGroup::ToggleGroup(const ToggleGroup& other)
    : UIBehaviour(other), allowSwitchOff_(other.allowSwitchOff_) {}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // A duplicate would be counted twice by ActiveToggles, so a lone toggle that is on would look
    // like two and Toggle::Set would let it go off.
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) {
        toggles_.push_back(&toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase(toggles_, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // A copy: turning toggles off may change the registrations.
    const auto toggles = toggles_;
    for (auto* other : toggles) {
        if (other != &toggle && other->IsOn()) {
            other->isOn_ = false;
            other->UpdateGraphic();
            if (notify) {
                other->onValueChanged_.Invoke(false);
            }
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (auto* toggle : toggles_) {
        if (toggle->IsOn()) {
            on.push_back(toggle);
        }
    }
    return on;
}

// Bypasses Toggle::Set, whose last-toggle check would otherwise keep one on when switching off is
// not allowed.
void ToggleGroup::SetAllTogglesOff(bool notify) {
    const auto toggles = toggles_;
    for (auto* toggle : toggles) {
        if (toggle->IsOn()) {
            toggle->isOn_ = false;
            toggle->UpdateGraphic();
            if (notify) {
                toggle->onValueChanged_.Invoke(false);
            }
        }
    }
}

}  // namespace Platform::Ui
