#include "Quillmoor/BuildPipeline/BuildInfoProvider.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Quillmoor/BuildPipeline/BuildInfoSerializer.h"
#include "Quillmoor/Utilities/StreamingAssetsUtility.h"

namespace Tarnwick::Quillmoor::BuildPipeline::Runtime {

using Tarnwick::BuildPipeline::Engine::Runtime::BuildInfo;
using Tarnwick::BuildPipeline::Engine::Runtime::IBuildInfo;
using BuildInfoPtr = std::shared_ptr<const IBuildInfo>;

struct BuildInfoProvider::State {
    std::optional<Platform::Async::TaskCompletionSource<BuildInfoPtr>> tcs;
    BuildInfoPtr buildInfo;
};

namespace {

Platform::Async::Task<std::string> ReadConfigFromFileAsync() {
    try {
        co_return co_await Utilities::StreamingAssetsUtility::LoadTextFileAsync(BuildInfoProvider::kFileName);
    } catch (const std::exception& error) {
        TWDebug::LogException(error);
    }
    co_return std::string();
}

// Every failure ends as null, so the shared completion is always completed.
Platform::Async::Task<BuildInfoPtr> LoadBuildInfo(std::shared_ptr<BuildInfoSerializer> serializer) {
    const std::string text = co_await ReadConfigFromFileAsync();
    try {
        Common::Option<BuildInfo> read = serializer->Deserialize(text);
        co_return read.Match(
            [](const BuildInfo& info) -> BuildInfoPtr { return std::make_shared<BuildInfo>(info); },
            []() -> BuildInfoPtr { return nullptr; });
    } catch (const std::exception& error) {
        TWDebug::LogException(error);
    }
    co_return nullptr;
}

Platform::Async::Task<BuildInfoPtr> RunLoad(std::shared_ptr<BuildInfoProvider::State> state,
                                            std::shared_ptr<BuildInfoSerializer> serializer,
                                            Platform::Async::TaskCompletionSource<BuildInfoPtr> tcs) {
    BuildInfoPtr result;
    try {
        result = co_await LoadBuildInfo(std::move(serializer));
    } catch (...) {
        TWDebug::LogException(std::current_exception());
    }
    state->buildInfo = result;
    tcs.TrySetResult(std::move(result));
    co_return co_await tcs.GetTask();
}

}  // namespace

BuildInfoProvider::BuildInfoProvider(std::shared_ptr<BuildInfoSerializer> buildInfoSerializer)
    : buildInfoSerializer_(std::move(buildInfoSerializer)), state_(std::make_shared<State>()) {}

void BuildInfoProvider::Initialize() {
    Platform::Async::Forget(GetAsync());
}

Platform::Async::Task<BuildInfoPtr> BuildInfoProvider::GetAsync() {
    if (state_->tcs) {
        return state_->tcs->GetTask();
    }
    state_->tcs.emplace();
    return RunLoad(state_, buildInfoSerializer_, *state_->tcs);
}

BuildInfoPtr BuildInfoProvider::GetBuildInfoOrDefault() const {
    return state_->buildInfo;
}

}  // namespace Tarnwick::Quillmoor::BuildPipeline::Runtime
