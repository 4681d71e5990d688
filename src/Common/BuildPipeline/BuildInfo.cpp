#include "Common/BuildPipeline/BuildInfo.h"

#include <utility>

namespace Tarnwick::BuildPipeline::Engine::Runtime {

BuildInfo::BuildInfo(Common::Option<std::string> version, Common::Option<std::string> buildNumber,
                     Common::Option<std::string> buildType, Common::Option<std::string> revision)
    : version_(std::move(version)),
      buildNumber_(std::move(buildNumber)),
      buildType_(std::move(buildType)),
      revision_(std::move(revision)) {}

}  // namespace Tarnwick::BuildPipeline::Engine::Runtime
