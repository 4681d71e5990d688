/*
 * Connects the attribution SDK to the scene: StartSdk configures and starts the SDK, and the
 * nested Receiver forwards the SDK's callbacks to the behaviour's own methods. The SDK pointer and
 * the development flag set in StartSdk decide whether callback data is written to the SDK's log.
 * Messaging tokens take a separate path, from the Firebase subscription straight to the SDK.
 */
#include "Quillmoor/Analytics/AppsFlyer/AppsFlyerBehaviour.h"

#include <optional>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Services/Attribution/IAttributionSdk.h"
#include "Platform/Services/Attribution/IConversionDataReceiver.h"
#include "Platform/Services/Firebase/FirebaseMessaging.h"

namespace Tarnwick::Quillmoor::Analytics::AppsFlyer {

// Hands the SDK's answers to the behaviour while it lives.
class AppsFlyerBehaviour::Receiver final : public Platform::Services::Attribution::IConversionDataReceiver {
public:
    explicit Receiver(AppsFlyerBehaviour& behaviour) : behaviour_(behaviour) {}
    void onConversionDataSuccess(const std::string& conversionData) override {
        behaviour_.onConversionDataSuccess(conversionData);
    }
    void onConversionDataFail(const std::string& error) override { behaviour_.onConversionDataFail(error); }
    void onAppOpenAttribution(const std::string& attributionData) override {
        behaviour_.onAppOpenAttribution(attributionData);
    }
    void onAppOpenAttributionFailure(const std::string& error) override {
        behaviour_.onAppOpenAttributionFailure(error);
    }

private:
    // A plain reference that keeps nothing alive, so callbacks may be forwarded only while the
    // behaviour exists.
    AppsFlyerBehaviour& behaviour_;
};

// Built here because make_shared needs the full Receiver type, which the header only declares.
AppsFlyerBehaviour::AppsFlyerBehaviour() : receiver_(std::make_shared<Receiver>(*this)) {}

AppsFlyerBehaviour::~AppsFlyerBehaviour() = default;

void AppsFlyerBehaviour::StartSdk(std::shared_ptr<Platform::Services::Attribution::IAttributionSdk> sdk,
                                  StartOptions options) {
    // Stored before the subscription below, whose lambda reads sdk_ each time a token arrives.
    sdk_ = std::move(sdk);
    developmentBuild_ = options.developmentBuild;
    // Set ahead of InitSdk and StartSdk, so the SDK already has the player's id when it starts.
    sdk_->SetCustomerUserId(options.customerUserId);
    // Subscribed before initialisation, so that a token announced while the SDK is starting is
    // passed on too. The lambda captures this, which ties the subscription to the behaviour's
    // lifetime.
    tokenReceived_ = Platform::Services::Firebase::FirebaseMessaging::TokenReceived().Subscribe(
        [this](const std::string& token) { sdk_->UpdateServerUninstallToken(token); });
    // The receiver goes in before StartSdk, so the answers to the start have somewhere to go.
    sdk_->InitSdk(options.devKey, std::nullopt, receiver_);
    sdk_->StartSdk();
}

void AppsFlyerBehaviour::onConversionDataSuccess(const std::string& conversionData) {
    // Both fields are empty until StartSdk has run, so a call before then logs nothing.
    if (developmentBuild_ && sdk_) {
        sdk_->AFLog("onConversionDataSuccess", conversionData);
    }
    static_cast<void>(Platform::Services::Attribution::CallbackStringToDictionary(conversionData));
}

void AppsFlyerBehaviour::onConversionDataFail(const std::string& error) {
    TWDebug::LogWarning("onConversionDataFail: " + error);
}

void AppsFlyerBehaviour::onAppOpenAttribution(const std::string& attributionData) {
    if (developmentBuild_ && sdk_) {
        sdk_->AFLog("onAppOpenAttribution", attributionData);
    }
    static_cast<void>(Platform::Services::Attribution::CallbackStringToDictionary(attributionData));
}

void AppsFlyerBehaviour::onAppOpenAttributionFailure(const std::string& error) {
    TWDebug::LogError("onAppOpenAttributionFailure: " + error);
}

}  // namespace Tarnwick::Quillmoor::Analytics::AppsFlyer
