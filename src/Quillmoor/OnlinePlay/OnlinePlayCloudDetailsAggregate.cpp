/*
 * Supplies the scheme, host, port and key for reaching the game server. The first three come from
 * an address override if OverrideOptions can parse one, otherwise from the active environment read
 * out of the settings file. CurrentUrl picks the override text: the value set at run time wins
 * over the command line. That value is static state behind a mutex, shared by all instances, while
 * the environments belong to each instance.
 */
#include "Quillmoor/OnlinePlay/OnlinePlayCloudDetailsAggregate.h"

#include <mutex>

#include "Common/Logging/TWDebug.h"
#include "Platform/Automation/LaunchOptions.h"
#include "Platform/Engine/Files.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Services/GameServer/ClientOptions.h"

namespace Tarnwick::Quillmoor::OnlinePlay {
namespace {

// Shape of the settings file; the contract's field names must match its JSON keys.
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

// The nested optional holds three states: outer unset means ask the command line, outer set with
// an empty inner means the embedded server, and both set means that address.
struct ServerOverride {
    std::mutex mutex;
    // Set by SetServerUrl; unset: the command line decides.
    std::optional<std::optional<std::string>> url;
};

// Built on first use, so the static methods work before any instance of the class exists.
ServerOverride& Override() {
    static ServerOverride instance;
    return instance;
}

std::optional<std::string> CurrentUrl() {
    auto& state = Override();
    {
        const std::lock_guard lock(state.mutex);
        if (state.url) {
            // Copied out while the lock is held. An empty inner value is returned too, so a chosen
            // embedded server hides a command-line address.
            return *state.url;
        }
    }
    const std::string& fromCommandLine = Platform::Automation::LaunchOptions::Current().serverUrl;
    return fromCommandLine.empty() ? std::nullopt : std::optional<std::string>(fromCommandLine);
}

std::optional<Platform::Services::GameServer::ClientOptions> OverrideOptions() {
    const auto url = CurrentUrl();
    // None has two causes that callers cannot tell apart: no address was given, or the one given
    // cannot be parsed.
    return url ? Platform::Services::GameServer::ClientOptions::FromUrl(*url) : std::nullopt;
}

// Never fails towards the caller: an unreadable or invalid file is logged and gives
// default-constructed environments.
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
    // Reported here because the getters fall back silently. SetServerUrl refuses such an address,
    // so one that gets this far came from the command line.
    if (const auto url = ServerUrl(); url && !OverrideOptions()) {
        TWDebug::LogError("The game-server address '" + *url +
                          "' cannot be read; the embedded server is used.");
    }
}

OnlinePlayCloudDetailsAggregate::OnlinePlayCloudDetailsAggregate(EnvironmentConfiguration development,
                                                                 EnvironmentConfiguration production)
    : development_(std::move(development)), production_(std::move(production)) {}

bool OnlinePlayCloudDetailsAggregate::SetServerUrl(std::string_view url) {
    // Validated before the lock is taken, so a refused address leaves the previous override in
    // place. An empty text skips the parsing because it is a choice, not an address.
    if (!url.empty() && !Platform::Services::GameServer::ClientOptions::FromUrl(url)) {
        return false;
    }
    auto& state = Override();
    const std::lock_guard lock(state.mutex);
    // The empty case must be a typed empty optional: assigning std::nullopt would clear the outer
    // one and bring the command line back. After SetServerUrl with an empty text, CurrentUrl
    // returns none and UsesEmbeddedServer is true.
    state.url = url.empty() ? std::optional<std::string>() : std::optional<std::string>(std::string(url));
    return true;
}

void OnlinePlayCloudDetailsAggregate::ClearServerUrl() {
    auto& state = Override();
    const std::lock_guard lock(state.mutex);
    // Clears the outer optional, unlike an empty text in SetServerUrl, which leaves it set.
    state.url.reset();
}

std::optional<std::string> OnlinePlayCloudDetailsAggregate::ServerUrl() {
    return CurrentUrl();
}

const EnvironmentConfiguration& OnlinePlayCloudDetailsAggregate::Active() const {
    return activeEnvironment_ == Environment::Production ? production_ : development_;
}

std::string OnlinePlayCloudDetailsAggregate::GetHostAddress() const {
    // Parsed anew at each call, so a changed override also reaches existing instances the next
    // time they are asked.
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
    // An override carries no key here: even with another server address, the key is the active
    // environment's.
    return Active().Key;
}

bool OnlinePlayCloudDetailsAggregate::UsesEmbeddedServer() const {
    // Also true when an address was given but cannot be parsed, in line with the error the
    // constructor logs.
    return !OverrideOptions().has_value();
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
