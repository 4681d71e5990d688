#pragma once

#include <optional>
#include <string>

#include "Platform/Async/Task.h"
#include "Platform/Core/Event.h"
#include "Platform/Services/Firebase/FirebaseMessage.h"

namespace Platform::Services::Firebase {

// Cloud messaging. Locally the device's registration token is made once per installation and kept in
// the data folder; the first token request also announces it through TokenReceived on the next frame, as
// the service does after registering. Topic subscriptions are recorded for FirebaseStandIn.
class FirebaseMessaging {
public:
    FirebaseMessaging() = delete;

    static constexpr const char* kTokenFileName = "firebase/messaging-token.txt";

    // Raised on the main thread with each new registration token of the device.
    [[nodiscard]] static Event<const std::string&>& TokenReceived();
    // Raised on the main thread with each push message received while the game runs.
    [[nodiscard]] static Event<const FirebaseMessage&>& MessageReceived();

    // The device's token, at the next frame; none when the service has none to give.
    [[nodiscard]] static Platform::Async::Task<std::optional<std::string>> GetTokenAsync();
    // Completes at the next frame.
    [[nodiscard]] static Platform::Async::Task<> SubscribeAsync(const std::string& topic);
};

}  // namespace Platform::Services::Firebase
