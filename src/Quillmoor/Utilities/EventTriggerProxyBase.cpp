/*
 * Puts a forwarder into the object's event trigger on enable and takes it out, with its list
 * entry, on disable. Subscribers live in the proxy's own callback and are reached through that
 * forwarder. Awake has to come first, since it supplies the trigger and the event id that OnEnable
 * uses.
 */
#include "Quillmoor/Utilities/EventTriggerProxyBase.h"

#include <cstddef>
#include <vector>

#include "Quillmoor/Utilities/SceneObjectExtensions.h"

namespace Tarnwick::Quillmoor::Utilities {

void EventTriggerProxyBase::Awake() {
    eventTrigger_ = &SceneObjectExtensions::GetOrAddComponent<Platform::Ui::EventTrigger>(GetGameObject());
    eventTriggerEntry->eventID = EventID();
}

void EventTriggerProxyBase::OnEnable() {
    auto* trigger = eventTrigger_.Get();
    // An active subscription means the entry is already listed; adding another would relay each
    // event twice.
    if (trigger == nullptr || inList_->IsActive()) {
        return;
    }
    auto& added = trigger->Add(eventTriggerEntry->eventID);
    *inList_ = added.Subscribe(
        [this](Platform::Ui::PointerEventData& data) { eventTriggerEntry->callback.Invoke(data); });
}

void EventTriggerProxyBase::OnDisable() {
    auto* trigger = eventTrigger_.Get();
    if (trigger == nullptr || !inList_->IsActive()) {
        inList_->Dispose();
        return;
    }
    // The trigger keeps its entries by value and cannot tell them apart; ours is the one whose listener
    // count drops when our forwarder goes.
    auto& entries = trigger->Triggers();
    std::vector<std::size_t> counts;
    counts.reserve(entries.size());
    for (const auto& entry : entries) {
        // Counts are taken before the Dispose below: 1, 1 turning into 1, 0 marks index 1 as ours.
        counts.push_back(entry.callback.ListenerCount());
    }
    inList_->Dispose();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].callback.ListenerCount() < counts[i]) {
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            // Erasing shifts later entries away from their saved counts, so the loop must stop
            // here.
            break;
        }
    }
}

}  // namespace Tarnwick::Quillmoor::Utilities
