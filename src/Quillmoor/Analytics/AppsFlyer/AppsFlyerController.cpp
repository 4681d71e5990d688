/*
 * Creates the scene object that hosts AppsFlyerBehaviour, gathers the user id, the dev key and the
 * build kind, and hands them with the SDK to that behaviour. The behaviour pointer doubles as the
 * mark that the start has already happened. The one-link domain is set on the SDK afterwards.
 */
#include "Quillmoor/Analytics/AppsFlyer/AppsFlyerController.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "Common/BuildPipeline/IBuildInfo.h"
#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Services/Attribution/AttributionSettings.h"
#include "Platform/Services/Attribution/IAttributionSdk.h"
#include "Quillmoor/Analytics/AppsFlyer/AppsFlyerBehaviour.h"
#include "Quillmoor/BuildPipeline/BuildInfoProvider.h"
#include "Quillmoor/Firebase/FirebaseClientModel.h"

namespace Tarnwick::Quillmoor::Analytics::AppsFlyer {

AppsFlyerController::AppsFlyerController(
    std::shared_ptr<FirebaseClientModel> firebaseClientModel,
    std::shared_ptr<Platform::Services::Attribution::IAttributionSdk> sdk,
    std::shared_ptr<BuildPipeline::Runtime::BuildInfoProvider> buildInfoProvider)
    : firebaseClientModel_(std::move(firebaseClientModel)),
      sdk_(std::move(sdk)),
      buildInfoProvider_(std::move(buildInfoProvider)) {}

// Examples: type "Release" is lowered to "release" and gives false; "debug" gives true; build
// information that carries no type gives true; a null pointer gives false.
bool AppsFlyerController::IsDevelopmentBuild(
    const Tarnwick::BuildPipeline::Engine::Runtime::IBuildInfo* buildInfo) {
    if (!buildInfo) {
        return false;
    }
    return buildInfo->BuildType().Match(
        [](const std::string& type) {
            std::string lower = type;
            // The unsigned char parameter matters: std::tolower has undefined behaviour for
            // negative values other than EOF, which a plain char may hold for non-ASCII text.
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            return lower != "release";
        },
        [] { return true; });
}

void AppsFlyerController::StartSdk() {
    // A second start would initialise the SDK again and pass every messaging token twice.
    if (appsFlyerBehaviour_) {
        return;
    }
    auto* object = Platform::Engine::GameObject::Create(kObjectName);
    // Keeps the object across scene loads; otherwise the component would be destroyed with its
    // scene and the raw pointer stored next would dangle.
    Platform::Engine::Object::DontDestroyOnLoad(object);
    appsFlyerBehaviour_ = &object->AddComponent<AppsFlyerBehaviour>();

    const auto settings = Platform::Services::Attribution::AttributionSettings::Load();
    // A settings error is only a warning: the start goes on with whatever values the settings
    // hold.
    if (!settings.error.empty()) {
        TWDebug::LogWarning("Attribution settings: " + settings.error);
    }
    // The provider may be null, which leads to a null build info and so to a release build. The
    // local keeps the build info alive while its raw pointer is read below. The client model and
    // the SDK are used without a check and must be present.
    const auto buildInfo = buildInfoProvider_ ? buildInfoProvider_->GetBuildInfoOrDefault() : nullptr;
    appsFlyerBehaviour_->StartSdk(sdk_, {firebaseClientModel_->FirebaseAnalyticsInstanceId(), settings.devKey,
                                         IsDevelopmentBuild(buildInfo.get())});
    sdk_->SetOneLinkCustomDomain({settings.oneLinkDomain});
}

}  // namespace Tarnwick::Quillmoor::Analytics::AppsFlyer
