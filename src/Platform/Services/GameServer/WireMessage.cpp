#include "Platform/Services/GameServer/WireMessage.h"

#include <algorithm>
#include <cctype>

namespace Platform::Services::GameServer {

std::string_view FindHeader(const WireHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (std::equal(key.begin(), key.end(), name.begin(), name.end(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            })) {
            return value;
        }
    }
    return {};
}

}  // namespace Platform::Services::GameServer
