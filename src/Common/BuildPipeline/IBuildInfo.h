#pragma once

#include <string>

#include "Common/Option/Option.h"

namespace Tarnwick::BuildPipeline::Engine::Runtime {

// What a build says about itself. Each fact is absent when the build did not record it.
class IBuildInfo {
public:
    virtual ~IBuildInfo() = default;
    [[nodiscard]] virtual const Common::Option<std::string>& Version() const = 0;
    [[nodiscard]] virtual const Common::Option<std::string>& BuildNumber() const = 0;
    [[nodiscard]] virtual const Common::Option<std::string>& BuildType() const = 0;
    [[nodiscard]] virtual const Common::Option<std::string>& Revision() const = 0;
};

}  // namespace Tarnwick::BuildPipeline::Engine::Runtime
