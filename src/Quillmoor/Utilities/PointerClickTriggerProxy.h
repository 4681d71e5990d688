#pragma once

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Utilities/EventTriggerProxyBase.h"
#include "Quillmoor/Utilities/GenericEngineEvent.h"

namespace Platform::Ui {
class PointerEventData;
}

namespace Tarnwick::Quillmoor::Utilities {

// Relays taps on its object to OnClick (pop-up backgrounds that close or cancel their pop-up).
class PointerClickTriggerProxy : public EventTriggerProxyBase {
public:
    PointerClickTriggerProxy() = default;
    PointerClickTriggerProxy(const PointerClickTriggerProxy& other) : EventTriggerProxyBase(other) {}

    [[nodiscard]] Platform::Ui::EventTriggerType EventID() const override {
        return Platform::Ui::EventTriggerType::PointerClick;
    }

    // Subscribers stay across disable and enable.
    [[nodiscard]] GenericEngineEvent<Platform::Ui::PointerEventData*>& OnClick() { return *onClick_; }

    // Null data is passed on as null.
    void HandleOnTrigger(Platform::Ui::PointerEventData* data);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Engine::RuntimeOnly<GenericEngineEvent<Platform::Ui::PointerEventData*>> onClick_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> handler_;
};

}  // namespace Tarnwick::Quillmoor::Utilities
