#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

#include "Platform/Engine/IEngineLogHandler.h"

namespace Platform::Engine {

// Writes the log of this run to a file, one time-stamped line per entry, flushed at once so a crash keeps
// everything logged before it. The previous run's file is kept beside it with "-prev" before the extension.
// A file that cannot be opened makes the handler silent (IsOpen() false); it never throws on write.
class FileLogHandler final : public IEngineLogHandler {
public:
    explicit FileLogHandler(const std::filesystem::path& file);

    void LogFormat(LogType type, const Object* context, const std::string& message) override;
    void LogException(const std::exception& exception, const Object* context) override;

    [[nodiscard]] bool IsOpen() const { return open_; }
    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

private:
    void Write(const std::string& line);

    std::filesystem::path path_;
    std::ofstream out_;
    bool open_ = false;
    std::mutex mutex_;
};

}  // namespace Platform::Engine
