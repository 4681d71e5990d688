#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Utilities {

// Reads text files shipped with the build (the streaming assets). Paths are relative to the streaming
// assets folder and may not leave it. A read that fails never returns partial text: the blocking form
// throws Platform::Engine::FileException naming the file, the awaitable form fails with it.
class StreamingAssetsUtility {
public:
    StreamingAssetsUtility() = delete;

    // A read of one streaming asset, made but not started.
    class LoadFileRequest {
    public:
        explicit LoadFileRequest(std::string relativePath) : relativePath_(std::move(relativePath)) {}
        [[nodiscard]] const std::string& RelativePath() const { return relativePath_; }
        [[nodiscard]] std::string FilePath() const { return GetFilePath(relativePath_); }
        // The same read as LoadTextFileAsync.
        [[nodiscard]] Platform::Async::Task<std::string> Send() const {
            return LoadTextFileAsync(relativePath_);
        }

    private:
        std::string relativePath_;
    };

    [[nodiscard]] static std::string GetFilePath(std::string_view relativePath);
    // Blocks the calling thread for the read; meant for small files needed while the contexts are built.
    [[nodiscard]] static std::string LoadTextFile(std::string_view relativePath);
    // Reads on a worker and completes on the main thread.
    [[nodiscard]] static Platform::Async::Task<std::string> LoadTextFileAsync(std::string_view relativePath);
    [[nodiscard]] static LoadFileRequest CreateLoadFileRequest(std::string_view relativePath);
};

}  // namespace Tarnwick::Quillmoor::Utilities
