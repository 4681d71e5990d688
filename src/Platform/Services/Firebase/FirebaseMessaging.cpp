#include "Platform/Services/Firebase/FirebaseMessaging.h"

namespace Platform::Services::Firebase {

Event<const std::string&>& FirebaseMessaging::TokenReceived() {
    static Event<const std::string&> tokenReceived;
    return tokenReceived;
}

}  // namespace Platform::Services::Firebase
