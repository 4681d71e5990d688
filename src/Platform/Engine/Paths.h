#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Platform::Engine {

// Where things live, and the one check every relative path from data or content goes through.
class Paths {
public:
    Paths() = delete;

    // $XDG_DATA_HOME/quillmoor when set (and absolute), else ~/.local/share/quillmoor, else ./quillmoor-data.
    [[nodiscard]] static std::filesystem::path DefaultPersistentDataPath();
    // $QUILL_CONTENT_DIR when set, else $QUILL_SOURCE_DIR/content, else the nearest content/ folder beside
    // the executable or up to four folders above it (a build tree), else content/ beside the executable.
    [[nodiscard]] static std::filesystem::path DefaultContentPath();

    // `relative` joined under `base`, or nothing when it would leave `base`: absolute paths, a root name,
    // ".." segments, empty paths and embedded NUL characters are refused. "." segments are dropped.
    [[nodiscard]] static std::optional<std::filesystem::path> ResolveUnder(const std::filesystem::path& base,
                                                                           std::string_view relative);
};

}  // namespace Platform::Engine
