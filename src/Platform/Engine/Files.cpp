/*
 * Reads and writes whole files through POSIX calls and reports failures as result values. The
 * asynchronous versions run the same blocking functions on a worker and turn a failed result into
 * a FileException. Streaming-asset and persistent calls first resolve a relative path under their
 * base folder and refuse it when that gives no path. Writes go to a temporary file that is synced
 * and then renamed over the target, so readers see either the old text or the new one.
 */
#include "Platform/Engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "Platform/Async/Worker.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Paths.h"

namespace Platform::Engine {

namespace {

std::string Describe(const std::filesystem::path& file, const std::string& what) {
    return file.string() + ": " + what;
}

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// Closes a descriptor on every path out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int Get() const { return fd_; }
    // Hands the descriptor to the caller and leaves -1, which the destructor skips.
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// write may accept only part of the data, so the loop drops what was taken and goes on: if 4 of 10
// bytes go out, the next call offers 6. A signal interruption is retried; on any other error errno
// is left for the caller to read.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Syncing the folder makes the rename itself durable, not just the file's contents. Errors are
// ignored because the new file is already in place by then. An empty folder means the current
// directory.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

Platform::Async::Task<std::string> FailedRead(const std::string& message) {
    return Platform::Async::Task<std::string>::FromException(std::make_exception_ptr(FileException(message)));
}

}  // namespace

FileReadResult Files::ReadAllText(const std::filesystem::path& file) {
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        // The message is built before the descriptor's destructor runs, so close cannot change
        // errno first.
        return {false, {}, Describe(file, ErrnoText(errno))};
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        return {false, {}, Describe(file, ErrnoText(errno))};
    }
    // Opening a directory read-only succeeds, so it has to be turned away here. Checking the open
    // descriptor ensures the test concerns the very file that is read.
    if (!S_ISREG(info.st_mode)) {
        return {false, {}, Describe(file, "not a regular file")};
    }
    std::string text;
    // The size is only a hint to save reallocations; the loop reads until read returns 0, so a
    // file whose size changes meanwhile is still handled.
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    while (true) {
        const ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return {false, {}, Describe(file, ErrnoText(errno))};
        }
        if (count == 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
    // Drops a UTF-8 byte order mark, so a 5-byte file holding the mark and "hi" yields just "hi".
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.erase(0, 3);
    }
    return {true, std::move(text), {}};
}

FileWriteResult Files::WriteAllText(const std::filesystem::path& file, std::string_view text) {
    static std::atomic<unsigned> counter{0};
    std::error_code error;
    const std::filesystem::path folder = file.parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
        if (error) {
            return {false, Describe(folder, error.message())};
        }
    }
    // The temporary file sits beside the target because rename cannot cross file systems. The
    // process id and the atomic counter keep simultaneous writers apart: "save.txt" may become
    // ".save.txt.tmp-4211-0".
    const std::filesystem::path temp =
        folder / ("." + file.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                  std::to_string(counter++));
    {
        Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd.Get() < 0) {
            return {false, Describe(temp, ErrnoText(errno))};
        }
        // The data must reach the disk before the rename, or a power loss could leave the new name
        // on incomplete contents.
        if (!WriteAll(fd.Get(), text) || ::fsync(fd.Get()) != 0) {
            // Saved first, since removing the temporary file may overwrite errno.
            const std::string reason = ErrnoText(errno);
            std::filesystem::remove(temp, error);
            return {false, Describe(file, reason)};
        }
        // Closed by hand because close can report a late write error, which the destructor would
        // drop. Release prevents a second close of the same number.
        if (::close(fd.Release()) != 0) {
            const std::string reason = ErrnoText(errno);
            std::filesystem::remove(temp, error);
            return {false, Describe(file, reason)};
        }
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        const std::string reason = ErrnoText(errno);
        std::filesystem::remove(temp, error);
        return {false, Describe(file, reason)};
    }
    SyncFolder(folder);
    return {true, {}};
}

Platform::Async::Task<std::string> Files::ReadAllTextAsync(std::filesystem::path file) {
    // The task owns its copy of the path, so nothing of the caller's has to outlive the call.
    return Platform::Async::RunOnWorker([file = std::move(file)]() -> std::string {
        FileReadResult result = ReadAllText(file);
        if (!result.ok) {
            throw FileException(result.error);
        }
        // A member of a local is not moved implicitly, so without the explicit move the whole text
        // would be copied.
        return std::move(result.text);
    });
}

Platform::Async::Task<> Files::WriteAllTextAsync(std::filesystem::path file, std::string text) {
    return Platform::Async::RunOnWorker([file = std::move(file), text = std::move(text)] {
        const FileWriteResult result = WriteAllText(file, text);
        if (!result.ok) {
            throw FileException(result.error);
        }
    });
}

// False for directories, and also when the path cannot be examined.
bool Files::Exists(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

// Reports whether the path is gone, not whether this call removed it, so deleting a missing file
// returns true.
bool Files::Delete(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::remove(file, error);
    return !std::filesystem::exists(file, error);
}

std::optional<std::filesystem::path> Files::StreamingAssetPath(std::string_view relative) {
    return Paths::ResolveUnder(Application::streamingAssetsPath(), relative);
}

FileReadResult Files::ReadStreamingAsset(std::string_view relative) {
    const auto path = StreamingAssetPath(relative);
    if (!path) {
        return {false, {}, "refused streaming asset path '" + std::string(relative) + "'"};
    }
    return ReadAllText(*path);
}

// The path is resolved before any worker starts, so the view is not needed after the call returns.
// A refusal comes back as a failed task, which lets callers handle it like a read error.
Platform::Async::Task<std::string> Files::ReadStreamingAssetAsync(std::string_view relative) {
    const auto path = StreamingAssetPath(relative);
    if (!path) {
        return FailedRead("refused streaming asset path '" + std::string(relative) + "'");
    }
    return ReadAllTextAsync(*path);
}

std::optional<std::filesystem::path> Files::PersistentPath(std::string_view relative) {
    return Paths::ResolveUnder(Application::persistentDataPath(), relative);
}

FileReadResult Files::ReadPersistent(std::string_view relative) {
    const auto path = PersistentPath(relative);
    if (!path) {
        return {false, {}, "refused data path '" + std::string(relative) + "'"};
    }
    return ReadAllText(*path);
}

FileWriteResult Files::WritePersistent(std::string_view relative, std::string_view text) {
    const auto path = PersistentPath(relative);
    if (!path) {
        return {false, "refused data path '" + std::string(relative) + "'"};
    }
    return WriteAllText(*path, text);
}

// Takes the text by value and moves it along to the worker, while the relative view is used only
// during this call.
Platform::Async::Task<> Files::WritePersistentAsync(std::string_view relative, std::string text) {
    const auto path = PersistentPath(relative);
    if (!path) {
        return Platform::Async::Task<>::FromException(
            std::make_exception_ptr(FileException("refused data path '" + std::string(relative) + "'")));
    }
    return WriteAllTextAsync(*path, std::move(text));
}

}  // namespace Platform::Engine
