/*
 * Assembles the shared SDL handle, fonts and sprite art, and installs font metrics for UI text.
 * Create() fills in empty options first, then builds the fonts before the art, which takes them as
 * an argument. The metrics are a global setting: creation sets them and destruction removes them,
 * so destroying one instance also removes metrics that another has installed.
 */
#include "Platform/Render/RenderResources.h"

#include <unistd.h>

#include <cstdlib>

#include "Platform/Engine/Application.h"
#include "Platform/Render/FontLibrary.h"
#include "Platform/Render/SdlLibrary.h"
#include "Platform/Render/SpriteArt.h"
#include "Platform/Render/TtfFontMetrics.h"
#include "Platform/Ui/FontMetrics.h"

namespace Platform::Render {
namespace {

// Resolves the Linux link to the running binary; an empty path on failure makes the caller's
// upward walk do nothing.
std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

std::vector<std::filesystem::path> RenderResources::DefaultEmojiDirs(
    const std::filesystem::path& contentDir) {
    std::vector<std::filesystem::path> dirs;
    if (const char* configured = std::getenv("QUILL_EMOJI_DIR");
        configured != nullptr && configured[0] != '\0') {
        dirs.emplace_back(configured);
    }
    if (!contentDir.empty()) {
        dirs.push_back(contentDir / "emoji");
    }
    std::filesystem::path folder = ExecutableFolder();
    // Tries the executable's folder and up to three above it. For /opt/game/bin/app these are
    // /opt/game/bin, /opt/game, /opt and /. The root is its own parent, which ends the walk early
    // for shallower paths.
    for (int level = 0; level < 4 && !folder.empty(); ++level) {
        dirs.push_back(folder / "art" / "emoji");
        if (folder == folder.parent_path()) {
            break;
        }
        folder = folder.parent_path();
    }
    if (const char* tree = std::getenv("QUILL_SOURCE_DIR"); tree != nullptr && tree[0] != '\0') {
        dirs.push_back(std::filesystem::path(tree) / ".cache" / "twemoji" / "node_modules" / "@twemoji" /
                       "svg");
    }
    std::vector<std::filesystem::path> existing;
    // Drops missing folders but keeps the order of the candidates. Duplicates are not removed.
    for (auto& dir : dirs) {
        std::error_code ec;
        if (std::filesystem::is_directory(dir, ec)) {
            existing.push_back(std::move(dir));
        }
    }
    return existing;
}

std::shared_ptr<RenderResources> RenderResources::Create(Options options) {
    if (options.contentDir.empty()) {
        options.contentDir = Engine::Application::streamingAssetsPath();
    }
    // Needs the content folder settled above, since the default list includes its emoji subfolder.
    if (options.emojiDirs.empty()) {
        options.emojiDirs = DefaultEmojiDirs(options.contentDir);
    }
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<RenderResources> resources(new RenderResources());
    resources->sdl_ = SdlLibrary::Acquire();
    resources->fonts_ = std::make_shared<FontLibrary>(options.contentDir);
    resources->art_ = std::make_shared<SpriteArt>(SpriteArt::Options{options.contentDir, options.emojiDirs},
                                                  resources->fonts_);
    // With no usable font the metrics already in place are left alone.
    if (resources->fonts_->Available()) {
        Ui::FontMetrics::Set(std::make_shared<TtfFontMetrics>(resources->fonts_));
    }
    return resources;
}

RenderResources::~RenderResources() {
    // Texts must not measure with fonts that are about to close.
    Ui::FontMetrics::Set(nullptr);
}

}  // namespace Platform::Render
