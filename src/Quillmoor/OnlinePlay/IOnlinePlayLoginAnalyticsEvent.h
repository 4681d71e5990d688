#pragma once

#include <string>

namespace Tarnwick::Quillmoor::OnlinePlay {

// A game-server login: "Device" or the preferred authenticator's name.
class IOnlinePlayLoginAnalyticsEvent {
public:
    virtual ~IOnlinePlayLoginAnalyticsEvent() = default;
    [[nodiscard]] virtual const std::string& LoginMethod() const = 0;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
