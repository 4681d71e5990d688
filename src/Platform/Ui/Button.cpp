/*
 * Turns left clicks and submits into one guarded press, which raises the click event that
 * OnClickAsync waits on.
 */
#include "Platform/Ui/Button.h"

#include "Platform/Ui/PointerEventData.h"
#include "Platform/Ui/UiAsync.h"

namespace Platform::Ui {

// onClick_ is left out of the initialiser list, so a copied button starts with a fresh event.
Button::Button(const Button& other)
    : IEventSystemHandler(other), Selectable(other), IPointerClickHandler(other), ISubmitHandler(other) {}

void Button::Press() {
    if (!IsActive() || !IsInteractable()) {
        return;
    }
    onClick_.Invoke();
}

Async::Task<> Button::OnClickAsync(const Async::CancellationToken& token) {
    return UiAsync::NextInvocation(onClick_, token, GetCancellationTokenOnDestroy());
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) {
        return;
    }
    Press();
}

}  // namespace Platform::Ui
