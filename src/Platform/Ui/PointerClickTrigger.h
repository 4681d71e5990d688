#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Ui/EventHandlers.h"
#include "Platform/Ui/UIBehaviour.h"
#include "Platform/Ui/UiEvent.h"

namespace Platform::Ui {

// Raises OnPointerClickEvent when its object is tapped; awaitable (backgrounds that close a screen).
class PointerClickTrigger : public UIBehaviour, public IPointerClickHandler {
public:
    PointerClickTrigger() = default;
    PointerClickTrigger(const PointerClickTrigger& other)
        : IEventSystemHandler(other), UIBehaviour(other), IPointerClickHandler(other) {}

    [[nodiscard]] UiEvent<PointerEventData&>& OnPointerClickEvent() { return onClick_; }
    // Completes at the next tap; cancelled with the token or when the trigger is destroyed.
    [[nodiscard]] Async::Task<> OnPointerClickAsync(const Async::CancellationToken& token);

    void OnPointerClick(PointerEventData& eventData) override { onClick_.Invoke(eventData); }

private:
    UiEvent<PointerEventData&> onClick_;
};

}  // namespace Platform::Ui
