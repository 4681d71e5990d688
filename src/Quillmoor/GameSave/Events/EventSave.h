/*
 * Holds one event record in memory between loading and saving. Readers see it through the
 * IReadOnlyEventSave overrides, while code with the concrete type changes it through the setters.
 */
#pragma once

#include <string>
#include <utility>

#include "Platform/Core/DateTime.h"
#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/Events/IReadOnlyEventSave.h"

namespace Tarnwick::Quillmoor::GameSave::Events {

// The saved state of one live event: which event and when it runs.
class EventSave final : public IReadOnlyEventSave {
public:
    [[nodiscard]] Platform::DateTime StartTime() const override { return startTime_; }
    void SetStartTime(const Platform::DateTime& value) { startTime_ = value; }
    [[nodiscard]] Platform::DateTime EndTime() const override { return endTime_; }
    void SetEndTime(const Platform::DateTime& value) { endTime_ = value; }
    // The reference points into this record, so it must not outlive it.
    [[nodiscard]] const std::string& Identifier() const override { return identifier_; }
    void SetIdentifier(std::string value) { identifier_ = std::move(value); }

    static const Platform::Json::ClassContract<EventSave>& JsonContract();

private:
    Platform::DateTime startTime_;
    Platform::DateTime endTime_;
    std::string identifier_;
    // Filled through the contract's Extension entry, not through a named field.
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave::Events
