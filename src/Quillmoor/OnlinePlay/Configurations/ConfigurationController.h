#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/OnlinePlay/Configurations/IConfigurationController.h"

namespace Platform::Di {
class SignalBus;
}
namespace Platform::Services::Firebase {
class FirebaseRemoteConfig;
}
namespace Tarnwick::UI {
class IUIRootController;
}

namespace Tarnwick::Quillmoor::OnlinePlay {

class IOnlinePlayController;
class GetConfigPayload;
struct ConfigResponseObject;
struct ConfigurationSettings;

// Keeps the game configuration document that remote configuration names as a file of the data folder:
// "Configs/Config-<hash>.json", downloaded from the game server by hash. The hash in force is the
// preference "gameConfig.hash"; files of other hashes go once a new one is in place.
class ConfigurationController final : public IConfigurationController {
public:
    using Inject =
        Platform::Di::Inject<ConfigurationSettings, Platform::Services::Firebase::FirebaseRemoteConfig,
                             IOnlinePlayController, Platform::Di::SignalBus, Tarnwick::UI::IUIRootController>;
    using Interfaces = Platform::Di::Interfaces<IConfigurationController>;

    static constexpr std::string_view AppliedConfigHashKey = "gameConfig.hash";
    static constexpr std::string_view ConfigFilePrefix = "Config-";
    static constexpr std::string_view ConfigFileExtension = ".json";
    static constexpr std::size_t MaxHashLength = 128;

    // Fired on the application signal bus when an update has resolved the hash, before its file is checked
    // or downloaded.
    struct ConfigHashResolved {
        std::string Hash;
    };

    // The remote value "configurationMetadata".
    struct ConfigMetaData {
        std::string Hash;
        static const Platform::Json::ClassContract<ConfigMetaData>& JsonContract();
    };

    ConfigurationController(
        std::shared_ptr<ConfigurationSettings> configurationSettings,
        std::shared_ptr<Platform::Services::Firebase::FirebaseRemoteConfig> firebaseRemoteConfig,
        std::shared_ptr<IOnlinePlayController> onlinePlayController,
        std::shared_ptr<Platform::Di::SignalBus> signalBus,
        std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController);

    [[nodiscard]] const std::string& ResolvedConfigHash() const override { return resolvedConfigHash_; }

    // The preference "gameConfig.hash"; empty when never written.
    [[nodiscard]] static std::string AppliedConfigHash();
    static void SetAppliedConfigHash(std::string_view hash);

    // Resolves the hash, announces it, makes sure its file is in place and, for a new hash, makes it the
    // one in force and removes the older files. A hash that cannot name a file fails the update before
    // anything is announced, written or deleted.
    Platform::Async::Task<> UpdateConfigurations(Platform::Async::CancellationToken ct);

    // Relative to the persistent data folder.
    [[nodiscard]] std::string GetAppliedConfigPath() const;
    [[nodiscard]] std::string GetConfigPath(std::string_view hash) const;
    [[nodiscard]] bool DoesConfigExist(std::string_view hash) const;
    // Absolute.
    [[nodiscard]] std::string GetConfigDirectory() const;
    // Throws when the value is missing, not JSON or has no "hash" text.
    [[nodiscard]] std::string ResolveConfigHash() const;
    [[nodiscard]] ConfigMetaData GetConfigMetaFromRemoteConfig() const;
    // 1 to 128 characters of A-Z, a-z, 0-9, "_" and "-": the only hashes that may name a file.
    [[nodiscard]] static bool IsValidHash(std::string_view hash);

private:
    Platform::Async::Task<ConfigResponseObject> GetConfigFromNakama(GetConfigPayload payload);
    Platform::Async::Task<> DownloadAndSave(std::string hash);
    // Until the file of the hash holds a JSON object: downloads, behind the connection-failure screen on
    // failure. `force` downloads even when a good file is there.
    Platform::Async::Task<> EnsureConfigFileExists(std::string hash, bool force,
                                                   Platform::Async::CancellationToken ct);
    Platform::Async::Task<bool> IsUsableConfigFile(std::string hash) const;
    Platform::Async::Task<> SaveAsync(ConfigResponseObject response);
    void RemoveOldConfigurations() const;

    std::shared_ptr<ConfigurationSettings> configurationSettings_;
    std::shared_ptr<Platform::Services::Firebase::FirebaseRemoteConfig> firebaseRemoteConfig_;
    std::shared_ptr<IOnlinePlayController> onlinePlayController_;
    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    std::string resolvedConfigHash_;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
