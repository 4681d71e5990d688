/*
 * Plays the live-ops service in memory. Starting launches a coroutine that raises the session
 * event and then loads the remote configs, while attributes and events are written to the
 * analytics log and their callbacks answered a frame later. These delayed answers hold a weak
 * pointer to the SDK's life token and test it after each wait, before they touch a member or call
 * back. Initialization must come before the start, since a start without a well-formed key is only
 * logged as a warning.
 */
#include "Platform/Services/LiveOps/LocalLiveOpsSdk.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <type_traits>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Files.h"
#include "Platform/Services/Analytics/AnalyticsLog.h"
#include "Platform/Services/LiveOps/LiveOpsSettings.h"

namespace Platform::Services::LiveOps {

namespace {

using Analytics::AnalyticsLog;
using Analytics::AnalyticsParameter;

constexpr const char* kService = "liveops";

// Narrows the attribute's alternatives to those the log can hold: both integer widths become
// int64_t and a date becomes ISO text, while null, text and booleans pass unchanged.
AnalyticsParameter::Value LogValue(const AttributeValue& value) {
    return std::visit(
        [](const auto& held) -> AnalyticsParameter::Value {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, int32_t> || std::is_same_v<Held, int64_t>) {
                return int64_t{held};
            } else if constexpr (std::is_same_v<Held, float>) {
                // 4.99F is kept as 4.99, not as the double nearest to the float.
                const std::string text = fmt::format("{}", held);
                // Starts as the plain widening (about 4.98999977 for 4.99F), which remains the
                // result if the text can't be parsed, as from_chars then leaves its output alone.
                double widened = held;
                std::from_chars(text.data(), text.data() + text.size(), widened);
                return widened;
            } else if constexpr (std::is_same_v<Held, double>) {
                return held;
            } else if constexpr (std::is_same_v<Held, DateTime>) {
                return held.ToIsoString();
            } else {
                return held;
            }
        },
        value);
}

// The log's record of one value: its data type as the service was told it.
template <class TAttribute>
AnalyticsParameter LogParameter(const TAttribute& attribute) {
    return {attribute.Name, LogValue(attribute.Value),
            std::string(AttributableDataTypeName(attribute.DataType))};
}

nlohmann::ordered_json ValueJson(const AnalyticsParameter::Value& value) {
    return std::visit(
        [](const auto& held) -> nlohmann::ordered_json {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>) {
                return nullptr;
            } else {
                return held;
            }
        },
        value);
}

// The parameters are taken by value so that they live in the coroutine's frame across the wait.
// The callback must not be empty.
Async::Task<> CallNextFrame(std::weak_ptr<int> alive, ILiveOpsSdk::Callback callback) {
    co_await Async::NextFrame();
    if (alive.lock()) {
        callback(true);
    }
}

}  // namespace

std::optional<LocalLiveOpsSdk::StartOutcome> LocalLiveOpsSdk::ParseStartOutcome(std::string_view word) {
    if (word == "ok") {
        return StartOutcome::Ok;
    }
    if (word == "session-only") {
        return StartOutcome::SessionOnly;
    }
    if (word == "none") {
        return StartOutcome::None;
    }
    return std::nullopt;
}

void LocalLiveOpsSdk::Initialize(const std::string& apiKey, const std::string& userId) {
    initialized_ = true;
    // Only the verdict on the key is kept, never the key itself, so no dump can show it.
    validKey_ = LiveOpsSettings::IsWellFormedApiKey(apiKey);
    userId_ = userId;
}

void LocalLiveOpsSdk::Start() {
    started_ = true;
    // Takes the scripted outcome and resets it in one step. This comes before the key check, so a
    // start refused for its key uses the outcome up as well.
    const StartOutcome outcome = std::exchange(nextStart_, StartOutcome::Ok);
    if (!initialized_ || !validKey_) {
        Engine::Debug::LogWarning("Live-ops: no session without a valid API key");
        return;
    }
    Async::Forget(AnswerStart(alive_, outcome));
}

Async::Task<> LocalLiveOpsSdk::AnswerStart(std::weak_ptr<int> alive, StartOutcome outcome) {
    if (outcome == StartOutcome::None) {
        co_return;
    }
    co_await Async::NextFrame();
    // The SDK may have been destroyed during the wait; the token and the outcome are in the
    // coroutine's frame and can still be read, the members can't.
    if (!alive.lock()) {
        co_return;
    }
    onSessionInitialized_.Invoke();
    if (outcome == StartOutcome::SessionOnly) {
        co_return;
    }
    co_await Async::NextFrame();
    // Tested again, because a session listener or anything else in the frame between may have
    // ended the SDK.
    if (!alive.lock()) {
        co_return;
    }
    // The file is read at this point, not at the start, so changes made to it up to now count.
    remoteConfigs_.Load(ReadRemoteConfigs());
}

