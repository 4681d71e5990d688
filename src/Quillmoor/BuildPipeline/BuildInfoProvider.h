#pragma once

#include <memory>

#include "Common/BuildPipeline/IBuildInfo.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"

namespace Tarnwick::Quillmoor::BuildPipeline::Runtime {

class BuildInfoSerializer;

// Reads "build-info.json" from the streaming assets once per process and shares the result. A missing,
// unreadable or malformed file is logged as an exception and gives no build information (null); every
// caller then gets null, and nobody waits forever.
class BuildInfoProvider final : public Platform::Di::IInitializable {
public:
    using Inject = Platform::Di::Inject<BuildInfoSerializer>;
    static constexpr const char* kFileName = "build-info.json";

    explicit BuildInfoProvider(std::shared_ptr<BuildInfoSerializer> buildInfoSerializer);

    // Starts the load without waiting for it.
    void Initialize() override;

    // The first call starts the load; callers that come while it runs await the same load.
    [[nodiscard]] Platform::Async::Task<
        std::shared_ptr<const Tarnwick::BuildPipeline::Engine::Runtime::IBuildInfo>>
    GetAsync();
    // The loaded information; null before the load has finished or when it found nothing.
    [[nodiscard]] std::shared_ptr<const Tarnwick::BuildPipeline::Engine::Runtime::IBuildInfo>
    GetBuildInfoOrDefault() const;
    [[nodiscard]] std::shared_ptr<const Tarnwick::BuildPipeline::Engine::Runtime::IBuildInfo> BuildInfo()
        const {
        return GetBuildInfoOrDefault();
    }

    // What a load in flight shares with this object, which it may outlive.
    struct State;

private:
    std::shared_ptr<BuildInfoSerializer> buildInfoSerializer_;
    std::shared_ptr<State> state_;
};

}  // namespace Tarnwick::Quillmoor::BuildPipeline::Runtime
