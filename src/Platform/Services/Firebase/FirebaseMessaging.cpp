/*
 * Keeps a messaging token in a file, announces it once through an event and records topic
 * subscriptions. The first successful token request makes or reads the token at once and schedules
 * the announcement; the task then reads the token again at the next frame. The flag and the topics
 * sit in one state that ResetMessaging clears, while the token file and the event subscribers
 * survive a reset.
 */
#include "Platform/Services/Firebase/FirebaseMessaging.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Files.h"
#include "Platform/Services/Firebase/Detail/NextFrameResult.h"
#include "Platform/Services/Firebase/Detail/RandomId.h"
#include "Platform/Services/Firebase/Detail/ResetHooks.h"
#include "Platform/Services/Firebase/FirebaseStandIn.h"

namespace Platform::Services::Firebase {

namespace {

// Main thread only, like the calls that use it.
struct MessagingState {
    bool tokenAnnounced = false;
    std::vector<std::string> topics;
};

MessagingState& State() {
    static MessagingState state;
    return state;
}

// The installation's token: read from the data folder, or made and kept there.
std::string InstallationToken() {
    const auto file = Engine::Application::persistentDataPath() / FirebaseMessaging::kTokenFileName;
    if (Engine::Files::Exists(file)) {
        const auto read = Engine::Files::ReadAllText(file);
        // An empty file or one with whitespace is not accepted, so even a trailing newline leads
        // to a new token that replaces the old.
        if (read.ok && !read.text.empty() && read.text.find_first_of(" \r\n\t") == std::string::npos) {
            return read.text;
        }
        Engine::Debug::LogWarning("The cloud-messaging token file could not be read; a new token is made.");
    }
    // The token is 22 digits, a colon and 140 digits, 163 characters in all.
    std::string token = detail::RandomHex(22) + ":" + detail::RandomHex(140);
    const auto written = Engine::Files::WriteAllText(file, token);
    if (!written.ok) {
        Engine::Debug::LogWarning("The cloud-messaging token could not be kept: " + written.error);
    }
    return token;
}

// The token is taken by value because the coroutine outlives the caller's string.
Async::Task<> AnnounceNextFrame(std::string token) {
    co_await Async::NextFrame();
    FirebaseMessaging::TokenReceived().Invoke(token);
}

}  // namespace

namespace detail {
void ResetMessaging() {
    State() = MessagingState{};
}
std::vector<std::string> SubscribedTopics() {
    return State().topics;
}
}  // namespace detail

Event<const std::string&>& FirebaseMessaging::TokenReceived() {
    static Event<const std::string&> tokenReceived;
    return tokenReceived;
}

Event<const FirebaseMessage&>& FirebaseMessaging::MessageReceived() {
    static Event<const FirebaseMessage&> messageReceived;
    return messageReceived;
}

Async::Task<std::optional<std::string>> FirebaseMessaging::GetTokenAsync() {
    auto failure = FirebaseStandIn::BeginCall(FirebaseCall::MessagingGetToken);
    // The flag is set before the announcement runs, so two requests in one frame announce once. A
    // failed request leaves it unset, and the next successful one still announces.
    if (!failure && !State().tokenAnnounced) {
        State().tokenAnnounced = true;
        Async::Forget(AnnounceNextFrame(InstallationToken()));
    }
    return detail::CompleteNextFrame<std::optional<std::string>>(
        std::move(failure), [] { return std::optional<std::string>(InstallationToken()); });
}

Async::Task<> FirebaseMessaging::SubscribeAsync(const std::string& topic) {
    auto failure = FirebaseStandIn::BeginCall(FirebaseCall::MessagingSubscribe);
    // The topic is captured by copy, since the caller's string may be gone by the next frame.
    return detail::CompleteNextFrame<void>(std::move(failure), [topic] {
        auto& topics = State().topics;
        // A repeated topic is ignored, so the list keeps the order of first subscription.
        if (std::find(topics.begin(), topics.end(), topic) == topics.end()) {
            topics.push_back(topic);
        }
    });
}

}  // namespace Platform::Services::Firebase
