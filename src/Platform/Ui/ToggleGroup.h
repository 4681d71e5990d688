#pragma once

#include <vector>

#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

class Toggle;

// At most one of its toggles is on; with switch-off not allowed, the one that is on stays on when tapped.
class ToggleGroup : public UIBehaviour {
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other);

    [[nodiscard]] bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every other toggle of the group off (with notification).
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    [[nodiscard]] bool AnyTogglesOn() const;
    [[nodiscard]] std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

private:
    bool allowSwitchOff_ = false;
    std::vector<Toggle*> toggles_;  // runtime registrations, not copied
};

}  // namespace Platform::Ui
