#include "Platform/Di/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace Platform::Di {
namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

bool IsIdentifierChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Drops every "name::" qualifier, also inside template arguments.
std::string StripNamespaces(std::string name) {
    static constexpr std::string_view anonymous = "(anonymous namespace)::";
    for (auto at = name.find(anonymous); at != std::string::npos; at = name.find(anonymous)) {
        name.erase(at, anonymous.size());
    }
    std::string out;
    out.reserve(name.size());
    std::size_t tokenStart = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out.erase(tokenStart);
            ++i;
            continue;
        }
        out.push_back(name[i]);
        if (!IsIdentifierChar(name[i])) {
            tokenStart = out.size();
        }
    }
    return out;
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    return StripNamespaces(Demangle(type.name()));
}

std::string TypeName(std::type_index type) {
    return StripNamespaces(Demangle(type.name()));
}

}  // namespace Platform::Di
