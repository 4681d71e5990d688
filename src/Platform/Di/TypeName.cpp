/*
 * Demangles a type's name and then removes its qualifiers in one pass from left to right. The
 * output built so far serves as a stack: at each "::" the qualifier at its end is cut off.
 */
#include "Platform/Di/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace Platform::Di {
namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates the text with malloc, so it must be released with free.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    // A name that cannot be demangled is used as it is, so an error message still gets some text.
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

bool IsIdentifierChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Where the qualifier that ends `out` starts: an identifier, possibly with template arguments or a function's
// parameter list ("Outer<int>", "TestBody()").
std::size_t QualifierStart(const std::string& out) {
    std::size_t pos = out.size();
    while (pos > 0) {
        const char last = out[pos - 1];
        if (last == '>' || last == ')') {
            const char open = last == '>' ? '<' : '(';
            // Counts nested brackets of the same kind back to the matching one. For
            // "Foo<Outer<int>" it stops at the inner '<', then passes "Outer" and returns 4.
            int depth = 0;
            do {
                const char c = out[--pos];
                depth += c == last ? 1 : (c == open ? -1 : 0);
            } while (pos > 0 && depth > 0);
        } else if (IsIdentifierChar(last)) {
            --pos;
        } else {
            break;
        }
    }
    return pos;
}

// Drops every "name::" qualifier, also inside template arguments.
std::string StripNamespaces(std::string name) {
    static constexpr std::string_view anonymous = "(anonymous namespace)::";
    for (auto at = name.find(anonymous); at != std::string::npos; at = name.find(anonymous)) {
        name.erase(at, anonymous.size());
    }
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            // "A::Foo<B::Bar>" loses "A" at the first "::", then "B" after "Foo<", and ends as
            // "Foo<Bar>".
            out.erase(QualifierStart(out));
            ++i;
            continue;
        }
        out.push_back(name[i]);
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
