#pragma once

#include <memory>

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::GameSave::Events {
class IReadOnlyEventSave;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

// The part of a live event's task card that counts down to the event's end.
class IEventTaskCardPresenter {
public:
    virtual ~IEventTaskCardPresenter() = default;

    virtual void LoadEvent(const GameSave::Events::IReadOnlyEventSave& eventSave,
                           std::shared_ptr<const Time::ITimeController> clock) = 0;

protected:
    IEventTaskCardPresenter() = default;
    IEventTaskCardPresenter(const IEventTaskCardPresenter&) = default;
    IEventTaskCardPresenter& operator=(const IEventTaskCardPresenter&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
