/*
 * Polls the control in Awake and on every Update, passing its state to SetIsInteractable, which
 * drops repeats.
 */
#include "Quillmoor/UI/Common/Layout/SelectableHelper.h"

#include "Platform/Ui/Selectable.h"

void SelectableHelper::Awake() {
    selectable = GetComponent<Platform::Ui::Selectable>();
    Refresh();
}

void SelectableHelper::Update() {
    Refresh();
}

void SelectableHelper::Refresh() {
    if (const auto* control = selectable.Get(); control != nullptr) {
        SetIsInteractable(control->IsInteractable());
    }
}

void SelectableHelper::SetIsInteractable(bool value) {
    if (value == isInteractable) {
        return;
    }
    // Stored before the event, so listeners reading IsInteractable already see the new value.
    isInteractable = value;
    onIsInteractableChanged->Invoke(value);
}
