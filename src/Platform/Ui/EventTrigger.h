/*
 * Lets callbacks be attached to an object's pointer events without writing a new handler
 * component. Every handler override forwards to Fire with its own event type, and Fire looks for
 * matching entries. Because the component implements all these interfaces, the search up the
 * parents stops at its object even when no entry matches, so a parent no longer receives, for
 * example, drags or scrolls that start here.
 */
#pragma once

#include <vector>

#include "Platform/Ui/EventHandlers.h"
#include "Platform/Ui/UIBehaviour.h"
#include "Platform/Ui/UiEvent.h"

namespace Platform::Ui {

// The numbers are spelled out, so reordering the names does not change their values.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
};

// Calls its entries' callbacks for the pointer events of its object.
class EventTrigger : public UIBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler {
public:
    // Several entries may share an event type; each of them is called.
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UiEvent<PointerEventData&> callback;
    };

    EventTrigger() = default;
    EventTrigger(const EventTrigger& other);

    // Gives direct access to the live list, so changes made through it take effect at the next
    // event.
    [[nodiscard]] std::vector<Entry>& Triggers() { return triggers_; }
    // Adds an entry for the event type and returns its callback list.
    UiEvent<PointerEventData&>& Add(EventTriggerType type);

    void OnPointerEnter(PointerEventData& e) override { Fire(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override {
        Fire(EventTriggerType::InitializePotentialDrag, e);
    }
    void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Fire(EventTriggerType::Drop, e); }
    void OnScroll(PointerEventData& e) override { Fire(EventTriggerType::Scroll, e); }

private:
    // Without a matching entry nothing is called and the event data stays untouched.
    void Fire(EventTriggerType type, PointerEventData& eventData);

    std::vector<Entry> triggers_;
};

}  // namespace Platform::Ui
