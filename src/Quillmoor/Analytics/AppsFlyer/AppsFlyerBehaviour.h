#pragma once

#include <memory>
#include <string>

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"

namespace Platform::Services::Attribution {
class IAttributionSdk;
class IConversionDataReceiver;
}  // namespace Platform::Services::Attribution

namespace Tarnwick::Quillmoor::Analytics::AppsFlyer {

// The scene script the attribution SDK answers to, on the object "AppsFlyer" that outlives scene loads.
// Raw callback data reaches the SDK's log only in development builds; failures are always logged.
class AppsFlyerBehaviour final : public Platform::Engine::Component {
public:
    struct StartOptions {
        std::string customerUserId;
        std::string devKey;
        bool developmentBuild = false;
    };

    AppsFlyerBehaviour();
    ~AppsFlyerBehaviour() override;

    // Customer user id, uninstall tokens from cloud messaging, initialisation, start.
    void StartSdk(std::shared_ptr<Platform::Services::Attribution::IAttributionSdk> sdk,
                  StartOptions options);

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

private:
    class Receiver;

    std::shared_ptr<Platform::Services::Attribution::IAttributionSdk> sdk_;
    std::shared_ptr<Receiver> receiver_;
    Platform::Subscription tokenReceived_;
    bool developmentBuild_ = false;
};

}  // namespace Tarnwick::Quillmoor::Analytics::AppsFlyer
