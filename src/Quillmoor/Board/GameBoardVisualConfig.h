#pragma once

#include <cstdint>
#include <string>

#include "Platform/Json/JsonFwd.h"
#include "Platform/Ui/Color.h"

namespace Tarnwick::Quillmoor::Board {

// The look and size of one board: rows, columns, cell background colours and sprites. Colours are
// written as hex text ("#RRGGBB" or "#RRGGBBAA").
class GameBoardVisualConfig {
public:
    // Template path of one cell; empty: the built-in cell.
    std::string TileTemplate;
    int32_t Rows = 9;
    int32_t Columns = 7;
    Platform::Ui::Color tileWebbedBackgroundColor;
    Platform::Ui::Color tileNormalColor;
    Platform::Ui::Color tileVariableColor;
    Platform::Ui::Color tileSpawnerBoostColor;
    Platform::Ui::Color itemWebbedColor;
    std::string TileWebbedBackgroundSprite;
    std::string TileNormalBackgroundSprite;
    std::string TileVariableBackgroundSprite;
    std::string TileSpawnerBoostBackgroundSprite;
    std::string TileWebbedOverlaySprite;

    static const Platform::Json::ClassContract<GameBoardVisualConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Board
