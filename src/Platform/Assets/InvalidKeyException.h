#pragma once

#include <string>

#include "Platform/Assets/AssetException.h"

namespace Platform::Assets {

// No asset (of the asked type) answers to the key; the message names it.
class InvalidKeyException : public AssetException {
public:
    InvalidKeyException(std::string key, const std::string& message)
        : AssetException(message), key_(std::move(key)) {}
    [[nodiscard]] const std::string& Key() const { return key_; }

private:
    std::string key_;
};

}  // namespace Platform::Assets
