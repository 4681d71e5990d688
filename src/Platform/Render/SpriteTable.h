#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Platform/Ui/Color.h"

namespace Platform::Render {

// How an emoji stands in for a sprite: the code points of its file ("1f33c", "1f468-200d-1f373"), how much
// of the sprite it fills, and an optional tinted backdrop and badge that tell the levels of a chain apart.
struct EmojiArt {
    std::string codepoints;
    // Instead of an emoji: a built-in shape ("UI/Builtin/Rounded", "UI/Builtin/Solid/8FB89E") in the tint's
    // colour, white without one.
    std::string builtin;
    float scale = 1.0F;
    std::optional<Ui::Color> tint;
    std::string badge;
    friend bool operator==(const EmojiArt&, const EmojiArt&) = default;
};

// The content table from sprite keys to emoji (content/sprites/sprites.json):
//   { "sprites": { "<key>": { "emoji": "26a1", "scale": 0.9, "tint": "#FFD54F", "badge": "x2" },
//                  "<key>": { "builtin": "UI/Builtin/Rounded", "tint": "#FFF8E1" }, ... },
//     "chains":  [ { "prefix": "Items/Flower_", "emoji": "1f33c", "levels": 8, "tint": "#F8BBD0" }, ... ] }
// A key matches a chain when it starts with the prefix and ends in its level number; level n of L is
// drawn smaller for low levels (55% at 1, 100% at L), on a backdrop whose tint deepens with the level,
// with n as its badge. Exact sprite entries win over chains; the longest matching prefix wins among chains.
class SpriteTable {
public:
    // Parses the table; a malformed document or entry gives an error naming it.
    static std::optional<SpriteTable> Parse(std::string_view json, std::string& error);
    static std::optional<SpriteTable> Load(const std::filesystem::path& path, std::string& error);

    [[nodiscard]] std::optional<EmojiArt> Find(std::string_view key) const;
    [[nodiscard]] std::size_t Size() const { return sprites_.size() + chains_.size(); }

    // Code points as in the file names: lower-case hex groups joined by '-'.
    [[nodiscard]] static bool IsValidCodepoints(std::string_view codepoints);
    [[nodiscard]] static bool IsBuiltinShape(std::string_view key);
    // "UI/Builtin/Solid/RRGGBB": a plain fill of that colour (tints multiply it); none for other keys.
    [[nodiscard]] static std::optional<Ui::Color> SolidColor(std::string_view key);

private:
    struct Chain {
        std::string prefix;
        std::string codepoints;
        int levels = 1;
        std::optional<Ui::Color> tint;
    };
    std::unordered_map<std::string, EmojiArt> sprites_;
    std::vector<Chain> chains_;
};

}  // namespace Platform::Render
