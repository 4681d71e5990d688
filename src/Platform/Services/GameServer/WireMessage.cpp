#include "Platform/Services/GameServer/WireMessage.h"

#include <algorithm>
#include <cctype>

namespace Platform::Services::GameServer {

bool SameHeaderName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view FindHeader(const WireHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (SameHeaderName(key, name)) {
            return value;
        }
    }
    return {};
}

}  // namespace Platform::Services::GameServer
