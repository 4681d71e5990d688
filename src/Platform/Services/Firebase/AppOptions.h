#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Services::Firebase {

// The project the app talks to. Fields the configuration leaves out stay empty.
struct AppOptions {
    std::string ApiKey;
    std::string AppId;
    std::string DatabaseUrl;
    std::string MessageSenderId;
    std::string ProjectId;
    std::string StorageBucket;

    // Reads the services' JSON configuration file format ("project_info", "client" with "client_info"
    // and "api_key"); the first client is used. Nothing when the text is not such a document.
    [[nodiscard]] static std::optional<AppOptions> LoadFromJsonConfig(std::string_view json);

    friend bool operator==(const AppOptions&, const AppOptions&) = default;
};

}  // namespace Platform::Services::Firebase
