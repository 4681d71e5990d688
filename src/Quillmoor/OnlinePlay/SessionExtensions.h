#pragma once

#include "Platform/Core/DateTime.h"

namespace Platform::Services::GameServer {
class ISession;
}

namespace Tarnwick::Quillmoor::OnlinePlay {

class SessionExtensions {
public:
    SessionExtensions() = delete;

    // The session's expiry as a UTC date-time.
    [[nodiscard]] static Platform::DateTime GetExpiredDate(
        const Platform::Services::GameServer::ISession& session);
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
