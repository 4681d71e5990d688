#include "Platform/Services/SupportDesk/SupportDeskSettings.h"

#include <utility>

#include "Platform/Services/Settings/SettingKey.h"

namespace Platform::Services::SupportDesk {

SupportDeskSettings SupportDeskSettings::Load() {
    SupportDeskSettings settings;
    auto domain = Settings::ReadSettingKey(DomainVariable, SettingsFile, "Domain");
    auto platformId = Settings::ReadSettingKey(PlatformIdVariable, SettingsFile, "PlatformId");
    settings.domain = std::move(domain.key);
    settings.platformId = std::move(platformId.key);
    settings.error = !domain.error.empty() ? std::move(domain.error) : std::move(platformId.error);
    return settings;
}

}  // namespace Platform::Services::SupportDesk
