/*
 * Looks up headers in a plain list by scanning it in order, with SameHeaderName as the one rule
 * for equal names.
 */
#include "Platform/Services/GameServer/WireMessage.h"

#include <algorithm>

#include "Platform/Core/AsciiCase.h"

namespace Platform::Services::GameServer {

bool SameHeaderName(std::string_view a, std::string_view b) {
    return Platform::EqualsIgnoreAsciiCase(a, b);
}

std::string_view FindHeader(const WireHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (SameHeaderName(key, name)) {
            // The view points into `headers` and must not outlive it.
            return value;
        }
    }
    return {};
}

}  // namespace Platform::Services::GameServer
