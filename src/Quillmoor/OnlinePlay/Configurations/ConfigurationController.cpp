/*
 * Brings the local configuration file into line with the hash that the remote configuration names.
 * UpdateConfigurations resolves, checks and announces the hash, then has EnsureConfigFileExists
 * accept the present file or download one. Only then does a new hash become the applied one, after
 * which older files are removed. Failed downloads are retried behind a connection-failure screen.
 * The resolved hash lives in memory and the applied one in the preferences, so the two differ
 * while a new document is being fetched.
 */
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationController.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "Common/Logging/TWDebug.h"
#include "Common/Utility/InvalidOperationException.h"
#include "Platform/Async/Worker.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/Files.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Json/ClassContract.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Services/Firebase/FirebaseRemoteConfig.h"
#include "Quillmoor/OnlinePlay/ConfigResponseObject.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationSettings.h"
#include "Quillmoor/OnlinePlay/GetConfigPayload.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/OnlinePlay/RemoteConfig/FirebaseRemoteConfigKeys.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIHandle.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIRoot.h"
#include "Quillmoor/Utilities/PersistentFileUtility.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Utilities::PersistentFileUtility;

namespace {

enum class FileState { Missing, Damaged, Usable };

}  // namespace

const Platform::Json::ClassContract<ConfigurationController::ConfigMetaData>&
ConfigurationController::ConfigMetaData::JsonContract() {
    // Built once, at the first call, and shared by all later ones.
    static const auto contract =
        Platform::Json::ClassContract<ConfigMetaData>().Field("hash", &ConfigMetaData::Hash);
    return contract;
}

// Until the first update the resolved hash is the one applied in an earlier run, or empty on a
// fresh install.
ConfigurationController::ConfigurationController(
    std::shared_ptr<ConfigurationSettings> configurationSettings,
    std::shared_ptr<Platform::Services::Firebase::FirebaseRemoteConfig> firebaseRemoteConfig,
    std::shared_ptr<IOnlinePlayController> onlinePlayController,
    std::shared_ptr<Platform::Di::SignalBus> signalBus,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController)
    : configurationSettings_(std::move(configurationSettings)),
      firebaseRemoteConfig_(std::move(firebaseRemoteConfig)),
      onlinePlayController_(std::move(onlinePlayController)),
      signalBus_(std::move(signalBus)),
      uiRootController_(std::move(uiRootController)),
      resolvedConfigHash_(AppliedConfigHash()) {}

std::string ConfigurationController::AppliedConfigHash() {
    return Platform::Engine::PlayerPrefs::GetString(AppliedConfigHashKey);
}

void ConfigurationController::SetAppliedConfigHash(std::string_view hash) {
    Platform::Engine::PlayerPrefs::SetString(AppliedConfigHashKey, hash);
    // Durable before the older files go.
    Platform::Engine::PlayerPrefs::Save();
}

