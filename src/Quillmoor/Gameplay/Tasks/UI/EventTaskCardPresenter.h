/*
 * Declares the component that links an event card's countdown widget to the event save, so callers
 * need only the interface.
 */
#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Gameplay/Tasks/UI/IEventTaskCardPresenter.h"
#include "Quillmoor/Time/UI/RemainingTimePresenter.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

// On event card templates: the time left in the event.
class EventTaskCardPresenter : public Platform::Engine::Component, public IEventTaskCardPresenter {
public:
    // Set on the card template; while it is unset, LoadEvent does nothing.
    Platform::Engine::ObjectRef<Time::UI::RemainingTimePresenter> RemainingTimePresenter;

    void LoadEvent(const GameSave::Events::IReadOnlyEventSave& eventSave,
                   std::shared_ptr<const Time::ITimeController> clock) override;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
