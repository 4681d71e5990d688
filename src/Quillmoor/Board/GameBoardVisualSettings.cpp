/*
 * Turns a JSON text into the typed board look settings, either from the build resource or from a
 * string the caller supplies. Load fetches the text and hands it to FromJson, so a missing
 * resource and unreadable JSON both end as a logged error and an empty option.
 */
#include "Quillmoor/Board/GameBoardVisualSettings.h"

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Json/JsonSerializer.h"

namespace Tarnwick::Quillmoor::Board {

Tarnwick::Common::Option<GameBoardVisualSettings> GameBoardVisualSettings::Load() {
    const auto text = Platform::Engine::Resources::LoadText(ResourcePath);
    if (!text) {
        TWDebug::LogError("Board visual settings are missing: " + std::string(ResourcePath));
        return {};
    }
    return FromJson(*text);
}

Tarnwick::Common::Option<GameBoardVisualSettings> GameBoardVisualSettings::FromJson(std::string_view json) {
    auto read = Platform::Json::FromJson<GameBoardVisualSettings>(json);
    if (!read.Ok()) {
        TWDebug::LogError("Board visual settings could not be read: " + read.Error().ToString());
        return {};
    }
    return std::move(read.Value());
}

const Platform::Json::ClassContract<GameBoardVisualSettings>& GameBoardVisualSettings::JsonContract() {
    // Built once on the first call; the returned reference stays valid afterwards.
    static const auto contract = Platform::Json::ClassContract<GameBoardVisualSettings>().Field(
        "BoardConfigs", &GameBoardVisualSettings::BoardConfigs);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Board
