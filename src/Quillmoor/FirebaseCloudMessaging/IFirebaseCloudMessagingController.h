#pragma once

#include <string>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::FirebaseCloudMessaging {

// The device's registration with cloud messaging and its messaging token.
class IFirebaseCloudMessagingController {
public:
    virtual ~IFirebaseCloudMessagingController() = default;

    // None until a token is known.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> GetToken() const = 0;
    // Listens for tokens and messages, then asks for the token; a failing request fails it.
    virtual Platform::Async::Task<> Register(Platform::Async::CancellationToken ct) = 0;
    // Whether Register has started listening.
    [[nodiscard]] virtual bool IsRegistered() const = 0;

protected:
    IFirebaseCloudMessagingController() = default;
    IFirebaseCloudMessagingController(const IFirebaseCloudMessagingController&) = default;
    IFirebaseCloudMessagingController& operator=(const IFirebaseCloudMessagingController&) = default;
};

}  // namespace Tarnwick::Quillmoor::FirebaseCloudMessaging
