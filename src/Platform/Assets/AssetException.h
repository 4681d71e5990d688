#pragma once

#include <stdexcept>
#include <string>

namespace Platform::Assets {

// Why an asset operation failed (a download that did not arrive, content that could not be read).
class AssetException : public std::runtime_error {
public:
    explicit AssetException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Platform::Assets
