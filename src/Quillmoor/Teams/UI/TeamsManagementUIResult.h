#pragma once

#include <cstdint>

#include "Quillmoor/UI/Core/IUIResult.h"

namespace Tarnwick::Quillmoor::Teams {

// Why the management screen ended: closed, or the player is no longer in the team.
class TeamsManagementUIResult final : public Tarnwick::UI::IUIResult {
public:
    enum class CompletionType : int32_t {
        Closed = 0,
        TeamStateChanged = 1,
    };

    TeamsManagementUIResult() = default;
    explicit TeamsManagementUIResult(CompletionType completionType) : completionType_(completionType) {}

    [[nodiscard]] CompletionType Completion() const { return completionType_; }

private:
    CompletionType completionType_ = CompletionType::Closed;
};

}  // namespace Tarnwick::Quillmoor::Teams
