#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Async/Task.h"
#include "Platform/Engine/FileResult.h"

namespace Platform::Engine {

// File access for the game: whole-file UTF-8 text reads (a leading byte-order mark is dropped) that never
// pass partial text off as success, and writes that replace a file atomically (a temporary file beside it,
// flushed to disk, then renamed over it), creating missing parent folders. Relative paths from content or
// data go through Paths::ResolveUnder, so they cannot leave their folder. Asynchronous forms run on a
// worker and complete on the main thread at the next frame, failing with FileException.
class Files {
public:
    Files() = delete;

    [[nodiscard]] static FileReadResult ReadAllText(const std::filesystem::path& file);
    [[nodiscard]] static FileWriteResult WriteAllText(const std::filesystem::path& file,
                                                      std::string_view text);
    [[nodiscard]] static Platform::Async::Task<std::string> ReadAllTextAsync(std::filesystem::path file);
    [[nodiscard]] static Platform::Async::Task<> WriteAllTextAsync(std::filesystem::path file,
                                                                   std::string text);
    [[nodiscard]] static bool Exists(const std::filesystem::path& file);
    // True when the file is gone afterwards (also when it never existed).
    static bool Delete(const std::filesystem::path& file);

    // Streaming assets: the read-only content shipped with the build.
    [[nodiscard]] static std::optional<std::filesystem::path> StreamingAssetPath(std::string_view relative);
    [[nodiscard]] static FileReadResult ReadStreamingAsset(std::string_view relative);
    [[nodiscard]] static Platform::Async::Task<std::string> ReadStreamingAssetAsync(
        std::string_view relative);

    // The persistent data folder.
    [[nodiscard]] static std::optional<std::filesystem::path> PersistentPath(std::string_view relative);
    [[nodiscard]] static FileReadResult ReadPersistent(std::string_view relative);
    [[nodiscard]] static FileWriteResult WritePersistent(std::string_view relative, std::string_view text);
    [[nodiscard]] static Platform::Async::Task<> WritePersistentAsync(std::string_view relative,
                                                                      std::string text);
};

}  // namespace Platform::Engine
