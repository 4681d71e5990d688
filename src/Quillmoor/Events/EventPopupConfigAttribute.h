/*
 * Holds an event row's popup settings: two optional popup identifiers and a flag for the start
 * popup's timer.
 */
#pragma once

#include <optional>
#include <string>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Events/IEventPopupConfigAttribute.h"

namespace Tarnwick::Quillmoor::Events {

// "Popups" of an "EventsConfig" row: {"StartPopupID", "ShowStartPopupTimer", "EndPopupID"}.
class EventPopupConfigAttribute final : public IEventPopupConfigAttribute {
public:
    // An unset optional differs from an empty string, so a missing identifier can be told apart
    // from a blank one.
    std::optional<std::string> startPopupID;
    // Stays false unless something sets it.
    bool showStartPopupTimer = false;
    std::optional<std::string> endPopupID;

    [[nodiscard]] Tarnwick::Common::Option<std::string> StartPopupID() const override;
    [[nodiscard]] bool ShowStartPopupTimer() const override { return showStartPopupTimer; }
    [[nodiscard]] Tarnwick::Common::Option<std::string> EndPopupID() const override;

    static const Platform::Json::ClassContract<EventPopupConfigAttribute>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Events
