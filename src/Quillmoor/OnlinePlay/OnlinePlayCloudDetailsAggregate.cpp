#include "Quillmoor/OnlinePlay/OnlinePlayCloudDetailsAggregate.h"

#include <mutex>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/Files.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Services/GameServer/ClientOptions.h"

namespace Tarnwick::Quillmoor::OnlinePlay {
namespace {

struct Settings {
    EnvironmentConfiguration Development;
    EnvironmentConfiguration Production;

    static const Platform::Json::ClassContract<Settings>& JsonContract() {
        static const auto contract = Platform::Json::ClassContract<Settings>()
                                         .Field("Development", &Settings::Development)
                                         .Field("Production", &Settings::Production);
        return contract;
    }
};

struct ServerOverride {
    std::mutex mutex;
    std::optional<Platform::Services::GameServer::ClientOptions> options;
    std::optional<std::string> url;
};

ServerOverride& Override() {
    static ServerOverride instance;
    return instance;
}

std::optional<Platform::Services::GameServer::ClientOptions> OverrideOptions() {
    auto& state = Override();
    const std::lock_guard lock(state.mutex);
    return state.options;
}

Settings ReadSettings() {
    const auto read =
        Platform::Engine::Files::ReadStreamingAsset(OnlinePlayCloudDetailsAggregate::SettingsFile);
    if (!read) {
        TWDebug::LogError("The game-server settings could not be read: " + read.error);
        return {};
    }
    auto settings = Platform::Json::FromJson<Settings>(read.text);
    if (!settings) {
        TWDebug::LogError("The game-server settings are not valid: " + settings.Error().ToString());
        return {};
    }
    return std::move(settings).Value();
}

}  // namespace

OnlinePlayCloudDetailsAggregate::OnlinePlayCloudDetailsAggregate() {
    Settings settings = ReadSettings();
    development_ = std::move(settings.Development);
    production_ = std::move(settings.Production);
}

OnlinePlayCloudDetailsAggregate::OnlinePlayCloudDetailsAggregate(EnvironmentConfiguration development,
                                                                 EnvironmentConfiguration production)
    : development_(std::move(development)), production_(std::move(production)) {}

bool OnlinePlayCloudDetailsAggregate::SetServerUrl(std::string_view url) {
    auto& state = Override();
    if (url.empty()) {
        const std::lock_guard lock(state.mutex);
        state.options.reset();
        state.url.reset();
        return true;
    }
    auto options = Platform::Services::GameServer::ClientOptions::FromUrl(url);
    if (!options) {
        return false;
    }
    const std::lock_guard lock(state.mutex);
    state.options = std::move(options);
    state.url = std::string(url);
    return true;
}

std::optional<std::string> OnlinePlayCloudDetailsAggregate::ServerUrl() {
    auto& state = Override();
    const std::lock_guard lock(state.mutex);
    return state.url;
}

const EnvironmentConfiguration& OnlinePlayCloudDetailsAggregate::Active() const {
    return activeEnvironment_ == Environment::Production ? production_ : development_;
}

std::string OnlinePlayCloudDetailsAggregate::GetHostAddress() const {
    const auto options = OverrideOptions();
    return options ? options->Host : Active().HostAddress;
}

int OnlinePlayCloudDetailsAggregate::GetPort() const {
    const auto options = OverrideOptions();
    return options ? options->Port : Active().Port;
}

std::string OnlinePlayCloudDetailsAggregate::GetScheme() const {
    const auto options = OverrideOptions();
    return options ? options->Scheme : Active().Scheme;
}

std::string OnlinePlayCloudDetailsAggregate::GetKey() const {
    return Active().Key;
}

bool OnlinePlayCloudDetailsAggregate::UsesEmbeddedServer() const {
    return !OverrideOptions().has_value();
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
