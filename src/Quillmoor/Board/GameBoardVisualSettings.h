#pragma once

#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Board/GameBoardVisualConfig.h"

namespace Tarnwick::Quillmoor::Board {

// The look of every board, board 0 first; a build resource.
class GameBoardVisualSettings {
public:
    static constexpr std::string_view ResourcePath = "GameBoardVisualConfigs/GameBoardVisualSettings";

    std::vector<GameBoardVisualConfig> BoardConfigs;

    // From the build resource; none (logged) when it is missing or unreadable.
    [[nodiscard]] static Tarnwick::Common::Option<GameBoardVisualSettings> Load();
    [[nodiscard]] static Tarnwick::Common::Option<GameBoardVisualSettings> FromJson(std::string_view json);

    static const Platform::Json::ClassContract<GameBoardVisualSettings>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Board
