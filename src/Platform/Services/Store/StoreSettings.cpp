#include "Platform/Services/Store/StoreSettings.h"

#include <utility>

#include "Platform/Services/Settings/SettingKey.h"

namespace Platform::Services::Store {

namespace {
constexpr std::string_view KeyMember = "ReceiptKey";

StoreSettings::KeyResult From(Settings::SettingKeyResult read) {
    return {std::move(read.key), std::move(read.error)};
}
}  // namespace

StoreSettings::KeyResult StoreSettings::ReadReceiptKey() {
    return From(Settings::ReadSettingKey(KeyVariable, SettingsFile, KeyMember));
}

StoreSettings::KeyResult StoreSettings::ReadReceiptKeyFromText(std::string_view json) {
    return From(Settings::ReadSettingKeyFromText(json, KeyMember));
}

}  // namespace Platform::Services::Store