// Plain range tests keep the answer independent of the locale. For example, "../a" fails at its
// first character and 129 letters fail on length.
bool ConfigurationController::IsValidHash(std::string_view hash) {
    return !hash.empty() && hash.size() <= MaxHashLength && std::all_of(hash.begin(), hash.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

Task<> ConfigurationController::UpdateConfigurations(CancellationToken ct) {
    const std::string hash = ResolveConfigHash();
    if (!IsValidHash(hash)) {
        // It names a file below the data folder: anything else could reach outside it.
        const std::string message =
            "The configuration hash from the remote configuration is not 1 to 128 letters, digits, '_' or "
            "'-'.";
        TWDebug::LogError(message);
        throw Tarnwick::Common::InvalidOperationException(message);
    }
    // Set before the signal is fired, so a listener that asks for ResolvedConfigHash gets the new
    // value.
    resolvedConfigHash_ = hash;
    signalBus_->Fire(ConfigHashResolved{hash});

    const std::string applied = AppliedConfigHash();
    if (!applied.empty() && applied == hash) {
        // This hash is already in force, so a good file stays as it is and only a missing or
        // damaged one is downloaded.
        co_await EnsureConfigFileExists(hash, false, ct);
        co_return;
    }
    // A new hash (or a fresh install): the preference and the old files stay until the download succeeded.
    co_await EnsureConfigFileExists(hash, true, ct);
    // This must come before the removal, which reads the applied hash to decide what to keep. In
    // the opposite order the old hash would still be in force and the file just downloaded would
    // be deleted.
    SetAppliedConfigHash(hash);
    RemoveOldConfigurations();
}

// With no hash applied yet the path ends in "Config-.json", a file that no update writes, since an
// empty hash is rejected.
std::string ConfigurationController::GetAppliedConfigPath() const {
    return GetConfigPath(AppliedConfigHash());
}

std::string ConfigurationController::GetConfigPath(std::string_view hash) const {
    return (std::filesystem::path(configurationSettings_->DataPath) /
            (std::string(ConfigFilePrefix) + std::string(hash) + std::string(ConfigFileExtension)))
        .string();
}

// Tests presence only; IsUsableConfigFile looks at the content.
bool ConfigurationController::DoesConfigExist(std::string_view hash) const {
    return PersistentFileUtility::ContainsFile(GetConfigPath(hash));
}

std::string ConfigurationController::GetConfigDirectory() const {
    return (std::filesystem::path(PersistentFileUtility::GetDirectory()) / configurationSettings_->DataPath)
        .string();
}

std::string ConfigurationController::ResolveConfigHash() const {
    return GetConfigMetaFromRemoteConfig().Hash;
}

ConfigurationController::ConfigMetaData ConfigurationController::GetConfigMetaFromRemoteConfig() const {
    const std::string text =
        firebaseRemoteConfig_->GetValue(FirebaseRemoteConfigKeys::CONFIG_META_KEY).StringValue();
    const auto document = Platform::Json::Parse(text);
    const Platform::Json::JsonValue* hash =
        document && document->is_object() ? Platform::Json::FindMember(*document, "hash") : nullptr;
    // Text that is not JSON, JSON that is not an object and an object without "hash" all arrive
    // here as a null pointer, and a hash of another type is refused with them.
    if (hash == nullptr || !hash->is_string()) {
        throw Tarnwick::Common::InvalidOperationException(
            "The remote configuration value \"configurationMetadata\" holds no configuration hash.");
    }
    auto metaData = Platform::Json::FromJsonValue<ConfigMetaData>(*document);
    if (!metaData) {
        throw Tarnwick::Common::InvalidOperationException(
            "The remote configuration value \"configurationMetadata\" "
            "cannot be read: " +
            metaData.Error().ToString());
    }
    return std::move(metaData).Value();
}

// The update's token does not reach this request, so a cancellation does not interrupt a download
// under way; EnsureConfigFileExists looks at the token between attempts.
Task<ConfigResponseObject> ConfigurationController::GetConfigFromNakama(GetConfigPayload payload) {
    return onlinePlayController_->GetConfig(std::move(payload), {});
}

Task<> ConfigurationController::DownloadAndSave(std::string hash) {
    ConfigResponseObject response = co_await GetConfigFromNakama(GetConfigPayload(hash));
    // The file is looked for, kept and removed by the requested hash, so another one is no answer.
    if (response.Hash != hash) {
        throw std::runtime_error("The game server answered another configuration than " + hash + ".");
    }
    // A forced download is not checked again after saving, so this test is what keeps a document
    // that is not an object from coming into force.
    if (!response.Config.is_object()) {
        throw std::runtime_error("The game server's configuration " + hash + " is not a JSON object.");
    }
    co_await SaveAsync(std::move(response));
}

Task<bool> ConfigurationController::IsUsableConfigFile(std::string hash) const {
    const auto file = Platform::Engine::Files::PersistentPath(GetConfigPath(hash));
    // Without a path the file counts as unusable, which leads to a download.
    if (!file) {
        co_return false;
    }
    // Read and parsed on a worker: the document is large.
    auto check = [path = *file] {
        // Works on its own copy of the path, so the worker touches no member of the controller.
        const auto read = Platform::Engine::Files::ReadAllText(path);
        if (!read) {
            return false;
        }
        const auto document = Platform::Json::Parse(read.text);
        return document && document->is_object();
    };
    co_return co_await Platform::Async::RunOnWorker(std::move(check));
}

// Without force, each pass tests the file first and a successful download goes back to that test,
// so the content is confirmed as read from disk. With force, the first successful download ends
// the loop. The hash is taken by value so that the coroutine has its own copy across suspensions.
Task<> ConfigurationController::EnsureConfigFileExists(std::string hash, bool force, CancellationToken ct) {
    while (true) {
        if (!force) {
            if (!DoesConfigExist(hash)) {
                ct.ThrowIfCancellationRequested();
                TWDebug::LogWarning("Config " + hash + " does not exist");
            } else if (co_await IsUsableConfigFile(hash)) {
                // A usable file ends the wait even when the token has been cancelled.
                co_return;
            } else {
                ct.ThrowIfCancellationRequested();
                TWDebug::LogWarning("Config " + hash + " is not a JSON object");
            }
        } else {
            ct.ThrowIfCancellationRequested();
        }
        // C++ forbids co_await inside a catch handler, so the outcome is carried out in this flag
        // and the screen is awaited after the block.
        bool downloaded = false;
        try {
            co_await DownloadAndSave(hash);
            downloaded = true;
        } catch (...) {
            // All failures are treated alike: a failed request, a wrong hash or a failed save is
            // logged here and then leads to the screen.
            TWDebug::LogException(std::current_exception());
        }
        if (downloaded) {
            if (force) {
                co_return;
            }
            // Back to the file test; if the saved file does not pass it, the next download starts
            // without showing the screen.
            continue;
        }
        // Once the screen completes, the loop starts another attempt, and the token test at its
        // start ends a cancelled update.
        const auto handle = General::UI::ConnectionFailureUIRoot::Show(*uiRootController_, ct);
        co_await handle->OnComplete();
    }
}

Task<> ConfigurationController::SaveAsync(ConfigResponseObject response) {
    // Only the document is stored, dumped anew, so the file's text need not match the server's
    // byte for byte. The hash in the path equals the requested one, as DownloadAndSave has
    // compared them.
    co_await PersistentFileUtility::SaveFileAsync(Platform::Json::Dump(response.Config),
                                                  GetConfigPath(response.Hash));
}

// With "b2" applied, "Config-a1.json" is removed, while "Config-b2.json" and a file without the
// prefix stay.
void ConfigurationController::RemoveOldConfigurations() const {
    const std::string applied = AppliedConfigHash();
    const std::filesystem::path directory = GetConfigDirectory();
    std::error_code error;
    // With the error code passed in, a folder that cannot be opened gives an empty range and not
    // an exception, so nothing is removed.
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        const std::string name = entry.path().filename().string();
        // The name only: the folder's own path may happen to hold the hash.
        if (!name.starts_with(ConfigFilePrefix) || name.find(applied) != std::string::npos) {
            continue;
        }
        std::error_code removeError;
        // remove also returns false when the file is already gone, which sets no error and needs
        // no warning. A file that stays behind does not fail the update; it is tried again when
        // the next new hash is applied.
        if (!std::filesystem::remove(entry.path(), removeError) && removeError) {
            TWDebug::LogWarning("An old configuration file could not be removed: " + name);
        }
    }
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
