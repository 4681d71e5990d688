/*
 * Ties a button to its control while the view is enabled: enabling writes the control's name and
 * subscribes to clicks, and disabling drops the subscription.
 */
#include "Quillmoor/Cheats/DebugSystem/ButtonDebugControlView.h"

#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"

namespace Tarnwick::DebugSystem {

void ButtonDebugControlView::OnEnable() {
    const auto& control = Control();
    if (!control) {
        return;
    }
    if (auto* text = Text.Get()) {
        text->SetText(control->Name());
    }
    if (auto* button = Button.Get()) {
        click_.Get() = button->OnClick().Subscribe([this] {
            // The control is read again at click time, so the click acts on whichever one is
            // registered then.
            if (const auto& clicked = Control()) {
                clicked->ExecuteAction();
            }
        });
    }
}

void ButtonDebugControlView::OnDisable() {
    click_.Get().Dispose();
}

}  // namespace Tarnwick::DebugSystem
