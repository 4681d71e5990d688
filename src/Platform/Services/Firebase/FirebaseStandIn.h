#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Services/Firebase/DependencyStatus.h"
#include "Platform/Services/Firebase/FirebaseCall.h"
#include "Platform/Services/Firebase/FirebaseMessage.h"

namespace Platform::Services::Firebase {

// Controls of the local Firebase services, for tests and automation: the dependency status the start-up
// check reports, calls that fail with FirebaseException, and the record of the calls made. Thread-safe.
class FirebaseStandIn {
public:
    FirebaseStandIn() = delete;

    // Back to a fresh process: status "Available", no failures, no calls recorded, no app, new
    // identities and a new default remote-configuration instance.
    static void Reset();

    static void SetDependencyStatus(DependencyStatus status);
    [[nodiscard]] static DependencyStatus GetDependencyStatus();

    // Every later call of this kind throws FirebaseException with the message (an awaitable call fails
    // its task with it) until ClearFailure or Reset.
    static void SetFailure(FirebaseCall call, std::string message = "simulated Firebase failure");
    static void ClearFailure(FirebaseCall call);

    // The calls made since the last Reset, in the order they were made (failed calls included); a long
    // run keeps only the newest few thousand.
    [[nodiscard]] static std::vector<FirebaseCall> Calls();
    [[nodiscard]] static int CountOf(FirebaseCall call);

    // Cloud messaging, main thread only: the service announces a new token or delivers a push message,
    // and the topics subscribed since the last Reset, in order.
    static void RaiseMessagingToken(const std::string& token);
    static void RaiseMessage(const FirebaseMessage& message);
    [[nodiscard]] static std::vector<std::string> SubscribedTopics();

    // Service side: records the call and tells whether it is to fail, and with what message.
    [[nodiscard]] static std::optional<std::string> BeginCall(FirebaseCall call);
    // Service side: records the call and throws FirebaseException when it is to fail.
    static void BeginCallOrThrow(FirebaseCall call);
};

}  // namespace Platform::Services::Firebase
