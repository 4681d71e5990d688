/*
 * Ties a toggle to one on/off control: enabling shows the control's state and then subscribes, and
 * a player's change is passed to the control and read back for display.
 */
#include "Quillmoor/Cheats/DebugSystem/ToggleDebugControlView.h"

#include "Platform/Ui/Text.h"
#include "Platform/Ui/Toggle.h"

namespace Tarnwick::DebugSystem {

void ToggleDebugControlView::OnEnable() {
    if (!Control()) {
        return;
    }
    // Shown before listening, so setting the toggle raises nothing.
    Show();
    if (auto* toggle = Toggle.Get()) {
        changed_.Get() = toggle->OnValueChanged().Subscribe([this](bool isOn) {
            if (const auto& control = Control()) {
                control->SetState(isOn);
                Show();
            }
        });
    }
}

void ToggleDebugControlView::OnDisable() {
    // The handler captures `this`, so it must not outlast the enabled state.
    changed_.Get().Dispose();
}

void ToggleDebugControlView::Show() {
    const auto& control = Control();
    if (auto* toggle = Toggle.Get()) {
        // Show also runs inside the change handler, so a notification here would call that handler
        // again.
        toggle->SetIsOnWithoutNotify(control->State());
    }
    if (auto* text = Text.Get()) {
        text->SetText(control->Name());
    }
}

}  // namespace Tarnwick::DebugSystem
