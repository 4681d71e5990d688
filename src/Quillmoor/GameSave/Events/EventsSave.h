#pragma once

#include <memory>
#include <vector>

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/Events/EventModel.h"
#include "Quillmoor/GameSave/Events/EventSave.h"
#include "Quillmoor/GameSave/Events/IReadOnlyEventsSave.h"

namespace Tarnwick::Quillmoor::GameSave::Events {

// The live events' saved state. The first two lists hold records of older saves ("ActiveEvents",
// "PastEvents"); loading moves them into the current lists.
class EventsSave : public IReadOnlyEventsSave {
public:
    std::vector<std::shared_ptr<EventModel>> activeEvents;
    std::vector<std::shared_ptr<EventModel>> pastEvents;
    std::vector<std::shared_ptr<EventSave>> activeEventsV2;
    std::vector<std::shared_ptr<EventSave>> pastEventsV2;

    // "activeEventsV2" and "pastEventsV2"; the older lists have no read view.
    [[nodiscard]] ReadOnlyRecordList<EventSave> ActiveEvents() const override;
    [[nodiscard]] ReadOnlyRecordList<EventSave> PastEvents() const override;

    static const Platform::Json::ClassContract<EventsSave>& JsonContract();

private:
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave::Events
