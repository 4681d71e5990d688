/*
 * Keeps the switch and the two icons in step: the open icon follows the switch's value and the
 * closed one its negation. While enabled, a change of the switch animates both icons and is then
 * passed on to the listeners.
 */
#include "Quillmoor/Teams/UI/TeamTypePickerPresenter.h"

#include "Quillmoor/Teams/UI/TeamTypeIconPresenter.h"
#include "Quillmoor/UI/Common/Layout/SliderToggle.h"

namespace Tarnwick::Quillmoor::Teams {

void TeamTypePickerPresenter::Setup(bool isOpen) {
    if (Toggle) {
        // Comes before the icons: a change here can start their tweens through OnToggleChanged,
        // and Initialize then kills these and sets the final scale.
        Toggle->SetIsOn(isOpen);
    }
    if (OpenIconPresenter) {
        OpenIconPresenter->Initialize(isOpen);
    }
    if (ClosedIconPresenter) {
        ClosedIconPresenter->Initialize(!isOpen);
    }
}

bool TeamTypePickerPresenter::IsOpen() const {
    // Without a switch the team counts as closed.
    return Toggle && Toggle->IsOn();
}

void TeamTypePickerPresenter::OnEnable() {
    if (Toggle) {
        *toggled_ = Toggle->OnValueChanged().Subscribe([this](bool isOpen) { OnToggleChanged(isOpen); });
    }
}

void TeamTypePickerPresenter::OnDisable() {
    toggled_->Dispose();
}

void TeamTypePickerPresenter::OnToggleChanged(bool isOpen) {
    if (OpenIconPresenter) {
        OpenIconPresenter->SetActive(isOpen);
    }
    if (ClosedIconPresenter) {
        ClosedIconPresenter->SetActive(!isOpen);
    }
    typeChanged_->Invoke(isOpen);
}

}  // namespace Tarnwick::Quillmoor::Teams
