/*
 * Listens to the base class's trigger event while the component is enabled and forwards the event
 * data to the click event.
 */
#include "Quillmoor/Utilities/PointerClickTriggerProxy.h"

#include "Platform/Ui/PointerEventData.h"

namespace Tarnwick::Quillmoor::Utilities {

void PointerClickTriggerProxy::OnEnable() {
    EventTriggerProxyBase::OnEnable();
    *handler_ =
        TriggerEvent().Subscribe([this](Platform::Ui::PointerEventData& data) { HandleOnTrigger(&data); });
}

void PointerClickTriggerProxy::OnDisable() {
    EventTriggerProxyBase::OnDisable();
    // Ends the relay, so enabling again does not report one tap twice.
    handler_->Dispose();
}

void PointerClickTriggerProxy::HandleOnTrigger(Platform::Ui::PointerEventData* data) {
    onClick_->Invoke(data);
}

}  // namespace Tarnwick::Quillmoor::Utilities
