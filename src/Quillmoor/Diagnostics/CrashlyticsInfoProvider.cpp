/*
 * Gives Crashlytics the context that later reports carry. Initialize takes a fresh snapshot and
 * hands it to SetAppDiagnosticsKeys, which walks the JSON form and chooses each key's text by the
 * kind of value. The class keeps no state, so each call goes straight to the static Crashlytics
 * interface.
 */
#include "Quillmoor/Diagnostics/CrashlyticsInfoProvider.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Platform/Json/JsonValue.h"
#include "Platform/Services/Firebase/Crashlytics.h"
#include "Quillmoor/Diagnostics/CrashDiagnosticInformation.h"

namespace Tarnwick::Quillmoor::Diagnostics {

using Platform::Services::Firebase::Crashlytics;

void CrashlyticsInfoProvider::Initialize() {
    SetAppDiagnosticsKeys(CrashDiagnosticInformation::Get());
}

void CrashlyticsInfoProvider::SetAppDiagnosticsKeys(const CrashDiagnosticInformation& information) {
    // Through the record's JSON form, so the keys are its member names in order and every value is text.
    const Platform::Json::JsonValue json = information.ToJson();
    // items() refers to the object it is called on, so the JSON is held in a named local that
    // outlives the loop.
    for (const auto& [key, value] : json.items()) {
        // Null is tested first, or it would fall through to Dump and arrive as the text null.
        if (value.is_null()) {
            Crashlytics::SetCustomKey(key, std::nullopt);
        } else if (value.is_string()) {
            // Strings bypass Dump, which would add JSON quotes and escapes.
            Crashlytics::SetCustomKey(key, value.get_ref<const std::string&>());
        } else {
            // A processor count of 8 is sent as the text 8.
            Crashlytics::SetCustomKey(key, Platform::Json::Dump(value));
        }
    }
}

void CrashlyticsInfoProvider::SetUserId(std::string_view userId) {
    Crashlytics::SetUserId(userId);
}

void CrashlyticsInfoProvider::SetConfigHash(std::string_view configHash) {
    // No diagnostic fact uses this key, so the hash and the facts cannot overwrite each other.
    Crashlytics::SetCustomKey(kConfigHashKey, configHash);
}

}  // namespace Tarnwick::Quillmoor::Diagnostics
