/*
 * Loads the town-name settings from a JSON text resource. Load fetches the text and hands it to
 * FromJson, which parses it by the field table in JsonContract. A missing text or a failed parse
 * is logged and ends in a default-constructed object, so callers get a value and no error to
 * handle.
 */
#include "Quillmoor/PlayerProfile/PlayerProfileSettings.h"

#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Json/ClassContract.h"
#include "Platform/Json/JsonSerializer.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

PlayerProfileSettings PlayerProfileSettings::Load(std::string_view path) {
    const auto text = Platform::Engine::Resources::LoadText(path);
    if (!text) {
        TWDebug::LogError("Player profile settings are missing: " + std::string(path));
        return {};
    }
    return FromJson(*text);
}

// Nothing is merged: a failed read drops the whole result, so the caller gets "Quillmoor" and 50
// together.
PlayerProfileSettings PlayerProfileSettings::FromJson(std::string_view json) {
    auto read = Platform::Json::FromJson<PlayerProfileSettings>(json);
    if (!read.Ok()) {
        TWDebug::LogError("Player profile settings could not be read: " + read.Error().ToString());
        return {};
    }
    return std::move(read.Value());
}

const Platform::Json::ClassContract<PlayerProfileSettings>& PlayerProfileSettings::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<PlayerProfileSettings>()
                                     .Field("DefaultTownName", &PlayerProfileSettings::DefaultTownName)
                                     .Field("SecondChangeCost", &PlayerProfileSettings::SecondChangeCost);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::PlayerProfile
