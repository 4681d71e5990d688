#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Logging/CallerInfo.h"
#include "Platform/Core/SourceLocation.h"
#include "Quillmoor/UIBlock/UIBlockState.h"

namespace Tarnwick::Quillmoor::UIBlock {

class UIBlock;

// Hands out input blocks. A block holds until it is disposed; the newest held block decides the state.
class IUIBlockController {
public:
    virtual ~IUIBlockController() = default;

    // Takes a block named after the call site: "File.cpp (line): member". The member defaults to the
    // calling function's bare name; coroutines pass theirs, since their frames do not name them well.
    [[nodiscard]] virtual std::shared_ptr<UIBlock> SetState(
        UIBlockState state, std::string_view memberName = {},
        Platform::SourceLocation location = Platform::SourceLocation::current()) = 0;
    virtual void RemoveBlock(const UIBlock& block) = 0;
    [[nodiscard]] virtual UIBlockState CurrentState() const = 0;

    // The file name (folders dropped, extension kept), " (", the line, "): " and the member.
    [[nodiscard]] static std::string BlockName(std::string_view memberName,
                                               const Platform::SourceLocation& location) {
        std::string_view path = location.file_name();
        const std::size_t slash = path.find_last_of("/\\");
        if (slash != std::string_view::npos) {
            path.remove_prefix(slash + 1);
        }
        const std::string_view member =
            memberName.empty() ? CallerInfo::BareMemberName(location.function_name()) : memberName;
        std::string name(path);
        name += " (";
        name += std::to_string(location.line());
        name += "): ";
        name += member;
        return name;
    }
};

}  // namespace Tarnwick::Quillmoor::UIBlock
