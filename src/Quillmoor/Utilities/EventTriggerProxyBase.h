#pragma once

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/EventTrigger.h"
#include "Platform/Ui/UiEvent.h"

namespace Tarnwick::Quillmoor::Utilities {

// Relays one kind of pointer event of its object through the object's event trigger. The entry sits in
// the trigger's list only while the proxy is enabled.
class EventTriggerProxyBase : public Platform::Engine::Component {
public:
    struct TriggerEntry {
        Platform::Ui::EventTriggerType eventID = Platform::Ui::EventTriggerType::PointerClick;
        // What the trigger's entry calls; outlives the entry so subscribers survive disable and enable.
        Platform::Ui::UiEvent<Platform::Ui::PointerEventData&> callback;
    };

    [[nodiscard]] virtual Platform::Ui::EventTriggerType EventID() const = 0;
    // The event trigger of this object; null before Awake.
    [[nodiscard]] Platform::Ui::EventTrigger* EventTrigger() const { return eventTrigger_.Get(); }
    [[nodiscard]] Platform::Ui::UiEvent<Platform::Ui::PointerEventData&>& TriggerEvent() {
        return eventTriggerEntry->callback;
    }

protected:
    EventTriggerProxyBase() = default;
    EventTriggerProxyBase(const EventTriggerProxyBase& other) : Component(other) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Platform::Engine::RuntimeOnly<TriggerEntry> eventTriggerEntry;

private:
    Platform::Engine::ObjectRef<Platform::Ui::EventTrigger> eventTrigger_;
    // Our forwarder in the trigger's list; empty while disabled.
    Platform::Engine::RuntimeOnly<Platform::Subscription> inList_;
};

}  // namespace Tarnwick::Quillmoor::Utilities
