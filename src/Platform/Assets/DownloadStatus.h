#pragma once

#include <cstdint>

namespace Platform::Assets {

// How far a download has come.
struct DownloadStatus {
    int64_t totalBytes = 0;
    int64_t downloadedBytes = 0;
    bool isDone = false;

    // Downloaded over total; with nothing to download 0 while running and 1 once done.
    [[nodiscard]] float Percent() const {
        if (totalBytes > 0) {
            return static_cast<float>(static_cast<double>(downloadedBytes) / static_cast<double>(totalBytes));
        }
        return isDone ? 1.0F : 0.0F;
    }
};

}  // namespace Platform::Assets
