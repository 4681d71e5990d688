/*
 * Picks app options out of a Firebase JSON configuration. Text that is not a JSON object, or has
 * no project_info object, gives no options at all; other missing values do not fail the load. The
 * app id and API key come from the first client entry, and from the first key in its list.
 */
#include "Platform/Services/Firebase/AppOptions.h"

#include <nlohmann/json.hpp>

#include "Platform/Json/JsonValue.h"

namespace Platform::Services::Firebase {

using Platform::Json::JsonValue;

namespace {

std::string StringAt(const JsonValue& object, const char* name) {
    if (!object.is_object()) {
        return {};
    }
    const auto found = object.find(name);
    // A value of another type counts as missing: 123 gives an empty string, "123" gives 123.
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The result points into `object` and must not outlive it.
const JsonValue* ObjectAt(const JsonValue& object, const char* name) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(name);
    return found != object.end() && found->is_object() ? &*found : nullptr;
}

}  // namespace

std::optional<AppOptions> AppOptions::LoadFromJsonConfig(std::string_view json) {
    auto parsed = Platform::Json::Parse(json);
    if (!parsed || !parsed->is_object()) {
        return std::nullopt;
    }
    const JsonValue& root = *parsed;
    const JsonValue* project = ObjectAt(root, "project_info");
    if (project == nullptr) {
        return std::nullopt;
    }
    AppOptions options;
    options.ProjectId = StringAt(*project, "project_id");
    options.MessageSenderId = StringAt(*project, "project_number");
    options.StorageBucket = StringAt(*project, "storage_bucket");
    options.DatabaseUrl = StringAt(*project, "firebase_url");

    const auto clients = root.find("client");
    // The check for an empty array matters, since front() on one is undefined.
    if (clients != root.end() && clients->is_array() && !clients->empty()) {
        const JsonValue& client = clients->front();
        if (const JsonValue* info = ObjectAt(client, "client_info")) {
            options.AppId = StringAt(*info, "mobilesdk_app_id");
        }
        // ObjectAt makes this check itself, but api_key is an array and is looked up directly.
        if (client.is_object()) {
            const auto keys = client.find("api_key");
            if (keys != client.end() && keys->is_array() && !keys->empty()) {
                options.ApiKey = StringAt(keys->front(), "current_key");
            }
        }
    }
    return options;
}

}  // namespace Platform::Services::Firebase
