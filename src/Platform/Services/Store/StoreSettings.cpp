#include "Platform/Services/Store/StoreSettings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "Platform/Engine/Files.h"

namespace Platform::Services::Store {

StoreSettings::KeyResult StoreSettings::ReadReceiptKey() {
    if (const char* fromEnvironment = std::getenv(std::string(KeyVariable).c_str());
        fromEnvironment && *fromEnvironment) {
        return {fromEnvironment, {}};
    }
    const auto read = Engine::Files::ReadStreamingAsset(SettingsFile);
    if (!read.ok) {
        return {{}, read.error + " (or set " + std::string(KeyVariable) + ")"};
    }
    auto result = ReadReceiptKeyFromText(read.text);
    if (!result.error.empty()) {
        result.error = std::string(SettingsFile) + ": " + result.error;
    }
    return result;
}

StoreSettings::KeyResult StoreSettings::ReadReceiptKeyFromText(std::string_view json) {
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) {
        return {{}, "not a JSON object"};
    }
    const auto key = document.find("ReceiptKey");
    if (key == document.end() || !key->is_string() || key->get<std::string>().empty()) {
        return {{}, "no \"ReceiptKey\""};
    }
    return {key->get<std::string>(), {}};
}

}  // namespace Platform::Services::Store
