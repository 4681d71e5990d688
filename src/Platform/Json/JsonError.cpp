#include "Platform/Json/JsonError.h"

namespace Platform::Json {

std::string JsonError::ToString() const {
    std::string text = message;
    if (!path.empty()) {
        text += " (at " + path + ")";
    }
    if (byteOffset) {
        text += " (byte " + std::to_string(*byteOffset) + ")";
    }
    return text;
}

}  // namespace Platform::Json
