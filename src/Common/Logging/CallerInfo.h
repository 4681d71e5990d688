#pragma once

#include <string_view>

#include "Platform/Core/SourceLocation.h"

namespace Tarnwick {

// Where a log call was written: the enclosing member's bare name, the source file path and the line.
// Taken from a defaulted source location at the call site, so no caller writes it by hand; code
// that logs on behalf of its own caller passes its CallerInfo on.
class CallerInfo {
public:
    // Implicit so that a defaulted `Platform::SourceLocation::current()` argument becomes the caller's info.
    CallerInfo(Platform::SourceLocation location = Platform::SourceLocation::current()) noexcept;  // NOLINT
    constexpr CallerInfo(std::string_view memberName, std::string_view sourceFilePath,
                         int sourceLineNumber) noexcept
        : memberName_(memberName), sourceFilePath_(sourceFilePath), sourceLineNumber_(sourceLineNumber) {}

    [[nodiscard]] constexpr std::string_view MemberName() const noexcept { return memberName_; }
    [[nodiscard]] constexpr std::string_view SourceFilePath() const noexcept { return sourceFilePath_; }
    [[nodiscard]] constexpr int SourceLineNumber() const noexcept { return sourceLineNumber_; }

    // The bare name of the function a compiler's function name describes: "Run" for
    // "void A::B<T>::Run(int) const [with T = int]", and for a lambda or coroutine body, the name of the
    // function it is written in. Returns a view into `functionName`.
    [[nodiscard]] static std::string_view BareMemberName(std::string_view functionName) noexcept;

private:
    std::string_view memberName_;
    std::string_view sourceFilePath_;
    int sourceLineNumber_ = 0;
};

}  // namespace Tarnwick
