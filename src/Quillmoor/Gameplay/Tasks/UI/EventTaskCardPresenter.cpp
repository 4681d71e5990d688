/*
 * Passes a live event's end time and a clock on to the countdown widget of a task card.
 */
#include "Quillmoor/Gameplay/Tasks/UI/EventTaskCardPresenter.h"

#include <utility>

#include "Quillmoor/GameSave/Events/IReadOnlyEventSave.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

void EventTaskCardPresenter::LoadEvent(const GameSave::Events::IReadOnlyEventSave& eventSave,
                                       std::shared_ptr<const Time::ITimeController> clock) {
    // A card without a countdown widget is left as it is.
    if (auto* remaining = RemainingTimePresenter.Get()) {
        remaining->Setup(std::move(clock), eventSave.EndTime());
    }
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
