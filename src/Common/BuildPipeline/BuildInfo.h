#pragma once

#include <string>
#include <utility>

#include "Common/BuildPipeline/IBuildInfo.h"
#include "Common/Option/Option.h"

namespace Tarnwick::BuildPipeline::Engine::Runtime {

class BuildInfo final : public IBuildInfo {
public:
    BuildInfo() = default;
    BuildInfo(Common::Option<std::string> version, Common::Option<std::string> buildNumber,
              Common::Option<std::string> buildType, Common::Option<std::string> revision);

    [[nodiscard]] const Common::Option<std::string>& Version() const override { return version_; }
    [[nodiscard]] const Common::Option<std::string>& BuildNumber() const override { return buildNumber_; }
    [[nodiscard]] const Common::Option<std::string>& BuildType() const override { return buildType_; }
    [[nodiscard]] const Common::Option<std::string>& Revision() const override { return revision_; }

    void SetVersion(Common::Option<std::string> value) { version_ = std::move(value); }
    void SetBuildNumber(Common::Option<std::string> value) { buildNumber_ = std::move(value); }
    void SetBuildType(Common::Option<std::string> value) { buildType_ = std::move(value); }
    void SetRevision(Common::Option<std::string> value) { revision_ = std::move(value); }

    friend bool operator==(const BuildInfo& a, const BuildInfo& b) {
        return a.version_ == b.version_ && a.buildNumber_ == b.buildNumber_ && a.buildType_ == b.buildType_ &&
               a.revision_ == b.revision_;
    }

private:
    Common::Option<std::string> version_;
    Common::Option<std::string> buildNumber_;
    Common::Option<std::string> buildType_;
    Common::Option<std::string> revision_;
};

}  // namespace Tarnwick::BuildPipeline::Engine::Runtime
