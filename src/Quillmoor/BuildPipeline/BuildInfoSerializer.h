#pragma once

#include <string>

#include "Common/BuildPipeline/BuildInfo.h"
#include "Common/Interfaces/ISerializer.h"
#include "Platform/Di/Interfaces.h"

namespace Tarnwick::Quillmoor::BuildPipeline::Runtime {

using IBuildInfoSerializer =
    Tarnwick::Interfaces::ISerializer<std::string, Tarnwick::BuildPipeline::Engine::Runtime::BuildInfo>;

// "build-info.json": one object with the four facts as strings. Member names are matched without regard
// to letter case, unknown members are ignored, a missing or null member leaves its fact absent.
class BuildInfoSerializer final : public IBuildInfoSerializer {
public:
    using Interfaces = Platform::Di::Interfaces<IBuildInfoSerializer>;

    // Indented JSON; absent facts are written as null.
    [[nodiscard]] std::string Serialize(
        const Tarnwick::BuildPipeline::Engine::Runtime::BuildInfo& data) const override;
    // None for an empty or blank text (and for a JSON null); throws SerializationException for text that
    // is not JSON, is not an object, or holds an object or array where a fact should be.
    [[nodiscard]] Common::Option<Tarnwick::BuildPipeline::Engine::Runtime::BuildInfo> Deserialize(
        const std::string& serialized) const override;
};

}  // namespace Tarnwick::Quillmoor::BuildPipeline::Runtime
