#pragma once

#include <string>

namespace Platform::Services::Invites {

// What an invite says; the service adds the link itself.
struct InviteContent {
    std::string Subject;
    std::string Text;
};

}  // namespace Platform::Services::Invites
