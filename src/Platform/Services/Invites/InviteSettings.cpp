/*
 * Fetches the identity key through the shared settings reader, from the variable and settings file
 * or from a given JSON text, and derives user tokens from it.
 */
#include "Platform/Services/Invites/InviteSettings.h"

#include <utility>

#include "Platform/Core/Base64.h"
#include "Platform/Core/Hash.h"
#include "Platform/Services/Settings/SettingKey.h"

namespace Platform::Services::Invites {

namespace {
constexpr std::string_view KeyMember = "IdentityKey";

InviteSettings::KeyResult From(Settings::SettingKeyResult read) {
    return {std::move(read.key), std::move(read.error)};
}
}  // namespace

InviteSettings::KeyResult InviteSettings::ReadIdentityKey() {
    return From(Settings::ReadSettingKey(KeyVariable, SettingsFile, KeyMember));
}

InviteSettings::KeyResult InviteSettings::ReadIdentityKeyFromText(std::string_view json) {
    return From(Settings::ReadSettingKeyFromText(json, KeyMember));
}

// The same key and id give the same token, so a check can compute it again and keep no list.
std::string InviteSettings::TokenFor(std::string_view key, std::string_view userId) {
    return Base64Encode(HmacSha256(key, userId));
}

}  // namespace Platform::Services::Invites
