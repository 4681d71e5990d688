#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/UiEvent.h"

namespace Platform::Ui {

// A control that raises onClick when tapped while interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Button() = default;
    Button(const Button& other);

    [[nodiscard]] UiEvent<>& OnClick() { return onClick_; }
    // Clicks the button as a tap would: nothing when it is inactive or not interactable.
    void Press();
    // Completes at the next click; cancelled with the token or when the button is destroyed.
    [[nodiscard]] Async::Task<> OnClickAsync(const Async::CancellationToken& token);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit() override { Press(); }

private:
    UiEvent<> onClick_;
};

}  // namespace Platform::Ui
