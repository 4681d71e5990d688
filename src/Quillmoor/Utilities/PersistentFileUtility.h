#pragma once

#include <string>
#include <string_view>

#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Utilities {

// Files in the installation's persistent data folder. Relative paths that would leave the folder
// (absolute paths, ".." segments) are refused: nothing is read or written for them.
class PersistentFileUtility {
public:
    PersistentFileUtility() = delete;

    [[nodiscard]] static std::string GetDirectory();
    [[nodiscard]] static std::string GetFilePath(std::string_view relativePath);
    // False for a refused path.
    [[nodiscard]] static bool ContainsFile(std::string_view relativePath);
    // Writes the UTF-8 text as it is, replacing the file atomically and creating missing folders. Fails
    // with Platform::Engine::FileException for a refused path or a file-system failure.
    [[nodiscard]] static Platform::Async::Task<> SaveFileAsync(std::string content,
                                                               std::string_view relativePath);
};

}  // namespace Tarnwick::Quillmoor::Utilities
