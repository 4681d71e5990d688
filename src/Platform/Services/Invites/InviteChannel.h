#pragma once

#include <string>

namespace Platform::Services::Invites {

// A way to send an invite: a messenger, mail, a social network, a plain link.
struct InviteChannel {
    std::string Id;
    std::string Name;
    std::string IconImageUrl;
    int DisplayOrder = 0;
};

}  // namespace Platform::Services::Invites
