#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Platform/Render/ArgbImage.h"
#include "Platform/Render/SpriteTable.h"

namespace Platform::Render {

class FontLibrary;

// Finds the picture for a sprite key: a built-in shape ("UI/Builtin/White", "UI/Builtin/Clear" (nothing to
// see), "UI/Builtin/Rounded", "UI/Builtin/Circle", "UI/Builtin/Ring", "UI/Builtin/Solid/RRGGBB"), a PNG under
// the content folder
// ("<key>.png"), the emoji the sprite table names (rendered from its SVG at the size asked, so it stays
// sharp), or else a generated tile in a colour derived from the key with a short label. Keys that would leave
// the content folder are treated as missing. Main thread only.
class SpriteArt {
public:
    enum class Source { Builtin, Png, Emoji, TableShape, Tile };

    struct Options {
        std::filesystem::path contentDir;              // PNG sprites and sprites/sprites.json
        std::vector<std::filesystem::path> emojiDirs;  // folders of "<codepoints>.svg", first match wins
    };

    // Labels and badges are drawn with `fonts` (none: shapes only).
    SpriteArt(Options options, std::shared_ptr<FontLibrary> fonts);
    ~SpriteArt();
    SpriteArt(const SpriteArt&) = delete;
    SpriteArt& operator=(const SpriteArt&) = delete;

    // Where the key's picture comes from.
    [[nodiscard]] Source SourceOf(std::string_view key);
    // The picture drawn `width` x `height` pixels (PNGs come at their own size).
    [[nodiscard]] ArgbImage Render(std::string_view key, int width, int height);
    // Whether the picture depends on the drawn size (vector art and tiles do, PNGs do not).
    [[nodiscard]] bool IsScalable(std::string_view key) { return SourceOf(key) != Source::Png; }

    [[nodiscard]] const std::optional<SpriteTable>& Table() const { return table_; }
    // Set when the table failed to load (the game then runs on tiles).
    [[nodiscard]] const std::string& TableError() const { return tableError_; }

    // A rounded tile in the key's colour with a short label.
    [[nodiscard]] ArgbImage GeneratedTile(std::string_view key, int width, int height);
    // The built-in shapes, white so a graphic's colour tints them.
    [[nodiscard]] static ArgbImage Builtin(std::string_view key, int width, int height,
                                           const Ui::Color& color = Ui::Color::White());
    [[nodiscard]] static bool IsBuiltin(std::string_view key);
    // The emoji drawn as the table says, or empty when its SVG is missing or broken.
    [[nodiscard]] ArgbImage RenderEmoji(const EmojiArt& art, int width, int height);
    // The short text a tile shows for a key ("Items/Flower_3" -> "Flower 3").
    [[nodiscard]] static std::string TileLabel(std::string_view key);

private:
    struct SvgHandle;
    // White text centred at (cx, cy), shrunk to fit `maxWidth`.
    void DrawLabel(void* cairo, const std::string& text, double cx, double cy, double maxWidth, double size);
    [[nodiscard]] std::optional<std::filesystem::path> PngPath(std::string_view key) const;
    [[nodiscard]] SvgHandle* Svg(const std::string& codepoints);

    Options options_;
    std::shared_ptr<FontLibrary> fonts_;
    std::optional<SpriteTable> table_;
    std::string tableError_;
    std::unordered_map<std::string, std::unique_ptr<SvgHandle>> svgs_;
    std::unordered_map<std::string, Source> sources_;
};

}  // namespace Platform::Render
