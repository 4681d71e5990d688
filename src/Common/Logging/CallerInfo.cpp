#include "Common/Logging/CallerInfo.h"

#include <array>

namespace Tarnwick {

namespace {

constexpr bool IsIdentifierChar(char c) noexcept {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '~' || c == '$';
}

constexpr std::string_view TrimRight(std::string_view text) noexcept {
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

constexpr std::string_view TrimLeft(std::string_view text) noexcept {
    while (!text.empty() && (text.front() == ' ' || text.front() == '*' || text.front() == '&')) {
        text.remove_prefix(1);
    }
    return text;
}

// Drops cv, ref and noexcept qualifiers that follow a parameter list.
constexpr std::string_view StripQualifiers(std::string_view text) noexcept {
    constexpr std::array<std::string_view, 5> qualifiers{"const", "volatile", "noexcept", "&&", "&"};
    bool stripped = true;
    while (stripped) {
        text = TrimRight(text);
        stripped = false;
        for (std::string_view qualifier : qualifiers) {
            if (text.ends_with(qualifier)) {
                text.remove_suffix(qualifier.size());
                stripped = true;
                break;
            }
        }
    }
    return text;
}

// Index of the opening bracket matching the closing one at `close`, or npos.
constexpr std::size_t MatchBackwards(std::string_view text, std::size_t close, char open,
                                     char shut) noexcept {
    int depth = 0;
    for (std::size_t i = close + 1; i-- > 0;) {
        if (text[i] == shut) {
            ++depth;
        } else if (text[i] == open && --depth == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

// Everything after "f(...)::" is local to f (a lambda, a local class), so the member is f.
constexpr std::string_view CutLocalScopes(std::string_view text) noexcept {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') {
            ++depth;
        } else if (text[i] == ')') {
            --depth;
            if (depth == 0 && text.substr(i + 1).starts_with("::")) {
                return text.substr(0, i + 1);
            }
        }
    }
    return text;
}

constexpr std::string_view LastComponent(std::string_view name) noexcept {
    name = TrimRight(name);
    const std::size_t op = name.rfind("operator");
    if (op != std::string_view::npos) {
        const bool startsWord = op == 0 || !IsIdentifierChar(name[op - 1]);
        const std::size_t after = op + std::string_view("operator").size();
        const bool endsWord =
            after >= name.size() || !IsIdentifierChar(name[after]) || name[after - 1] == ' ';
        if (startsWord && endsWord) {
            return name.substr(op);
        }
    }
    if (name.ends_with('>')) {
        const std::size_t open = MatchBackwards(name, name.size() - 1, '<', '>');
        if (open != std::string_view::npos) {
            name = TrimRight(name.substr(0, open));
        }
    }
    std::size_t start = name.size();
    while (start > 0 && IsIdentifierChar(name[start - 1])) {
        --start;
    }
    return name.substr(start);
}

}  // namespace

CallerInfo::CallerInfo(Platform::SourceLocation location) noexcept
    : memberName_(BareMemberName(location.function_name())),
      sourceFilePath_(location.file_name()),
      sourceLineNumber_(static_cast<int>(location.line())) {}

std::string_view CallerInfo::BareMemberName(std::string_view functionName) noexcept {
    std::string_view text = functionName;
    if (text.ends_with(']')) {
        const std::size_t with = text.find(" [with ");
        if (with != std::string_view::npos) {
            text = text.substr(0, with);
        }
    }
    text = CutLocalScopes(text);
    // A declarator such as "int (*A::Get())(int)" wraps the name in a further pair of parentheses.
    for (int guard = 0; guard < 8; ++guard) {
        text = StripQualifiers(text);
        if (!text.ends_with(')')) {
            return LastComponent(text);
        }
        const std::size_t open = MatchBackwards(text, text.size() - 1, '(', ')');
        if (open == std::string_view::npos) {
            return LastComponent(text);
        }
        const std::string_view before = TrimRight(text.substr(0, open));
        if (before.ends_with(')') && !before.ends_with("operator()")) {
            const std::size_t innerOpen = MatchBackwards(before, before.size() - 1, '(', ')');
            if (innerOpen == std::string_view::npos) {
                return LastComponent(before);
            }
            text = TrimLeft(before.substr(innerOpen + 1, before.size() - innerOpen - 2));
            continue;
        }
        return LastComponent(before);
    }
    return LastComponent(text);
}

}  // namespace Tarnwick
