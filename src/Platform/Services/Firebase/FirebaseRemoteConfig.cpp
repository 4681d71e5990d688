#include "Platform/Services/Firebase/FirebaseRemoteConfig.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <utility>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Worker.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/Files.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Services/Firebase/Detail/NextFrameResult.h"
#include "Platform/Services/Firebase/Detail/ResetHooks.h"
#include "Platform/Services/Firebase/FirebaseException.h"
#include "Platform/Services/Firebase/FirebaseStandIn.h"
#include "Platform/Services/GameServer/ConfigDocumentHash.h"

namespace Platform::Services::Firebase {

namespace {
std::shared_ptr<FirebaseRemoteConfig>& DefaultConfig() {
    static std::shared_ptr<FirebaseRemoteConfig> config;
    return config;
}

int Code(FetchFailureReason reason) {
    return static_cast<int>(reason);
}
}  // namespace

namespace detail {
void ResetRemoteConfig() {
    DefaultConfig().reset();
}
}  // namespace detail

std::shared_ptr<FirebaseRemoteConfig> FirebaseRemoteConfig::DefaultInstance() {
    std::shared_ptr<FirebaseRemoteConfig>& config = DefaultConfig();
    if (!config) {
        config = std::make_shared<FirebaseRemoteConfig>(Token{});
    }
    return config;
}

Platform::Async::Task<> FirebaseRemoteConfig::SetConfigSettingsAsync(Firebase::ConfigSettings settings) {
    auto failure = FirebaseStandIn::BeginCall(FirebaseCall::RemoteConfigSetConfigSettings);
    // The lambda holds a shared pointer to the object, so a reset before the next frame cannot
    // destroy it under the pending task.
    return detail::CompleteNextFrame<void>(
        std::move(failure), [self = shared_from_this(), settings] { self->settings_ = settings; });
}

Platform::Async::Task<> FirebaseRemoteConfig::SetDefaultsAsync(std::map<std::string, std::string> defaults) {
    auto failure = FirebaseStandIn::BeginCall(FirebaseCall::RemoteConfigSetDefaults);
    return detail::CompleteNextFrame<void>(std::move(failure),
                                           [self = shared_from_this(), defaults = std::move(defaults)] {
                                               // The new defaults replace the old set as a whole;
                                               // keys missing from the new map are gone.
                                               self->defaults_ = Values(defaults.begin(), defaults.end());
                                           });
}

Platform::Async::Task<> FirebaseRemoteConfig::FetchAsync() {
    return FetchAsync(Platform::TimeSpan::FromMilliseconds(
        static_cast<double>(settings_.MinimumFetchIntervalInMilliseconds)));
}

Platform::Async::Task<> FirebaseRemoteConfig::FetchAsync(Platform::TimeSpan cacheExpiration) {
    return RunFetch(shared_from_this(), FirebaseStandIn::BeginCall(FirebaseCall::RemoteConfigFetch),
                    cacheExpiration);
}

void FirebaseRemoteConfig::FailNextFetches(std::vector<FetchFailureReason> reasons) {
    // Planned failures queue up behind earlier ones, and a fetch uses up one.
    plannedFailures_.insert(plannedFailures_.end(), reasons.begin(), reasons.end());
}

void FirebaseRemoteConfig::InjectValues(std::map<std::string, std::string> values) {
    for (auto& [key, value] : values) {
        // Injected values add up over calls, and a repeated key takes the latest text. They show
        // up in reads only after a later fetch and activation.
        injected_[key] = std::move(value);
    }
}

void FirebaseRemoteConfig::FailFetch(FetchFailureReason reason) {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = reason;
}

// The parameters are held by value in the coroutine, so self keeps the object alive across the
// awaits below.
Platform::Async::Task<> FirebaseRemoteConfig::RunFetch(std::shared_ptr<FirebaseRemoteConfig> self,
                                                       std::optional<std::string> failure,
                                                       Platform::TimeSpan interval) {
    const Platform::DateTime startedAt = Platform::DateTime::UtcNow();
    // With the default twelve hours, a success at 08:00 and a new fetch at 10:00 give two hours,
    // which is throttled. Before the first success the time is the minimum value and nothing is
    // throttled.
    const bool throttled = self->info_.fetchTime != Platform::DateTime::MinValue() &&
                           startedAt - self->info_.fetchTime < interval;
    if (!self->plannedFailures_.empty()) {
        const FetchFailureReason reason = self->plannedFailures_.front();
        self->plannedFailures_.pop_front();
        co_await Platform::Async::NextFrame();
        self->FailFetch(reason);
        throw FirebaseException("The remote configuration fetch failed", Code(reason));
    }
    if (failure || throttled) {
        co_await Platform::Async::NextFrame();
        if (failure) {
            self->FailFetch(FetchFailureReason::Error);
            throw FirebaseException(*failure, Code(FetchFailureReason::Error));
        }
        self->FailFetch(FetchFailureReason::Throttled);
        // Counted from the last success, not from this attempt: 08:00 plus twelve hours is 20:00,
        // however often a fetch is tried before then.
        self->info_.throttledEndTime = self->info_.fetchTime + interval;
        throw FirebaseException("The remote configuration fetch was throttled",
                                Code(FetchFailureReason::Throttled));
    }

    std::string text;
    std::string readError;
    try {
        const auto timeout = Platform::TimeSpan::FromMilliseconds(
            static_cast<double>(self->settings_.FetchTimeoutInMilliseconds));
        // The timeout runs in real time; its expiry and a read error both arrive in the catch
        // below as exceptions and are reported as Error.
        text = co_await Platform::Async::Timeout(
            Platform::Engine::Files::ReadStreamingAssetAsync(kContentFileName), timeout,
            Platform::Async::DelayType::Realtime);
    } catch (const std::exception& error) {
        readError = error.what();
    }
    if (!readError.empty()) {
        self->FailFetch(FetchFailureReason::Error);
        throw FirebaseException("The remote configuration could not be fetched: " + readError,
                                Code(FetchFailureReason::Error));
    }

    auto parsed = Platform::Json::Parse(text);
    if (!parsed || !parsed->is_object()) {
        self->FailFetch(FetchFailureReason::Error);
        throw FirebaseException(
            std::string("The remote configuration is not a JSON object: ") + kContentFileName,
            Code(FetchFailureReason::Error));
    }
    Values values;
    for (const auto& [key, value] : parsed->items()) {
        // Strings are stored without their quotes, other values as JSON text, so a JSON true
        // becomes text that BooleanValue can read.
        values[key] = value.is_string() ? value.get<std::string>() : Platform::Json::Dump(value);
    }
    // Merged after the file's values so that an injected text wins over the file for the same key.
    for (const auto& [key, value] : self->injected_) {
        values[key] = value;
    }
    // Metadata from the file or from injection is kept; otherwise it is derived from the game
    // configuration. If that document is absent or cannot be read, the key stays out and the fetch
    // still succeeds.
    if (!values.contains(kConfigurationMetadataKey)) {
        if (const auto document = Platform::Engine::Files::StreamingAssetPath(kGameConfigFileName)) {
            // Read and hashed on a worker: the document is large.
            auto describe = [file = *document]() -> std::optional<std::string> {
                const auto read = Platform::Engine::Files::ReadAllText(file);
                if (!read) {
                    return std::nullopt;
                }
                return Platform::Json::Dump(Platform::Json::JsonValue{
                    {"hash", Platform::Services::GameServer::ConfigDocumentHash(read.text)}});
            };
            if (auto metadata = co_await Platform::Async::RunOnWorker(std::move(describe))) {
                values[kConfigurationMetadataKey] = std::move(*metadata);
            }
        }
    }
    // No await follows, so values, flag and times change together. Until here a fetch that fails
    // has left the earlier fetched values intact.
    self->fetched_ = std::move(values);
    self->fetchedIsActive_ = false;
    self->info_.lastFetchStatus = LastFetchStatus::Success;
    self->info_.fetchTime = Platform::DateTime::UtcNow();
    self->info_.throttledEndTime = Platform::DateTime::MinValue();
}

Platform::Async::Task<bool> FirebaseRemoteConfig::ActivateAsync() {
    auto failure = FirebaseStandIn::BeginCall(FirebaseCall::RemoteConfigActivate);
    return detail::CompleteNextFrame<bool>(std::move(failure), [self = shared_from_this()] {
        // False means there is nothing new: no fetch has succeeded yet, or its values are already
        // active. A new fetch clears the flag even when its values are identical, so the next
        // activation returns true.
        if (!self->fetched_ || self->fetchedIsActive_) {
            return false;
        }
        // A whole replacement: a key missing from the latest fetch falls back to its default.
        self->active_ = *self->fetched_;
        self->fetchedIsActive_ = true;
        return true;
    });
}

Platform::Async::Task<bool> FirebaseRemoteConfig::FetchAndActivateAsync() {
    return RunFetchAndActivate(shared_from_this());
}

Platform::Async::Task<bool> FirebaseRemoteConfig::RunFetchAndActivate(
    std::shared_ptr<FirebaseRemoteConfig> self) {
    // A failed fetch throws out of this line, so activation is not tried and the active values
    // stay.
    co_await self->FetchAsync();
    co_return co_await self->ActivateAsync();
}

ConfigValue FirebaseRemoteConfig::GetValue(std::string_view key) const {
    if (const auto active = active_.find(key); active != active_.end()) {
        return {active->second, ValueSource::RemoteValue};
    }
    if (const auto fallback = defaults_.find(key); fallback != defaults_.end()) {
        return {fallback->second, ValueSource::DefaultValue};
    }
    // An unknown key gives an empty text marked StaticValue, which reads as false or 0.
    return {};
}

std::map<std::string, ConfigValue> FirebaseRemoteConfig::AllValues() const {
    std::map<std::string, ConfigValue> values;
    for (const auto& [key, text] : defaults_) {
        values[key] = ConfigValue(text, ValueSource::DefaultValue);
    }
    // Active values go in second and overwrite defaults of the same key, which matches the
    // precedence in GetValue.
    for (const auto& [key, text] : active_) {
        values[key] = ConfigValue(text, ValueSource::RemoteValue);
    }
    return values;
}

}  // namespace Platform::Services::Firebase
