/*
 * Turns a script value into the text a line shows or into a condition's yes or no, with std::visit
 * choosing the overload by the type held.
 */
#include "Platform/Dialogue/Value.h"

#include <fmt/format.h>

namespace Platform::Dialogue {

std::string ToText(const Value& value) {
    struct Visitor {
        std::string operator()(std::nullptr_t) const { return {}; }
        std::string operator()(double number) const { return fmt::format("{}", number); }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    };
    return std::visit(Visitor{}, value);
}

bool IsTruthy(const Value& value) {
    struct Visitor {
        bool operator()(std::nullptr_t) const { return false; }
        // Negative numbers are true as well; only zero is false.
        bool operator()(double number) const { return number != 0; }
        // Only emptiness counts, so the texts "0" and "False" are true.
        bool operator()(const std::string& text) const { return !text.empty(); }
        bool operator()(bool flag) const { return flag; }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace Platform::Dialogue
