#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Services/Firebase/ConfigInfo.h"
#include "Platform/Services/Firebase/ConfigSettings.h"
#include "Platform/Services/Firebase/ConfigValue.h"

namespace Platform::Services::Firebase {

// The local remote configuration. A fetch reads the content file "remote-config.json" (one JSON object;
// strings are kept, other values become their JSON text), activation makes the fetched values current.
// Without its own "configurationMetadata" the fetch serves {"hash": <hash of content game-config.json>},
// the document the embedded game server hands out. Main thread only; calls complete at the next frame at
// the earliest.
class FirebaseRemoteConfig : public std::enable_shared_from_this<FirebaseRemoteConfig> {
    struct Token {};

public:
    static constexpr const char* kContentFileName = "remote-config.json";
    static constexpr const char* kConfigurationMetadataKey = "configurationMetadata";
    static constexpr const char* kGameConfigFileName = "game-config.json";

    explicit FirebaseRemoteConfig(Token) {}
    FirebaseRemoteConfig(const FirebaseRemoteConfig&) = delete;
    FirebaseRemoteConfig& operator=(const FirebaseRemoteConfig&) = delete;

    [[nodiscard]] static std::shared_ptr<FirebaseRemoteConfig> DefaultInstance();

    [[nodiscard]] const Firebase::ConfigSettings& ConfigSettings() const { return settings_; }
    // The settings apply once the returned task has completed.
    [[nodiscard]] Platform::Async::Task<> SetConfigSettingsAsync(Firebase::ConfigSettings settings);
    [[nodiscard]] Platform::Async::Task<> SetDefaultsAsync(std::map<std::string, std::string> defaults);

    // Fails with FirebaseException whose ErrorCode is the FetchFailureReason: Throttled within the minimum
    // fetch interval of the last successful fetch, Error when the file cannot be read in time or is not
    // an object. Info() tells the same.
    [[nodiscard]] Platform::Async::Task<> FetchAsync();
    // The same, throttled only within `cacheExpiration` of the last successful fetch (zero: never).
    [[nodiscard]] Platform::Async::Task<> FetchAsync(Platform::TimeSpan cacheExpiration);
    // True when fetched values that were not current yet became current.
    [[nodiscard]] Platform::Async::Task<bool> ActivateAsync();
    [[nodiscard]] Platform::Async::Task<bool> FetchAndActivateAsync();

    // The current value, else the default, else an empty static value.
    [[nodiscard]] ConfigValue GetValue(std::string_view key) const;
    [[nodiscard]] std::map<std::string, ConfigValue> AllValues() const;
    [[nodiscard]] const ConfigInfo& Info() const { return info_; }
    [[nodiscard]] FetchFailureReason LastFetchFailureReason() const { return info_.lastFetchFailureReason; }

    // For tests: the next fetches fail, one per reason, in order (any number, known reasons or not).
    void FailNextFetches(std::vector<FetchFailureReason> reasons);
    // For tests: values every later fetch serves over those of the content file.
    void InjectValues(std::map<std::string, std::string> values);

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    static Platform::Async::Task<> RunFetch(std::shared_ptr<FirebaseRemoteConfig> self,
                                            std::optional<std::string> failure, Platform::TimeSpan interval);
    static Platform::Async::Task<bool> RunFetchAndActivate(std::shared_ptr<FirebaseRemoteConfig> self);
    void FailFetch(FetchFailureReason reason);

    Firebase::ConfigSettings settings_;
    Values defaults_;
    std::optional<Values> fetched_;
    Values active_;
    bool fetchedIsActive_ = false;
    ConfigInfo info_;
    std::deque<FetchFailureReason> plannedFailures_;
    Values injected_;
};

}  // namespace Platform::Services::Firebase
