#pragma once

#include <string>

#include "Platform/Core/Event.h"

namespace Platform::Services::Firebase {

// Cloud messaging. Locally nothing registers yet, so no token arrives until the game's messaging does.
class FirebaseMessaging {
public:
    FirebaseMessaging() = delete;

    // Raised on the main thread with each new registration token of the device.
    [[nodiscard]] static Event<const std::string&>& TokenReceived();
};

}  // namespace Platform::Services::Firebase
