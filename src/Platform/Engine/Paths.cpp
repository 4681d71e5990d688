/*
 * Finds the default data and content folders by trying candidates in a fixed order, and joins
 * relative paths under a base folder. The default lookups read the environment on each call and do
 * not create the folder they return. ResolveUnder works on the path text alone, so its result need
 * not exist.
 */
#include "Platform/Engine/Paths.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace Platform::Engine {

namespace {
// On Linux /proc/self/exe links to the running binary. If the link cannot be read, the current
// folder stands in.
std::filesystem::path ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path(error) : self.parent_path();
}
}  // namespace

std::filesystem::path Paths::DefaultPersistentDataPath() {
    // An empty or relative value fails the '/' test and falls through to HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "quillmoor";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "quillmoor";
    }
    return std::filesystem::current_path() / "quillmoor-data";
}

std::filesystem::path Paths::DefaultContentPath() {
    if (const char* configured = std::getenv("QUILL_CONTENT_DIR");
        configured != nullptr && configured[0] != '\0') {
        // Returned without checking that it exists, unlike the source tree's folder below, which
        // is skipped unless it is a directory.
        return configured;
    }
    std::error_code error;
    if (const char* tree = std::getenv("QUILL_SOURCE_DIR"); tree != nullptr && tree[0] != '\0') {
        const std::filesystem::path content = std::filesystem::path(tree) / "content";
        if (std::filesystem::is_directory(content, error)) {
            return content;
        }
    }
    // An installed build keeps content/ beside the executable; a build tree has it a few folders up.
    std::filesystem::path folder = ExecutableFolder();
    // Level 0 is the executable's own folder. From /a/b/c this tries /a/b/c/content, /a/b/content,
    // /a/content and /content, then stops at the root.
    for (int level = 0; level < 5 && !folder.empty(); ++level) {
        if (std::filesystem::is_directory(folder / "content", error)) {
            return folder / "content";
        }
        // The root is its own parent, so going on would only test it again.
        if (folder == folder.parent_path()) {
            break;
        }
        folder = folder.parent_path();
    }
    return ExecutableFolder() / "content";
}

std::optional<std::filesystem::path> Paths::ResolveUnder(const std::filesystem::path& base,
                                                         std::string_view relative) {
    if (relative.empty() || relative.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    const std::filesystem::path candidate{std::string(relative)};
    // Appending an absolute path with /= would replace the base instead of extending it.
    if (candidate.is_absolute() || candidate.has_root_name() || candidate.has_root_directory()) {
        return std::nullopt;
    }
    std::filesystem::path result = base;
    bool any = false;
    for (const auto& part : candidate) {
        const std::string text = part.string();
        // Refused even where the path would stay inside: "a/../b" gives nothing.
        if (text == "..") {
            return std::nullopt;
        }
        // A trailing slash yields an empty part, so "a/./b/" becomes base/a/b.
        if (text.empty() || text == ".") {
            continue;
        }
        result /= part;
        any = true;
    }
    // Without this, "." would resolve to the base folder itself.
    if (!any) {
        return std::nullopt;
    }
    return result;
}

}  // namespace Platform::Engine
