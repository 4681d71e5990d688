/*
 * Carries what one showing of an event popup needs from the code that opens it to the screen that
 * draws it. It is filled once by the constructor and then only read.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::GameSave::Events {
class IReadOnlyEventSave;
}
namespace Tarnwick::Quillmoor::Events {
class IPopupConfig;
}

namespace Tarnwick::Quillmoor::Events::GenericEvent {

// An event's start or end popup: the clock, what to show, the event and the coins it paid back.
class GenericEventAdvertisementUIHandle final : public Tarnwick::UI::UIHandleBase {
public:
    // The pointers are taken by value and moved in, so the handle shares ownership and keeps the
    // objects alive while the popup is open.
    GenericEventAdvertisementUIHandle(std::shared_ptr<const Tarnwick::Time::ITimeController> timeController,
                                      std::shared_ptr<const IPopupConfig> popupConfig,
                                      std::shared_ptr<const GameSave::Events::IReadOnlyEventSave> eventModel,
                                      int32_t eventRefundValue)
        : TimeController(std::move(timeController)),
          PopupConfig(std::move(popupConfig)),
          EventModel(std::move(eventModel)),
          EventRefundValue(eventRefundValue) {}

    const std::shared_ptr<const Tarnwick::Time::ITimeController> TimeController;
    // May be null: the screen then shows no timer and leaves its background alone.
    const std::shared_ptr<const IPopupConfig> PopupConfig;
    // Read for the end time, and only when the timer is asked for.
    const std::shared_ptr<const GameSave::Events::IReadOnlyEventSave> EventModel;
    const int32_t EventRefundValue;
};

}  // namespace Tarnwick::Quillmoor::Events::GenericEvent
