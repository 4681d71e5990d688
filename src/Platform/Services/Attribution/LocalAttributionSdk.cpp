/*
 * Stands in for the attribution SDK by writing each call to the analytics log. InitSdk has to come
 * before StartSdk: it stores the receiver and the verdict on the dev key, which the start hands to
 * a delayed answer. The key's own text is neither stored nor logged. CallbackStringToDictionary
 * unpacks JSON text such as that answer carries.
 */
#include "Platform/Services/Attribution/LocalAttributionSdk.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Services/Analytics/AnalyticsLog.h"
#include "Platform/Services/Attribution/AttributionSettings.h"
#include "Platform/Services/Attribution/IConversionDataReceiver.h"

namespace Platform::Services::Attribution {

namespace {

using Analytics::AnalyticsLog;
using Analytics::AnalyticsParameter;

constexpr const char* kService = "attribution";

// Both arguments are held by value in the coroutine, so the SDK object may be gone when the frame
// comes.
Async::Task<> AnswerNextFrame(std::weak_ptr<IConversionDataReceiver> receiver, bool validKey) {
    co_await Async::DelayFrame(1);
    // Locked only after the wait: a receiver destroyed in the meantime gets no answer and is not
    // kept alive by the pending one.
    const auto alive = receiver.lock();
    if (!alive) {
        co_return;
    }
    if (validKey) {
        alive->onConversionDataSuccess(LocalAttributionSdk::kOrganicConversionData);
    } else {
        alive->onConversionDataFail(LocalAttributionSdk::kInvalidKeyError);
    }
}

}  // namespace

void LocalAttributionSdk::SetCustomerUserId(const std::string& id) {
    AnalyticsLog::Write(kService, "SetCustomerUserId", "", {{"customer_user_id", id}});
}

void LocalAttributionSdk::InitSdk(const std::string& devKey, const std::optional<std::string>& appId,
                                  std::weak_ptr<IConversionDataReceiver> receiver) {
    validKey_ = AttributionSettings::IsWellFormedDevKey(devKey);
    receiver_ = std::move(receiver);
    // Without an app id this stays the monostate and is recorded as null, distinct from an empty
    // text.
    AnalyticsParameter::Value app;
    if (appId) {
        app = *appId;
    }
    AnalyticsLog::Write(kService, "InitSdk", "", {{"app_id", app}, {"dev_key_valid", validKey_}});
}

void LocalAttributionSdk::StartSdk() {
    AnalyticsLog::Write(kService, "StartSdk", "");
    // Before InitSdk the stored receiver is empty, so the start is logged but nobody is answered.
    Async::Forget(AnswerNextFrame(receiver_, validKey_));
}

void LocalAttributionSdk::SetOneLinkCustomDomain(const std::vector<std::string>& domains) {
    std::vector<AnalyticsParameter> parameters;
    for (const auto& domain : domains) {
        // Two domains give two parameters, both named "domain".
        parameters.push_back({"domain", domain});
    }
    AnalyticsLog::Write(kService, "SetOneLinkCustomDomain", "", parameters);
}

void LocalAttributionSdk::UpdateServerUninstallToken(const std::string& token) {
    AnalyticsLog::Write(kService, "UpdateServerUninstallToken", "", {{"token", token}});
}

void LocalAttributionSdk::SendEvent(const std::string& eventName,
                                    const std::map<std::string, std::string>& values) {
    std::vector<AnalyticsParameter> parameters;
    // The map yields its names in sorted order, which is the order of the record's parameters.
    for (const auto& [name, value] : values) {
        parameters.push_back({name, value});
    }
    AnalyticsLog::Write(kService, "SendEvent", eventName, parameters);
}

void LocalAttributionSdk::AFLog(const std::string& methodName, const std::string& text) {
    Engine::Debug::Log("[attribution] " + methodName + ": " + text);
    AnalyticsLog::Write(kService, "AFLog", methodName, {{"text", text}});
}

std::map<std::string, std::string> CallbackStringToDictionary(const std::string& json) {
    std::map<std::string, std::string> dictionary;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends in the empty result.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) {
        return dictionary;
    }
    for (const auto& [key, value] : document.items()) {
        // Texts lose their quotes: {"a": "x", "b": 2, "c": null} becomes x, 2 and null, each as a
        // string.
        dictionary.emplace(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
    return dictionary;
}

}  // namespace Platform::Services::Attribution