void LocalLiveOpsSdk::SetAttributes(std::vector<PlayerAttribute> attributes, Callback callback) {
    std::vector<AnalyticsParameter> parameters;
    parameters.reserve(attributes.size());
    for (const auto& attribute : attributes) {
        auto parameter = LogParameter(attribute);
        nlohmann::ordered_json kept = {
            {"name", parameter.name}, {"type", parameter.type}, {"value", ValueJson(parameter.value)}};
        // A linear search over a vector keeps the order in which names were first set. Setting
        // level=1, coins=5, level=2 leaves level with 2, then coins with 5, while the log record
        // lists all three.
        const auto found = std::find_if(attributes_.begin(), attributes_.end(),
                                        [&](const auto& entry) { return entry.first == attribute.Name; });
        if (found != attributes_.end()) {
            found->second = std::move(kept);
        } else {
            attributes_.emplace_back(attribute.Name, std::move(kept));
        }
        // Moved only now, since the kept JSON above is built from it.
        parameters.push_back(std::move(parameter));
    }
    AnalyticsLog::Write(kService, "SetAttributes", "", parameters);
    Later(std::move(callback));
}

void LocalLiveOpsSdk::AssignEvent(PlayerEvent playerEvent, Callback callback) {
    std::vector<AnalyticsParameter> parameters;
    parameters.reserve(playerEvent.Attributes.size());
    for (const auto& attribute : playerEvent.Attributes) {
        parameters.push_back(LogParameter(attribute));
    }
    // An event is only logged; nothing of it is stored, so the state dump does not show it.
    AnalyticsLog::Write(kService, "AssignEvent", playerEvent.EventId, parameters);
    Later(std::move(callback));
}

void LocalLiveOpsSdk::Later(Callback callback) {
    // Callers may pass an empty callback; it is dropped here, so the coroutine can call its own
    // unchecked.
    if (callback) {
        Async::Forget(CallNextFrame(alive_, std::move(callback)));
    }
}

nlohmann::ordered_json LocalLiveOpsSdk::DumpState() const {
    nlohmann::ordered_json dump;
    dump["initialized"] = initialized_;
    dump["userId"] = userId_ ? nlohmann::ordered_json(*userId_) : nlohmann::ordered_json(nullptr);
    dump["apiKeyValid"] = validKey_;
    dump["started"] = started_;
    // An ordered_json object keeps its members in a vector, so this reference holds only until the
    // next key is added to the dump. The array must be filled before that.
    auto& attributes = dump["attributes"] = nlohmann::ordered_json::array();
    for (const auto& entry : attributes_) {
        attributes.push_back(entry.second);
    }
    // The pointer separates two cases: null before the configs are loaded, and an empty array when
    // they were loaded but there were none.
    if (const auto* configs = remoteConfigs_.ActiveRemoteConfigs()) {
        auto& list = dump["activeRemoteConfigs"] = nlohmann::ordered_json::array();
        for (const auto& config : *configs) {
            list.push_back(config.Json);
        }
    } else {
        dump["activeRemoteConfigs"] = nullptr;
    }
    return dump;
}

std::vector<RemoteConfig> LocalLiveOpsSdk::ReadRemoteConfigs() {
    std::vector<RemoteConfig> configs;
    const auto path = Engine::Files::StreamingAssetPath(RemoteConfigsFile);
    // A missing file is an ordinary case and gives an empty list without a log entry.
    if (!path || !Engine::Files::Exists(*path)) {
        return configs;
    }
    const std::string file(RemoteConfigsFile);
    const auto read = Engine::Files::ReadStreamingAsset(RemoteConfigsFile);
    if (!read.ok) {
        Engine::Debug::LogError(file + ": " + read.error);
        return configs;
    }
    // With exceptions turned off, broken JSON gives a discarded value. That is not an array
    // either, so the check below covers both a syntax error and a wrong top-level type.
    const auto document = nlohmann::ordered_json::parse(read.text, nullptr, false);
    if (!document.is_array()) {
        Engine::Debug::LogError(file + ": not a JSON array of remote configs");
        return configs;
    }
    for (std::size_t i = 0; i < document.size(); ++i) {
        // One bad entry doesn't cost the others: [{}, 3, {}] gives two configs and a warning about
        // entry 1.
        if (document[i].is_object()) {
            configs.push_back({document[i]});
        } else {
            Engine::Debug::LogWarning(file + ": entry " + std::to_string(i) + " is not an object; dropped");
        }
    }
    return configs;
}

}  // namespace Platform::Services::LiveOps
