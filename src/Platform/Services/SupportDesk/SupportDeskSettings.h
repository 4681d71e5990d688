#pragma once

#include <string>
#include <string_view>

namespace Platform::Services::SupportDesk {

// The support-desk account: its domain and this platform's id. Each comes from the environment, else from
// the development settings among the content. The platform id is a secret of the build: never logged.
struct SupportDeskSettings {
    static constexpr std::string_view DomainVariable = "QUILLMOOR_SUPPORT_DOMAIN";
    static constexpr std::string_view PlatformIdVariable = "QUILLMOOR_SUPPORT_PLATFORM_ID";
    static constexpr std::string_view SettingsFile = "SupportDesk/support-desk-settings.json";

    std::string domain;
    std::string platformId;
    // Why a value is missing; empty when both are there. Never holds a value.
    std::string error;

    [[nodiscard]] static SupportDeskSettings Load();
};

}  // namespace Platform::Services::SupportDesk
