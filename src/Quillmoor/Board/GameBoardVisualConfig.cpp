/*
 * Maps the board's look and size to JSON names. Text and numbers are bound directly as fields,
 * while colours pass through a getter and setter pair that converts them to and from hex text. The
 * pair takes a pointer to member, so the same two helpers serve all five colours.
 */
#include "Quillmoor/Board/GameBoardVisualConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Board {

namespace {

using Config = GameBoardVisualConfig;

// A colour member read and written as hex text; unreadable text keeps the colour it had.
auto ColorGetter(Platform::Ui::Color Config::*member) {
    // The member pointer is captured by value because the lambda outlives this call, held by the
    // static contract. The config arrives with each call, so one getter works for every instance.
    return [member](const Config& config) { return (config.*member).ToHex(); };
}
auto ColorSetter(Platform::Ui::Color Config::*member) {
    return [member](Config& config, const std::string& text) {
        // The result is tested before it is read, so a failed parse leaves the member unassigned.
        if (const auto color = Platform::Ui::Color::Parse(text)) {
            config.*member = *color;
        }
    };
}

}  // namespace

const Platform::Json::ClassContract<GameBoardVisualConfig>& GameBoardVisualConfig::JsonContract() {
    // Getter and setter of a colour must name the same member, or a value would be read into one
    // colour and written from another.
    static const auto contract =
        Platform::Json::ClassContract<Config>()
            .Field("TileTemplate", &Config::TileTemplate)
            .Field("Rows", &Config::Rows)
            .Field("Columns", &Config::Columns)
            .Property("tileWebbedBackgroundColor", ColorGetter(&Config::tileWebbedBackgroundColor),
                      ColorSetter(&Config::tileWebbedBackgroundColor))
            .Property("tileNormalColor", ColorGetter(&Config::tileNormalColor),
                      ColorSetter(&Config::tileNormalColor))
            .Property("tileVariableColor", ColorGetter(&Config::tileVariableColor),
                      ColorSetter(&Config::tileVariableColor))
            .Property("tileSpawnerBoostColor", ColorGetter(&Config::tileSpawnerBoostColor),
                      ColorSetter(&Config::tileSpawnerBoostColor))
            .Property("itemWebbedColor", ColorGetter(&Config::itemWebbedColor),
                      ColorSetter(&Config::itemWebbedColor))
            .Field("TileWebbedBackgroundSprite", &Config::TileWebbedBackgroundSprite)
            .Field("TileNormalBackgroundSprite", &Config::TileNormalBackgroundSprite)
            .Field("TileVariableBackgroundSprite", &Config::TileVariableBackgroundSprite)
            .Field("TileSpawnerBoostBackgroundSprite", &Config::TileSpawnerBoostBackgroundSprite)
            .Field("TileWebbedOverlaySprite", &Config::TileWebbedOverlaySprite);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Board
