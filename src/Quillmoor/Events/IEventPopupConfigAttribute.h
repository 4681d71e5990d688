#pragma once

#include <string>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Events {

// The screens shown when an event starts and ends; an empty name is still a name.
class IEventPopupConfigAttribute {
public:
    virtual ~IEventPopupConfigAttribute() = default;

    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> StartPopupID() const = 0;
    [[nodiscard]] virtual bool ShowStartPopupTimer() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> EndPopupID() const = 0;

protected:
    IEventPopupConfigAttribute() = default;
    IEventPopupConfigAttribute(const IEventPopupConfigAttribute&) = default;
    IEventPopupConfigAttribute& operator=(const IEventPopupConfigAttribute&) = default;
};

}  // namespace Tarnwick::Quillmoor::Events
