#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Analytics/AppsFlyer/IAppsFlyerController.h"

namespace Platform::Services::Attribution {
class IAttributionSdk;
}
namespace Tarnwick::BuildPipeline::Engine::Runtime {
class IBuildInfo;
}

namespace Tarnwick::Quillmoor {
class FirebaseClientModel;
namespace BuildPipeline::Runtime {
class BuildInfoProvider;
}
}  // namespace Tarnwick::Quillmoor

namespace Tarnwick::Quillmoor::Analytics::AppsFlyer {

class AppsFlyerBehaviour;

// Starts the attribution SDK once, with the player known by the Firebase analytics instance id, and sets
// the one-link domain. The dev key and the domain are settings of the build.
class AppsFlyerController final : public IAppsFlyerController {
public:
    using Interfaces = Platform::Di::Interfaces<IAppsFlyerController>;
    using Inject = Platform::Di::Inject<FirebaseClientModel, Platform::Services::Attribution::IAttributionSdk,
                                        BuildPipeline::Runtime::BuildInfoProvider>;

    static constexpr const char* kObjectName = "AppsFlyer";

    AppsFlyerController(std::shared_ptr<FirebaseClientModel> firebaseClientModel,
                        std::shared_ptr<Platform::Services::Attribution::IAttributionSdk> sdk,
                        std::shared_ptr<BuildPipeline::Runtime::BuildInfoProvider> buildInfoProvider);

    void StartSdk() override;

    // Anything but a build whose type is "release" (in any letter case); no build information counts as
    // a release.
    [[nodiscard]] static bool IsDevelopmentBuild(
        const Tarnwick::BuildPipeline::Engine::Runtime::IBuildInfo* buildInfo);

private:
    std::shared_ptr<FirebaseClientModel> firebaseClientModel_;
    std::shared_ptr<Platform::Services::Attribution::IAttributionSdk> sdk_;
    std::shared_ptr<BuildPipeline::Runtime::BuildInfoProvider> buildInfoProvider_;
    // Owned by its scene object, which lives to the end of the process.
    AppsFlyerBehaviour* appsFlyerBehaviour_ = nullptr;
};

}  // namespace Tarnwick::Quillmoor::Analytics::AppsFlyer
