/*
 * Reads shipped text files through the engine's file layer, either blocking or as a task. Both
 * forms reword a file failure with the same helper, so the message names the requested path as
 * well as the reason.
 */
#include "Quillmoor/Utilities/StreamingAssetsUtility.h"

#include <exception>
#include <filesystem>
#include <utility>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileResult.h"
#include "Platform/Engine/Files.h"

namespace Tarnwick::Quillmoor::Utilities {

using Platform::Engine::Application;
using Platform::Engine::FileException;
using Platform::Engine::Files;

namespace {

std::string ReadFailure(std::string_view relativePath, std::string_view reason) {
    return "Could not read the streaming asset '" + std::string(relativePath) + "': " + std::string(reason);
}

// Takes the path by value so that the coroutine keeps its own copy while the read is suspended.
// Only FileException is reworded; other exceptions pass through unchanged.
Platform::Async::Task<std::string> ReadNamed(std::string relativePath) {
    try {
        co_return co_await Files::ReadStreamingAssetAsync(relativePath);
    } catch (const FileException& error) {
        throw FileException(ReadFailure(relativePath, error.what()));
    }
}

}  // namespace

std::string StreamingAssetsUtility::GetFilePath(std::string_view relativePath) {
    return (Application::streamingAssetsPath() / std::filesystem::path(std::string(relativePath))).string();
}

std::string StreamingAssetsUtility::LoadTextFile(std::string_view relativePath) {
    Platform::Engine::FileReadResult read = Files::ReadStreamingAsset(relativePath);
    if (!read.ok) {
        throw FileException(ReadFailure(relativePath, read.error));
    }
    // The text is a member of a local, which a plain return would copy, hence the explicit move.
    return std::move(read.text);
}

Platform::Async::Task<std::string> StreamingAssetsUtility::LoadTextFileAsync(std::string_view relativePath) {
    // Copies the view before the coroutine starts, so the caller's buffer need not outlive this
    // call.
    return ReadNamed(std::string(relativePath));
}

StreamingAssetsUtility::LoadFileRequest StreamingAssetsUtility::CreateLoadFileRequest(
    std::string_view relativePath) {
    return LoadFileRequest(std::string(relativePath));
}

}  // namespace Tarnwick::Quillmoor::Utilities
