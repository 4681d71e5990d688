#pragma once

#include <memory>
#include <string>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/FirebaseCloudMessaging/IFirebaseCloudMessagingController.h"

namespace Tarnwick::Quillmoor::BuildPipeline::Runtime {
class BuildInfoProvider;
}

namespace Tarnwick::Quillmoor::FirebaseCloudMessaging {

// Registers the device with cloud messaging, keeps its token for the support desk, and subscribes it to
// the topic of its build type ("/topics/android-<build type>") at every new token, so a push message can
// reach all players of one build.
class FirebaseCloudMessagingController final : public IFirebaseCloudMessagingController,
                                               public Platform::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<IFirebaseCloudMessagingController>;
    using Inject = Platform::Di::Inject<BuildPipeline::Runtime::BuildInfoProvider>;

    explicit FirebaseCloudMessagingController(
        std::shared_ptr<BuildPipeline::Runtime::BuildInfoProvider> buildInfoProvider);
    ~FirebaseCloudMessagingController() override;
    FirebaseCloudMessagingController(const FirebaseCloudMessagingController&) = delete;
    FirebaseCloudMessagingController& operator=(const FirebaseCloudMessagingController&) = delete;

    [[nodiscard]] Tarnwick::Common::Option<std::string> GetToken() const override { return storedToken_; }
    Platform::Async::Task<> Register(Platform::Async::CancellationToken ct) override;
    [[nodiscard]] bool IsRegistered() const override { return isRegistered_; }
    void Dispose() override;

private:
    void OnTokenReceived(const std::string& token);

    std::shared_ptr<BuildPipeline::Runtime::BuildInfoProvider> buildInfoProvider_;
    Tarnwick::Common::Option<std::string> storedToken_;
    bool isRegistered_ = false;
    Platform::Subscription tokenReceived_;
    Platform::Subscription messageReceived_;
};

}  // namespace Tarnwick::Quillmoor::FirebaseCloudMessaging
