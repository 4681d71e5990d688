/*
 * Keeps the device's messaging token up to date and ties the device to a topic for its build type.
 * Register subscribes to the messaging events and then asks for the current token; later tokens
 * arrive through OnTokenReceived, which also starts the topic subscription. Dispose ends both
 * event subscriptions.
 */
#include "Quillmoor/FirebaseCloudMessaging/FirebaseCloudMessagingController.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Core/AsciiCase.h"
#include "Platform/Services/Firebase/FirebaseMessaging.h"
#include "Quillmoor/BuildPipeline/BuildInfoProvider.h"

namespace Tarnwick::Quillmoor::FirebaseCloudMessaging {

namespace {

using Platform::Services::Firebase::FirebaseMessaging;

constexpr const char* kTopicPrefix = "/topics/";

// Its outcome is nobody's business: a missed topic only misses broadcasts.
Platform::Async::Task<> SubscribeToTopic(std::string topic) {
    const std::string name = kTopicPrefix + topic;
    // The task is started through Forget, so no caller waits for a result; failures end here.
    try {
        co_await FirebaseMessaging::SubscribeAsync(name);
    } catch (...) {  // NOLINT(bugprone-empty-catch)
    }
}

}  // namespace

FirebaseCloudMessagingController::FirebaseCloudMessagingController(
    std::shared_ptr<BuildPipeline::Runtime::BuildInfoProvider> buildInfoProvider)
    : buildInfoProvider_(std::move(buildInfoProvider)) {
    // Checked once at construction because OnTokenReceived dereferences the provider without a
    // test.
    if (!buildInfoProvider_) {
        throw std::invalid_argument("FirebaseCloudMessagingController needs the build information");
    }
}

FirebaseCloudMessagingController::~FirebaseCloudMessagingController() = default;

Platform::Async::Task<> FirebaseCloudMessagingController::Register(Platform::Async::CancellationToken ct) {
    // Subscribed before the token request, so a token announced during the wait is not missed. The
    // handler captures a bare this, so the subscription must not outlive the controller.
    tokenReceived_ = FirebaseMessaging::TokenReceived().Subscribe(
        [this](const std::string& token) { OnTokenReceived(token); });
    // The game does nothing with a push message itself.
    messageReceived_ = FirebaseMessaging::MessageReceived().Subscribe([](const auto&) {});
    // Set before the await, so Dispose still releases the subscriptions if the request fails or is
    // cancelled. IsRegistered therefore does not promise that a token exists.
    isRegistered_ = true;

    const std::optional<std::string> token = co_await FirebaseMessaging::GetTokenAsync();
    // Cancellation is noticed only after the request has finished; the fetched token is then not
    // stored.
    ct.ThrowIfCancellationRequested();
    storedToken_ =
        token ? Tarnwick::Common::Option<std::string>(*token) : Tarnwick::Common::Option<std::string>();
}

void FirebaseCloudMessagingController::OnTokenReceived(const std::string& token) {
    storedToken_ = token;
    const auto buildInfo = buildInfoProvider_->BuildInfo();
    // Without build information the token is still kept, but no topic is subscribed.
    if (!buildInfo) {
        return;
    }
    // An absent build type subscribes to nothing. A build type of "Release" becomes
    // "android-release" and then "/topics/android-release".
    buildInfo->BuildType().MatchSome([](const std::string& buildType) {
        // Invariant lower case: a device culture's rules must not change the topic's name.
        Platform::Async::Forget(SubscribeToTopic("android-" + Platform::ToLowerAscii(buildType)));
    });
}

void FirebaseCloudMessagingController::Dispose() {
    // Before Register there are no subscriptions to release.
    if (!isRegistered_) {
        return;
    }
    tokenReceived_.Dispose();
    messageReceived_.Dispose();
}

}  // namespace Tarnwick::Quillmoor::FirebaseCloudMessaging
