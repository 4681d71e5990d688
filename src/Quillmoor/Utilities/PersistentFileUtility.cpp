/*
 * Resolves relative paths against the persistent data folder and hands existence checks and writes
 * to the engine's file layer. The two getters only build path text and touch no file.
 */
#include "Quillmoor/Utilities/PersistentFileUtility.h"

#include <filesystem>
#include <utility>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Files.h"

namespace Tarnwick::Quillmoor::Utilities {

using Platform::Engine::Application;
using Platform::Engine::Files;

std::string PersistentFileUtility::GetDirectory() {
    return Application::persistentDataPath().string();
}

std::string PersistentFileUtility::GetFilePath(std::string_view relativePath) {
    return (Application::persistentDataPath() / std::filesystem::path(std::string(relativePath))).string();
}

bool PersistentFileUtility::ContainsFile(std::string_view relativePath) {
    // An empty result stands for a refused path, and the check below keeps it from being
    // dereferenced.
    const auto path = Files::PersistentPath(relativePath);
    return path && Files::Exists(*path);
}

Platform::Async::Task<> PersistentFileUtility::SaveFileAsync(std::string content,
                                                             std::string_view relativePath) {
    return Files::WritePersistentAsync(relativePath, std::move(content));
}

}  // namespace Tarnwick::Quillmoor::Utilities
