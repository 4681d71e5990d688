#include "Platform/Services/SocialNetwork/SocialNetworkSettings.h"

#include <utility>

#include "Platform/Services/Settings/SettingKey.h"

namespace Platform::Services::SocialNetwork {

namespace {
constexpr std::string_view KeyMember = "TokenKey";

SocialNetworkSettings::KeyResult From(Settings::SettingKeyResult read) {
    return {std::move(read.key), std::move(read.error)};
}
}  // namespace

SocialNetworkSettings::KeyResult SocialNetworkSettings::ReadTokenKey() {
    return From(Settings::ReadSettingKey(KeyVariable, SettingsFile, KeyMember));
}

SocialNetworkSettings::KeyResult SocialNetworkSettings::ReadTokenKeyFromText(std::string_view json) {
    return From(Settings::ReadSettingKeyFromText(json, KeyMember));
}

}  // namespace Platform::Services::SocialNetwork
