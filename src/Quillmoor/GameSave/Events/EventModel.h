#pragma once

#include "Platform/Core/DateTime.h"
#include "Platform/Core/Guid.h"
#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::GameSave::Events {

// The older saved event record, kept only so that old saves can be read and moved to EventSave.
class EventModel {
public:
    [[nodiscard]] const Platform::DateTime& StartTime() const { return startTime_; }
    void SetStartTime(const Platform::DateTime& value) { startTime_ = value; }
    [[nodiscard]] const Platform::DateTime& EndTime() const { return endTime_; }
    void SetEndTime(const Platform::DateTime& value) { endTime_ = value; }
    [[nodiscard]] const Platform::Guid& Identifier() const { return identifier_; }
    void SetIdentifier(const Platform::Guid& value) { identifier_ = value; }

    static const Platform::Json::ClassContract<EventModel>& JsonContract();

private:
    Platform::DateTime startTime_;
    Platform::DateTime endTime_;
    Platform::Guid identifier_;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave::Events
