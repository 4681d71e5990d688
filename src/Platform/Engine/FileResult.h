#pragma once

#include <stdexcept>
#include <string>

namespace Platform::Engine {

// The outcome of a file read: the whole text, or an error and no text.
struct FileReadResult {
    bool ok = false;
    std::string text;
    std::string error;
    explicit operator bool() const { return ok; }
};

// The outcome of a file write.
struct FileWriteResult {
    bool ok = false;
    std::string error;
    explicit operator bool() const { return ok; }
};

// What asynchronous file operations fail with.
class FileException : public std::runtime_error {
public:
    explicit FileException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Platform::Engine
