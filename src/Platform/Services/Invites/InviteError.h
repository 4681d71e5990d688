#pragma once

#include <string>

namespace Platform::Services::Invites {

// What the invite service answers when a call fails.
struct InviteError {
    int ErrorCode = 0;
    std::string Message;

    // "Message (code N)".
    [[nodiscard]] std::string ToString() const {
        return Message + " (code " + std::to_string(ErrorCode) + ")";
    }
};

}  // namespace Platform::Services::Invites
