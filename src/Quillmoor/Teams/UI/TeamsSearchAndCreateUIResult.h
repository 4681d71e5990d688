#pragma once

#include <cstdint>

#include "Quillmoor/UI/Core/IUIResult.h"

namespace Tarnwick::Quillmoor::Teams {

// Why the search-and-create screen ended: closed, or the player became a member or leader.
class TeamsSearchAndCreateUIResult final : public Tarnwick::UI::IUIResult {
public:
    enum class CompletionType : int32_t {
        Closed = 0,
        TeamStateChanged = 1,
    };

    TeamsSearchAndCreateUIResult() = default;
    explicit TeamsSearchAndCreateUIResult(CompletionType completionType) : completionType_(completionType) {}

    [[nodiscard]] CompletionType Completion() const { return completionType_; }

private:
    CompletionType completionType_ = CompletionType::Closed;
};

}  // namespace Tarnwick::Quillmoor::Teams
