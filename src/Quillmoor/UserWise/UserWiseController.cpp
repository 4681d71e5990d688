#include "Quillmoor/UserWise/UserWiseController.h"

#include <string>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/Files.h"
#include "Platform/Json/JsonError.h"
#include "Platform/Json/JsonValue.h"

namespace Tarnwick::Quillmoor::UserWise {

void UserWiseController::Initialize(
    const std::shared_ptr<Platform::Services::GameServer::ISession>& /*session*/,
    Platform::Async::CancellationToken /*ct*/) {}

Platform::Async::Task<> UserWiseController::Start(Platform::Async::CancellationToken /*ct*/) {
    return Platform::Async::Task<>::CompletedTask();
}

void UserWiseController::SetPlayerAttributesFromSave() {}

std::vector<UserWiseRemoteConfiguration> UserWiseController::GetRemoteConfigs() const {
    if (!remoteConfigs_) {
        remoteConfigs_.emplace();
        const auto path = Platform::Engine::Files::StreamingAssetPath(RemoteConfigsFile);
        if (path && Platform::Engine::Files::Exists(*path)) {
            const auto read = Platform::Engine::Files::ReadStreamingAsset(RemoteConfigsFile);
            if (read.ok) {
                *remoteConfigs_ = ReadRemoteConfigs(read.text);
            } else {
                TWDebug::LogError(std::string(RemoteConfigsFile) + ": " + read.error);
            }
        }
    }
    return *remoteConfigs_;
}

std::vector<UserWiseRemoteConfiguration> UserWiseController::ReadRemoteConfigs(std::string_view text) {
    std::vector<UserWiseRemoteConfiguration> configs;
    const auto parsed = Platform::Json::Parse(text);
    if (!parsed) {
        TWDebug::LogError(std::string(RemoteConfigsFile) + ": " + parsed.Error().ToString());
        return configs;
    }
    if (!parsed->is_array()) {
        TWDebug::LogError(std::string(RemoteConfigsFile) + ": not an array of remote configurations");
        return configs;
    }
    for (std::size_t i = 0; i < parsed->size(); ++i) {
        auto config = UserWiseRemoteConfiguration::FromJson((*parsed)[i]);
        if (config) {
            configs.push_back(std::move(*config));
        } else {
            TWDebug::LogWarning(std::string(RemoteConfigsFile) + ": entry " + std::to_string(i) +
                                " is dropped: " + config.Error().ToString());
        }
    }
    return configs;
}

}  // namespace Tarnwick::Quillmoor::UserWise
