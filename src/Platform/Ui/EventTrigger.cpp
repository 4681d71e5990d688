/*
 * Stores callbacks by event type and runs the ones that match an incoming event, in the order they
 * were added.
 */
#include "Platform/Ui/EventTrigger.h"

namespace Platform::Ui {

// The entries are left out, so a copy starts with none.
EventTrigger::EventTrigger(const EventTrigger& other)
    : IEventSystemHandler(other),
      UIBehaviour(other),
      IPointerEnterHandler(other),
      IPointerExitHandler(other),
      IPointerDownHandler(other),
      IPointerUpHandler(other),
      IPointerClickHandler(other),
      IInitializePotentialDragHandler(other),
      IBeginDragHandler(other),
      IDragHandler(other),
      IEndDragHandler(other),
      IDropHandler(other),
      IScrollHandler(other) {}

UiEvent<PointerEventData&>& EventTrigger::Add(EventTriggerType type) {
    triggers_.push_back(Entry{type, {}});
    // Use the reference before the next Add, which may move the entries in memory.
    return triggers_.back().callback;
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& eventData) {
    // Indexes: a callback may add entries.
    for (std::size_t i = 0; i < triggers_.size(); ++i) {
        if (triggers_[i].eventID == type) {
            triggers_[i].callback.Invoke(eventData);
        }
    }
}

}  // namespace Platform::Ui
